#pragma once

// The objectName of the filter panel's button on the Résultats board, declared once for the panel
// and the tests.
namespace FiltrePanelNames {
inline constexpr char FilterButton[] = "Button75";
}  // namespace FiltrePanelNames
