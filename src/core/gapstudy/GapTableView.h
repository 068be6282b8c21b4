#pragma once

#include <vector>

struct GapTable;

// The four row views of the gap table ("Tous les écarts", "Spéciaux + Brisés", "Spéciaux",
// "Brisés") and its two column views (plain, "Descriptif").
enum class GapRowView { Tous, SpeciauxBrises, Speciaux, Brises };

// The grid rows (gap + 1) that a view hides.
const std::vector<int>& GapHiddenRows(const GapTable& table, GapRowView view);

// The columns on screen: the plain view shows "Ecarts" to "DateB", the trio that "Relatifs/Absolus"
// chooses and "SA", "SR", "SP"; the "Descriptif" view shows "Ecarts" and "Descriptif".
std::vector<int> GapShownColumns(bool descriptif, bool relatifs);

// The columns of a save or a print: the plain view's and "Descriptif".
std::vector<int> GapExportColumns(bool relatifs);
