#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The Analyses report as a sequence of items that screens and file writers render.
enum class ReportItemKind : uint8_t {
    Text,        // a text without line breaks, in a text style 0..11
    Break,       // a horizontal rule on a line of its own
    Checkpoint,  // a named anchor; Text holds its name
    Bullet,      // an image, from a new line; not a link
    Hotspot,     // an image, from a new line; a link
};

enum class ReportPlacement : uint8_t { NewLine, SameLine, Centered };

// The text styles, by their role in the report.
namespace ReportStyle {
inline constexpr int Ordinaire = 0;
inline constexpr int Titre = 1;
inline constexpr int Rubrique = 2;   // "Sommaire" and the headings
inline constexpr int LienSommaire = 4;
inline constexpr int LienGrille = 5;  // links of the two grids (box-drawing font)
inline constexpr int Commun = 6;      // numbers in common
inline constexpr int Compte = 7;
inline constexpr int Libelle = 8;     // "Choix des cases", "Choix des numéros", "Détail"
inline constexpr int Cadre = 9;       // box-drawing lines (box-drawing font)
inline constexpr int Retour = 10;     // the texts beside the hotspots
inline constexpr int Tableau = 11;    // the statistics table
inline constexpr int Count = 12;
inline bool IsLink(int style) { return style == LienSommaire || style == LienGrille; }
}  // namespace ReportStyle

// The two pictures of the report.
namespace ReportImage {
inline constexpr int Retour = 1;  // every hotspot
inline constexpr int Puce = 3;    // the bullets of the summary
}  // namespace ReportImage

struct ReportItem {
    ReportItemKind Kind = ReportItemKind::Text;
    ReportPlacement Place = ReportPlacement::NewLine;
    int8_t Style = -1;   // text items
    int8_t Image = -1;   // bullets and hotspots
    int32_t Link = -1;   // the link's number in document order, or -1
    QString Text;        // the text, or the checkpoint's name
};

// A built report: its items, its checkpoints and links in document order, and the interval and
// link variant it was built for.
struct ReportDocument {
    // A link target that is no checkpoint: the first entry of the summary.
    static constexpr int32_t VersSommaire = -1;

    int32_t LowerRow = 0;
    int32_t UpperRow = 0;
    int SummaryEntries = 0;  // E: 10, 9 or 6, the link variant
    std::vector<ReportItem> Items;
    std::vector<QString> Checkpoints;  // names, by number
    std::vector<int32_t> LinkTargets;  // per link: a checkpoint number, or VersSommaire

    int32_t NbTirages() const { return UpperRow - LowerRow + 1; }
    int LinkCount() const { return static_cast<int>(LinkTargets.size()); }
    int CheckpointNumber(const QString& name) const;
};
