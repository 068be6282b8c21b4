#pragma once

// The fixed French texts of the Analyses report that are ours to word.
namespace AnalysesTexts {

// The date of a draw in the report's titles: "lundi 1 septembre 2003".
inline constexpr char FormatDateTitres[] = "dddd d MMMM yyyy";
// The statistics section's title for two draws or more: lead-in + N + tail.
inline constexpr char StatsLeadIn[] = "Statistiques sur ";
inline constexpr char StatsTail[] = " tirages";

}  // namespace AnalysesTexts
