#pragma once
// The objectName of the reports panel, declared once for the panel and the tests.
namespace RapportsPanelNames {
inline constexpr char Panel[] = "RapportsPanel";
}  // namespace RapportsPanelNames
