#pragma once
// The objectNames of the "&Détails" dialog and its controls, declared once for the dialog and the tests.
namespace CombDetailsDialogNames {
inline constexpr char Dialog[] = "AdvTaskDialogEx1";
inline constexpr char Instruction[] = "Instruction";
inline constexpr char Content[] = "Content";
inline constexpr char Stop[] = "Stop";
inline constexpr char Ok[] = "OK";
}  // namespace CombDetailsDialogNames
