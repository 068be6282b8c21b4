#pragma once

// Fixed texts of the draws and of the Résultats board whose wording is ours to choose.
namespace DrawTexts {
inline constexpr char DispositionNotSaved[] = "La disposition des numéros n'a pas pu être enregistrée dans « %1 ».";
}  // namespace DrawTexts
