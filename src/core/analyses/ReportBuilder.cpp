// Concatenations build each text in one allocation.
#define QT_USE_QSTRINGBUILDER

#include "analyses/ReportBuilder.h"

#include "analyses/AnalysesTexts.h"
#include "app/NumberFormat.h"
#include "draws/DrawDates.h"
#include "draws/DrawTable.h"

#include <QLocale>

#include <array>
#include <algorithm>
#include <unordered_map>

// Linear search returning the same index that Writer::Checkpoint gives the name, or -1 when the
// name is absent; with a repeated name the first index wins, as it does in the Writer's map.
int ReportDocument::CheckpointNumber(const QString& name) const {
    for (size_t k = 0; k < Checkpoints.size(); ++k)
        if (Checkpoints[k] == name) return static_cast<int>(k);
    return -1;
}

// A stored date that does not convert to a QDate gives an empty string, so the title line that
// uses it ends with no date.
QString DateTitres(int32_t date) {
    const std::optional<QDate> d = IntToDate(date);
    if (!d) return {};
    // French whatever the system's language: the report is French.
    return QLocale(QLocale::French, QLocale::France).toString(*d, QString::fromUtf8(AnalysesTexts::FormatDateTitres));
}

// Only a single draw gets the singular wording; any other count takes the plural lead-in and tail.
QString StatsTitle(int32_t nbTirages) {
    if (nbTirages == 1) return QStringLiteral("Statistiques sur 1 tirage");
    return QString::fromUtf8(AnalysesTexts::StatsLeadIn) + QString::number(nbTirages) +
           QString::fromUtf8(AnalysesTexts::StatsTail);
}

namespace {

using P = ReportPlacement;
namespace S = ReportStyle;

// The report writes thousands of small numbers: their texts are made once and shared (a QString
// copy only counts a reference).
constexpr int kCachedNumbers = 10000;
constexpr int kCachedWidths = 5;  // widths 0..4; 0 is the plain number
// Padded and PaddedBlank are flat tables indexed by width times kCachedNumbers plus value: width 2
// of value 7 is entry 20007, holding " 7".
struct NumberTexts {
    std::vector<QString> Padded;         // [w * kCachedNumbers + v]
    std::vector<QString> PaddedBlank;    // the same followed by one blank
    std::array<QString, 40> BlankRuns;   // n blanks
    NumberTexts() : Padded(kCachedWidths * kCachedNumbers), PaddedBlank(kCachedWidths * kCachedNumbers) {
        for (int v = 0; v < kCachedNumbers; ++v) {
            const QString plain = QString::number(v);
            for (int w = 0; w < kCachedWidths; ++w) {
                Padded[std::size_t(w * kCachedNumbers + v)] = plain.rightJustified(w, u' ');
                PaddedBlank[std::size_t(w * kCachedNumbers + v)] = Padded[std::size_t(w * kCachedNumbers + v)] + u' ';
            }
        }
        // BlankRuns holds runs of 0 to 39 blanks, entry n being n blanks long.
        for (int n = 0; n < int(BlankRuns.size()); ++n) BlankRuns[std::size_t(n)] = QString(n, u' ');
    }
};
const NumberTexts& Texts() {
    // A function-local static builds the 100000 cached texts on first use only, and C++ runs that
    // initialisation once even when several threads get there together.
    static const NumberTexts texts;
    return texts;
}
// Negative values, values of 10000 or more and widths outside 0..4 fall back to building the text
// on each call.
bool Cached(int v, int w) { return v >= 0 && v < kCachedNumbers && w >= 0 && w < kCachedWidths; }

// "%<w>d": right-aligned on w characters, wider values kept whole.
QString Pad(int v, int w) {
    return Cached(v, w) ? Texts().Padded[std::size_t(w * kCachedNumbers + v)] : QString::number(v).rightJustified(w, u' ');
}
// Width 0 leaves the plain digits, still taken from the cache.
QString Num(int v) { return Pad(v, 0); }
// The same followed by one blank.
QString PadBlank(int v, int w) {
    return Cached(v, w) ? Texts().PaddedBlank[std::size_t(w * kCachedNumbers + v)] : Pad(v, w) + u' ';
}
// Counts of 40 blanks or more are built on each call.
QString Blanks(int n) {
    return n >= 0 && n < int(Texts().BlankRuns.size()) ? Texts().BlankRuns[std::size_t(n)] : QString(n, u' ');
}

// Box-drawing pieces.
constexpr QChar kH = QChar(0x2500);   // ─
constexpr QChar kV = QChar(0x2502);   // │
constexpr QChar kTL = QChar(0x250C);  // ┌
constexpr QChar kTM = QChar(0x252C);  // ┬
constexpr QChar kTR = QChar(0x2510);  // ┐
constexpr QChar kML = QChar(0x251C);  // ├
constexpr QChar kMM = QChar(0x253C);  // ┼
constexpr QChar kMR = QChar(0x2524);  // ┤
constexpr QChar kBL = QChar(0x2514);  // └
constexpr QChar kBM = QChar(0x2534);  // ┴
constexpr QChar kBR = QChar(0x2518);  // ┘
// These two arrows mark, in a number's spread table, a count equal to that box's highest or lowest
// nonzero count.
constexpr QChar kUp = QChar(0x2191);    // ↑
constexpr QChar kDown = QChar(0x2193);  // ↓

// A grid line of `cells` cells `width` wide between the given corner and joint characters.
QString GridLine(QChar left, QChar joint, QChar right, int cells, int width) {
    // GridLine(kTL, kTM, kTR, 3, 2) gives ┌──┬──┬──┐: each cell adds width dashes and then the
    // joint, the last cell the right corner instead; with 0 cells only the left character is
    // returned.
    QString s(left);
    for (int c = 0; c < cells; ++c) {
        s += QString(width, kH);
        s += c + 1 < cells ? joint : right;
    }
    return s;
}
QString EmptyRow(int cells, int width) {
    // EmptyRow(2, 3) gives │   │   │: an opening bar, then for each cell its blanks and a closing
    // bar.
    QString s(kV);
    for (int c = 0; c < cells; ++c) s += Blanks(width) + kV;
    return s;
}

// Appends items, merging a same-line text into the previous one of the same style when neither
// is a link; resolves the links' target names once the document is complete.
class Writer {
public:
    // The reserve only saves reallocations; the document grows past 4096 items as needed.
    explicit Writer(ReportDocument& doc) : m_doc(doc) { m_doc.Items.reserve(4096); }

    void NL(const QString& t, int style = S::Ordinaire) { AddText(t, style, P::NewLine, {}); }
    void SL(const QString& t, int style = S::Ordinaire) { AddText(t, style, P::SameLine, {}); }
    void C(const QString& t, int style) { AddText(t, style, P::Centered, {}); }
    // A blank line is a new-line item holding one blank, not an empty text, so a later ordinary
    // same-line text can merge into it.
    void Blank() { NL(QStringLiteral(" ")); }
    void LinkSL(const QString& t, int style, const QString& target) { AddText(t, style, P::SameLine, target); }
    // A break carries no style, no image (-1 each) and no text.
    void Break() { Add(ReportItemKind::Break, P::NewLine, -1, -1, {}); }
    void Checkpoint(const QString& name) {
        // A name's number is its index in Checkpoints; emplace keeps the first number of a
        // repeated name, though Checkpoints still gains a second entry.
        m_numbers.emplace(name, static_cast<int>(m_doc.Checkpoints.size()));
        m_doc.Checkpoints.push_back(name);
        Add(ReportItemKind::Checkpoint, P::NewLine, -1, -1, name);
    }
    void Bullet(int image) { Add(ReportItemKind::Bullet, P::NewLine, -1, image, {}); }
    // An empty target is the first entry of the summary.
    void Hotspot(int image, const QString& target) {
        Add(ReportItemKind::Hotspot, P::NewLine, -1, image, {});
        // The link goes onto the hotspot just added, since AddLink always marks the last item.
        AddLink(target);
    }
    // A section: its checkpoint, its centred heading and a blank line.
    void Open(const QString& name, const QString& heading) {
        Checkpoint(name);
        C(heading, S::Rubrique);
        Blank();
    }

    // Links hold indices into m_targets, so a link can name a section opened later; here each name
    // becomes its checkpoint number, and an empty or unknown name becomes VersSommaire. Call this
    // once, after the last item: a second call appends a second set of targets.
    void Finish() {
        m_doc.LinkTargets.reserve(m_targets.size());
        for (const QString& t : m_targets) {
            const auto it = m_numbers.find(t);
            m_doc.LinkTargets.push_back(t.isEmpty() || it == m_numbers.end() ? ReportDocument::VersSommaire : it->second);
        }
    }

private:
    void AddText(const QString& t, int style, P place, const QString& target) {
        const bool link = S::IsLink(style);
        // A same-line item cannot open the document, so it is turned into a new line.
        if (place == P::SameLine && m_doc.Items.empty()) place = P::NewLine;
        // NL("a") then SL("b") leaves one item "ab"; a link always gets its own item for its link
        // index, and after a link the next same-line text starts a new item.
        if (place == P::SameLine && !link) {
            ReportItem& last = m_doc.Items.back();
            if (last.Kind == ReportItemKind::Text && last.Style == style && last.Link < 0) {
                last.Text += t;
                return;
            }
        }
        // The placement is kept as given, so a text that could not merge is still recorded as
        // SameLine.
        Add(ReportItemKind::Text, place, style, -1, t);
        if (link) AddLink(target);
    }
    void Add(ReportItemKind kind, P place, int style, int image, const QString& text) {
        ReportItem item;
        item.Kind = kind;
        item.Place = place;
        // Style and image are stored as int8_t, and -1 stands for none in both.
        item.Style = static_cast<int8_t>(style);
        item.Image = static_cast<int8_t>(image);
        item.Text = text;
        m_doc.Items.push_back(std::move(item));
    }
    void AddLink(const QString& target) {
        // Link indices count the links in the order they were added, and m_targets runs parallel
        // to them.
        m_doc.Items.back().Link = static_cast<int32_t>(m_targets.size());
        m_targets.push_back(target);
    }

    ReportDocument& m_doc;
    std::vector<QString> m_targets;
    std::unordered_map<QString, int> m_numbers;
};

struct SummaryEntry {
    QString Checkpoint;
    QString Title;
};

// Each title serves both as a summary entry and as its section heading, so the two read the same.
const QString kCalcul = QStringLiteral("Calcul du Maximum/Minimum des numéros en commun sur les tirages consécutifs");
const QString kBilan = QStringLiteral("Bilan du Maximum/Minimum des communs");
const QString kMoyenne = QStringLiteral("Numéros en commun en moyenne");
const QString kDix = QStringLiteral("Numéros en commun sur les 10 derniers tirages");
const QString kTerminaisons = QStringLiteral("Terminaisons finales");
const QString kPairs = QStringLiteral("Nombres pairs et impairs");
const QString kDizaines = QStringLiteral("Analyse des dizaines");
const QString kCasesTitle = QStringLiteral("Analyse des différentes cases de sortie des numéros");
const QString kRayonnement = QStringLiteral("Rayonnement des numéros selon les cases de sortie");

// d is the number of consecutive pairs and n the number of draws: 5 draws give 4 pairs and 9
// entries, and the last-ten entry needs 10 pairs. These conditions must stay in step with the
// builder's, or a summary link finds no checkpoint and falls back to VersSommaire.
std::vector<SummaryEntry> SummaryEntries(int32_t d, int32_t n) {
    std::vector<SummaryEntry> e;
    if (d >= 1) {
        e.push_back({QStringLiteral("calculcommuns"), kCalcul});
        e.push_back({QStringLiteral("bilancommuns"), kBilan});
        e.push_back({QStringLiteral("moyennecommuns"), kMoyenne});
    }
    if (d >= 10) e.push_back({QStringLiteral("10communs"), kDix});
    e.push_back({QStringLiteral("stats"), StatsTitle(n)});
    e.push_back({QStringLiteral("terminaisons"), kTerminaisons});
    e.push_back({QStringLiteral("nbpairsimpairs"), kPairs});
    e.push_back({QStringLiteral("dizaines"), kDizaines});
    e.push_back({QStringLiteral("cases"), kCasesTitle});
    e.push_back({QStringLiteral("rayonnement"), kRayonnement});
    return e;
}

void WriteTitle(Writer& w, const DrawTable& table, int32_t L, int32_t U, const QString& lowerDate,
                const QString& upperDate) {
    const int32_t n = U - L + 1;
    const DrawRecord& lo = table.Row(L);
    const DrawRecord& up = table.Row(U);
    const auto line = [](const char* word, const DrawRecord& r, const QString& date) {
        // From the date of two draws a day on, the line names the draw of the day.
        return r.Date >= DrawRules::TwoDrawsFrom
                   ? QString(QString::fromUtf8(word) + QStringLiteral(" #") + Num(r.TirageDuJour) + u' ' + date)
                   : QString(QString::fromUtf8(word) + u' ' + date);
    };
    const auto title = [&w](const QString& t) { w.C(t, S::Titre); };
    // Three draws or more, or two on different dates, are named by their ends; two draws on one
    // date are that day's pair and get the date alone; a single draw is named by its place in its
    // day.
    if (n >= 3 || (n == 2 && lo.Date != up.Date)) {
        title(QStringLiteral("ANALYSES SUR ") + Num(n) + QStringLiteral(" TIRAGES"));
        title(line("du", lo, lowerDate));
        title(line("au", up, upperDate));
    } else if (n == 2) {
        title(QStringLiteral("ANALYSES SUR LES 2 TIRAGES"));
        title(QStringLiteral("du ") + upperDate);
    } else {
        title(QStringLiteral("ANALYSES SUR 1 TIRAGE"));
        // last tells whether a following row exists to be looked at.
        const bool last = U == table.Count() - 1;
        if (up.TirageDuJour == 2) {
            title(QStringLiteral("le second"));
            title(QStringLiteral("du ") + upperDate);
        } else if (!last && table.Row(U + 1).Date != up.Date) {
            title(QStringLiteral("le ") + upperDate);
        } else if (up.Date < DrawRules::TwoDrawsFrom) {
            title(QStringLiteral("le ") + upperDate);
        } else {
            // The table's latest draw counts as a first draw with its second still to come.
            title(QStringLiteral("le premier"));
            title(QStringLiteral("du ") + upperDate);
        }
    }
}

// The 20 numbers of a draw, those in common highlighted (merge walk over the common list).
void WriteDrawLine(Writer& w, int32_t row, const DrawRecord& draw, const CommunsNumeros& communs, int count) {
    // The row is shown counted from 1 on four characters, then each number on two with a trailing
    // blank.
    w.NL(Pad(row + 1, 4));
    w.SL(QStringLiteral(" : "));
    // next moves along the ascending common list beside the ascending draw, so each number needs
    // one comparison, and the draw's first 0 ends the line. For the draw 3 7 9 with common numbers
    // 7 9, the 3 is written ordinary and the 7 and 9 highlighted, and neighbours of one style
    // merge through the Writer.
    int next = 0;
    for (int s = 0; s < 20 && draw.Numeros[s] != 0; ++s) {
        const int32_t x = draw.Numeros[s];
        const bool common = next < count && communs[static_cast<size_t>(next)] == x;
        if (common) ++next;
        w.SL(PadBlank(x, 2), common ? S::Commun : S::Ordinaire);
    }
}

// Prints row and row + 1, so row + 1 must exist in the table; plainList writes the common numbers
// unpadded, which the last-ten section uses, while the record blocks pad them to two.
void WriteCommonsBlock(Writer& w, const DrawTable& table, int32_t row, int count, const CommunsNumeros& communs,
                       bool plainList) {
    w.NL(count == 1 ? QStringLiteral("1 numéro en commun") : Num(count) + QStringLiteral(" numéros en commun"));
    WriteDrawLine(w, row, table.Row(row), communs, count);
    WriteDrawLine(w, row + 1, table.Row(row + 1), communs, count);
    w.NL(QStringLiteral("les numéros en commun : "));
    for (int i = 0; i < count; ++i) {
        const int32_t x = communs[static_cast<size_t>(i)];
        w.SL(plainList ? PadBlank(x, 0) : PadBlank(x, 2), S::Commun);
    }
    w.Blank();
}

// One number's count and last draw in one box, copied while the boxes are written and read back by
// the spread section.
struct Rayon {
    int32_t NbFois = 0;
    int32_t DernierTirage = 0;
};
// A box's highest and lowest nonzero counts, both 0 for a box no number reached.
struct BornesCase {
    int32_t PlusSortie = 0;
    int32_t MoinsSortie = 0;
};

}  // namespace

// L and U are rows with 0 <= L <= U < Count(); the two date texts are used only in the title
// lines.
ReportDocument BuildAnalysesReport(const DrawTable& table, int32_t L, int32_t U, const QString& lowerDateText,
                                   const QString& upperDateText) {
    const AnalysisStats st = RunAnalysisPass(table, L, U);
    const int32_t n = st.NbTirages();
    // d counts the consecutive pairs, so a single draw gives 0 and none of the sections on shared
    // numbers.
    const int32_t d = st.NbPaires();

    ReportDocument doc;
    doc.LowerRow = L;
    doc.UpperRow = U;
    // Every item goes through the Writer, and its Finish at the end resolves the links, so nothing
    // may be added after that call.
    Writer w(doc);

    WriteTitle(w, table, L, U, lowerDateText, upperDateText);
    w.Blank();
    w.C(QStringLiteral("Sommaire"), S::Rubrique);
    w.Blank();
    // doc.SummaryEntries holds how many entries the summary shows, each linking to a checkpoint
    // opened further down.
    const std::vector<SummaryEntry> entries = SummaryEntries(d, n);
    doc.SummaryEntries = static_cast<int>(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        w.Bullet(ReportImage::Puce);
        // Each entry is a bullet, then its number on four characters followed by a dot and two
        // blanks, such as "   1.  ", then the linked title on the same line.
        w.SL(Pad(static_cast<int>(i + 1), 4) + QStringLiteral(".  "));
        w.LinkSL(entries[i].Title, S::LienSommaire, entries[i].Checkpoint);
    }
    w.Blank();
    w.Break();

    if (d >= 1) {
        w.Open(QStringLiteral("calculcommuns"), kCalcul);
        // Each recorded maximum or minimum gets a block showing both draws and their common
        // numbers.
        for (const CommonsEvent& e : st.Events) WriteCommonsBlock(w, table, e.Row, e.Count, e.Communs, false);
        w.Break();

        w.Open(QStringLiteral("bilancommuns"), kBilan);
        w.NL(QStringLiteral("Maximum : ") + Num(st.MaxCommuns));
        w.NL(QStringLiteral("Minimum : ") + Num(st.MinCommuns));
        w.Blank();
        w.Break();

        w.Open(QStringLiteral("moyennecommuns"), kMoyenne);
        // The mean divides the total of shared numbers by the pairs, and d is at least 1 inside
        // this branch.
        w.NL(QStringLiteral("Numéros en commun en moyenne: ") + NumberFormat::FormatGeneral(st.SommeCommuns / d));
        w.Blank();
        w.Break();
    }
    if (d >= 10) {
        w.Open(QStringLiteral("10communs"), kDix);
        // The last ten pairs end at U, each row of U - 10 .. U - 1 paired with its successor: U =
        // 20 gives pairs 10-11 through 19-20. Since d >= 10, U - 10 is never before L.
        for (int32_t r = U - 10; r < U; ++r) {
            CommunsNumeros communs;
            const int c = CommonNumbers(table.Row(r).Numeros, table.Row(r + 1).Numeros, communs);
            WriteCommonsBlock(w, table, r, c, communs, true);
        }
        w.Break();
    }

    w.Open(QStringLiteral("stats"), StatsTitle(n));
    w.NL(QStringLiteral("           nbfois              écart           écart max         suite           suite max"),
         S::Tableau);
    w.NL(QStringLiteral(" "), S::Tableau);
    // The first column is the rank after sorting by count and the second the number at that rank,
    // both zero-padded to two digits: rank 1 holding number 7 starts "01 |07| --> ".
    for (int i = 0; i < kNumeros; ++i) {
        const AnalyseNumero& a = st.Numeros[static_cast<size_t>(i)];
        w.NL(QString::number(i + 1).rightJustified(2, u'0') + QStringLiteral(" |") +
                 QString::number(a.Numero).rightJustified(2, u'0') + QStringLiteral("| --> ") + Pad(a.NbFois, 4) +
                 Blanks(16) + Pad(a.Ecart, 2) + Blanks(16) + Pad(a.EcartMax, 2) + Blanks(14) + Pad(a.Suite, 2) +
                 Blanks(16) + Pad(a.SuiteMax, 2) + u' ',
             S::Tableau);
    }
    w.Blank();
    w.Break();

    w.Open(QStringLiteral("terminaisons"), kTerminaisons);
    // The digits come in count order, as the pass sorted them.
    for (const AnalyseTerminaison& t : st.Terminaisons)
        w.NL(QStringLiteral("Nombres se terminant par ") + Num(t.Chiffre) + QStringLiteral(" : ") + Num(t.NbFois));
    w.Blank();
    w.Break();

    w.Open(QStringLiteral("nbpairsimpairs"), kPairs);
    {
        const QString e = Num(st.NbPairs);
        const QString o = Num(st.NbImpairs);
        // A single draw takes the singular lead.
        const QString lead = n == 1 ? QStringLiteral("Le tirage totalise ")
                                    : QStringLiteral("Les ") + Num(n) + QStringLiteral(" tirages totalisent ");
        // On equal counts the odd numbers come first.
        w.NL(st.NbPairs > st.NbImpairs
                 ? lead + e + QStringLiteral(" nombres pairs contre ") + o + QStringLiteral(" nombres impairs")
                 : lead + o + QStringLiteral(" nombres impairs contre ") + e + QStringLiteral(" nombres pairs"));
    }
    w.Blank();
    w.Break();

    w.Open(QStringLiteral("dizaines"), kDizaines);
    // The labels are indexed by the decade number, not by position, because the decades arrive in
    // count order.
    static const char* const kLabels[7] = {" 1 à 10 ", "11 à 20 ", "21 à 30 ", "31 à 40 ",
                                           "41 à 50 ", "51 à 60 ", "61 à 70 "};
    for (const AnalyseDizaine& z : st.Dizaines) {
        // The new line and the same-line text are both ordinary, so the Writer merges them into
        // one item.
        w.NL(QStringLiteral("La dizaine de "));
        w.SL(QString::fromUtf8(kLabels[z.Dizaine]) + QStringLiteral("totalise ") + Num(z.NbFois) +
             QStringLiteral(" nombres"));
    }
    w.Blank();
    w.Break();

    // The output boxes: a grid of links, then one subsection per box.
    w.Open(QStringLiteral("cases"), kCasesTitle);
    w.NL(QStringLiteral("Choix des cases"), S::Libelle);
    w.SL(QStringLiteral(" : "));
    w.Blank();
    {
        // The box chooser is 4 rows of 5 cells, each 11 wide, and each cell links to a checkpoint
        // caseK opened in the loop below.
        const QString top = GridLine(kTL, kTM, kTR, 5, 11);
        const QString sep = GridLine(kML, kMM, kMR, 5, 11);
        const QString bottom = GridLine(kBL, kBM, kBR, 5, 11);
        const QString empty = EmptyRow(5, 11);
        w.NL(top, S::Cadre);
        for (int row = 0; row < 4; ++row) {
            if (row > 0) {
                w.NL(empty, S::Cadre);
                w.NL(sep, S::Cadre);
            }
            w.NL(empty, S::Cadre);
            // Each row of links opens with a bar and a blank in frame style, then alternates link
            // and frame texts, which never merge with each other.
            w.NL(QString(kV) + u' ', S::Cadre);
            for (int c = 0; c < 5; ++c) {
                // Boxes are numbered row by row: row 1, column 2 (both from 0) is box 8.
                const int k = row * 5 + c + 1;
                w.LinkSL(QStringLiteral("CASE N°") + Num(k), S::LienGrille, QStringLiteral("case") + Num(k));
                // Every cell is 11 wide: a leading blank plus "CASE N°7" plus two blanks, or a
                // leading blank plus "CASE N°12" plus one; the last column drops the trailing
                // blank.
                const QString end = k < 10 ? QStringLiteral("  ") + kV : QStringLiteral(" ") + kV;
                w.SL(c < 4 ? end + u' ' : end, S::Cadre);
            }
        }
        w.NL(empty, S::Cadre);
        w.NL(bottom, S::Cadre);
    }
    w.Blank();
    w.Break();

    // Both arrays are filled while each box is written and read by the spread section, so the
    // boxes must be written first.
    std::array<BornesCase, kNbCases> bornes{};
    std::array<std::array<Rayon, kNbCases>, kNumeros> rayonnement{};
    for (int k = 1; k <= kNbCases; ++k) {
        const AnalyseCaseTable& box = st.Cases[static_cast<size_t>(k - 1)];
        // After the sort by count, the numbers drawn at least once lead the table, so the first
        // zero count ends them and m counts them.
        int m = 0;
        while (m < kNumeros && box[static_cast<size_t>(m)].NbFois > 0) ++m;
        w.Checkpoint(QStringLiteral("case") + Num(k));
        w.C(QStringLiteral("CASE N°") + Num(k), S::Rubrique);
        w.Blank();
        BornesCase& b = bornes[static_cast<size_t>(k - 1)];
        // For an empty box the lowest and highest numbers stay 0, as do both bounds.
        int lowest = 0;
        int highest = 0;
        if (m > 0) {
            // The table is sorted by count, so its first entry and its m-th hold the highest and
            // the lowest nonzero counts.
            b.PlusSortie = box[0].NbFois;
            b.MoinsSortie = box[static_cast<size_t>(m - 1)].NbFois;
            // Starting above 70 lets the first number set the minimum.
            lowest = kNumeros + 1;
            for (int i = 0; i < m; ++i) {
                lowest = std::min(lowest, box[static_cast<size_t>(i)].Numero);
                highest = std::max(highest, box[static_cast<size_t>(i)].Numero);
            }
        }
        w.NL(m == 1 ? QStringLiteral("1 numéro sorti au total") : Num(m) + QStringLiteral(" numéros sortis au total"),
             S::Compte);
        w.NL(QStringLiteral(" "), S::Compte);
        w.NL(QStringLiteral("Détail"), S::Libelle);
        w.SL(QStringLiteral(" : "));
        w.Blank();
        for (int i = 0; i < m; ++i) {
            const AnalyseCase& c = box[static_cast<size_t>(i)];
            w.NL(QStringLiteral("Le numéro ") + Pad(c.Numero, 2) + QStringLiteral(" est sorti ") + Pad(c.NbFois, 3) +
                 QStringLiteral(" fois (") + Pad(c.DernierTirage, 4) + u')');
            // The box's counts are copied per number for the spread section.
            rayonnement[static_cast<size_t>(c.Numero - 1)][static_cast<size_t>(k - 1)] = {c.NbFois, c.DernierTirage};
        }
        w.Blank();
        w.NL(QStringLiteral("Les numéros le plus sortis : "));
        // The most drawn are listed from the front while their count equals the highest; the least
        // drawn are listed from the back, so their ties come out in descending number order.
        for (int i = 0; i < m && box[static_cast<size_t>(i)].NbFois == b.PlusSortie; ++i)
            w.SL(PadBlank(box[static_cast<size_t>(i)].Numero, 2));
        w.NL(QStringLiteral("Les numéros sortis ") + Num(b.MoinsSortie) + QStringLiteral(" fois  : "));
        for (int i = m - 1; i >= 0 && box[static_cast<size_t>(i)].NbFois == b.MoinsSortie; --i)
            w.SL(PadBlank(box[static_cast<size_t>(i)].Numero, 2));
        // Numbers spanning 4 to 61 give a Différentiel of 58.
        w.NL(QStringLiteral("Minima: ") + Num(lowest) + QStringLiteral("    Maxima: ") + Num(highest) +
             QStringLiteral("    Différentiel: ") + Num(highest - lowest + 1));
        w.Blank();
        // Never drawn in this box: seven aligned rows of ten three-character slots.
        std::array<bool, kNumeros> drawn{};
        // drawn marks the numbers counted in this box, whose slots are left blank below.
        for (int i = 0; i < m; ++i) drawn[static_cast<size_t>(box[static_cast<size_t>(i)].Numero - 1)] = true;
        w.NL(QStringLiteral("Les numéros jamais sortis : "));
        for (int row = 0; row < 7; ++row) {
            QString cells;
            for (int x = row * 10 + 1; x <= row * 10 + 10; ++x)
                cells += drawn[static_cast<size_t>(x - 1)] ? Blanks(3) : PadBlank(x, 2);
            w.SL(cells);
            // The 28 blanks match the length of "Les numéros jamais sortis : ", so the first row
            // merges onto that label and each later row merges onto the blank line and lines up
            // under it.
            w.NL(Blanks(28));
        }
        w.Blank();
        // The return link targets the box chooser's checkpoint.
        w.Hotspot(ReportImage::Retour, QStringLiteral("cases"));
        w.SL(QStringLiteral(" Retour au choix des cases"), S::Retour);
        w.Break();
    }

    // The spread of each number over the boxes.
    w.Open(QStringLiteral("rayonnement"), kRayonnement);
    w.NL(QStringLiteral("Choix des numéros"), S::Libelle);
    w.SL(QStringLiteral(" : "));
    w.Blank();
    // The number chooser is 10 rows of 7 cells, each 4 wide: row i holds i, i + 10, ..., i + 60,
    // so each column is a decade.
    w.NL(GridLine(kTL, kTM, kTR, 7, 4), S::Cadre);
    for (int i = 1; i <= 10; ++i) {
        if (i > 1) w.NL(GridLine(kML, kMM, kMR, 7, 4), S::Cadre);
        w.NL(QString(kV) + u' ', S::Cadre);
        for (int c = 0; c < 7; ++c) {
            const int x = i + 10 * c;
            w.LinkSL(Num(x), S::LienGrille, QStringLiteral("numero") + Num(x));
            // A one-digit number gets an extra blank so the cell stays 4 wide; the last column
            // closes with the bar only.
            w.SL(c == 6 ? QString(QStringLiteral(" ") + kV)
                        : QString((x < 10 ? QStringLiteral("  ") : QStringLiteral(" ")) + kV + u' '),
                 S::Cadre);
        }
    }
    w.NL(GridLine(kBL, kBM, kBR, 7, 4), S::Cadre);
    w.Blank();
    w.Break();

    // Each spread table is 4 rows of 5 cells, each 5 wide, one cell per box, written line by line
    // as centred text.
    const QString boxTop = GridLine(kTL, kTM, kTR, 5, 5);
    const QString boxSep = GridLine(kML, kMM, kMR, 5, 5);
    const QString boxBottom = GridLine(kBL, kBM, kBR, 5, 5);
    const QString twoBlanks = Blanks(2);
    for (int x = 1; x <= kNumeros; ++x) {
        const auto& r = rayonnement[static_cast<size_t>(x - 1)];
        w.Checkpoint(QStringLiteral("numero") + Num(x));
        w.C(QStringLiteral("Rayonnement N°") + Num(x), S::Rubrique);
        w.NL(twoBlanks);
        w.C(boxTop, S::Cadre);
        int total = 0;
        for (int row = 0; row < 4; ++row) {
            QString line;
            for (int k = row * 5; k < row * 5 + 5; ++k) {
                // A cell is a count on four characters plus a mark, or five blanks for a box the
                // number never reached.
                const int c = r[static_cast<size_t>(k)].NbFois;
                total += c;
                line += kV;
                if (c == 0) {
                    line += Blanks(5);
                    continue;
                }
                // A count of 12 in a box whose highest count is 12 gives "  12↑".
                const BornesCase& b = bornes[static_cast<size_t>(k)];
                // The most frequent mark wins when a count is both.
                line += Pad(c, 4) + (c == b.PlusSortie ? kUp : c == b.MoinsSortie ? kDown : QChar(u' '));
            }
            line += kV;
            w.C(line, S::Cadre);
            w.C(row < 3 ? boxSep : boxBottom, S::Cadre);
        }
        w.NL(twoBlanks);
        // total sums the number's counts over the 20 boxes.
        w.C(QStringLiteral("Nombre d'apparitions au total : ") + Pad(total, 3), S::Ordinaire);
        w.NL(twoBlanks);
        w.C(QStringLiteral("Détail"), S::Libelle);
        w.NL(twoBlanks);
        for (int k = 0; k < kNbCases; ++k) {
            const Rayon& c = r[static_cast<size_t>(k)];
            // Only the boxes the number reached are listed, in box order.
            if (c.NbFois == 0) continue;
            w.C(Pad(c.NbFois, 3) + QStringLiteral(" fois en position ") + Pad(k + 1, 2) + QStringLiteral("  (") +
                    Pad(c.DernierTirage, 4) + u')',
                S::Ordinaire);
        }
        w.Blank();
        w.Blank();
        // Each spread subsection links back to the number chooser.
        w.Hotspot(ReportImage::Retour, QStringLiteral("rayonnement"));
        w.SL(QStringLiteral(" Retour au choix des numéros"), S::Retour);
        w.Break();
    }

    w.Blank();
    w.Blank();
    // The final link's empty target becomes VersSommaire when Finish runs.
    w.Hotspot(ReportImage::Retour, QString());
    w.SL(QStringLiteral(" Retour au Sommaire"), S::Retour);
    // Only now are all checkpoints known, so the links can be resolved.
    w.Finish();
    return doc;
}

// Takes the title dates from the two end rows through DateTitres, so both rows must be valid for
// table.Row.
ReportDocument BuildAnalysesReport(const DrawTable& table, int32_t lowerRow, int32_t upperRow) {
    return BuildAnalysesReport(table, lowerRow, upperRow, DateTitres(table.Row(lowerRow).Date),
                               DateTitres(table.Row(upperRow).Date));
}
