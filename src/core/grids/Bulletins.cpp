/*
 * Implements the Bulletins tab's model: the geometry of the marks on the slip picture, the JOKER+
 * and days encodings, the per-slip options held by BulletinsState and the stake changes made on
 * grid lists. A grid's marks go through SlipMarksOf to NumberMark and StakeMark, which scale a box
 * by a MarkSize and round each edge with RoundHalfDown. BulletinsState maps six consecutive grids
 * of the shown list onto each slip through GrilleIndex, so SetCounts has to follow any change in
 * the list before options are read or copied. The stake functions rebuild each grid's StakeCode
 * from its split amount and option, keeping whichever part they do not change.
 */
#include "grids/Bulletins.h"

#include "app/NumberFormat.h"
#include "grids/BulletinTexts.h"
#include "grids/StakeRules.h"

#include <algorithm>
#include <cmath>

namespace {

// The texts are UTF-8 with accented letters, so they are converted with fromUtf8.
QString Tr(const char* text) { return QString::fromUtf8(text); }

// Offset O and size S for mark sizes 1..4, with O + S / 2 = 0.5 so that each mark stays centred in
// its box; for size 3 that is 0.3125 + 0.375 / 2.
constexpr MarkSize kMarkSizes[4] = {{0.375, 0.25}, {0.34375, 0.3125}, {0.3125, 0.375}, {0.25, 0.5}};

// Each edge is rounded from its own exact position rather than from the width and height, so right
// and bottom follow the same rounding as left and top.
SlipRect Rounded(double left, double top, double width, double height) {
    return {RoundHalfDown(left), RoundHalfDown(top), RoundHalfDown(left + width), RoundHalfDown(top + height)};
}

int DaysCount(int value) { return JoursOf(value); }

QString SlipJokerText(int value) {
    if (value < 0 || value > 3) return Tr(BulletinTexts::JokerAucun);
    // Even values are 1 € and odd values 2 €. Example: 3 gives 2 euros and the "+ou-1" text "2 €
    // +ou-1".
    const int euros = value % 2 + 1;
    return Tr(value >= 2 ? BulletinTexts::JokerMisePlusOuMoins : BulletinTexts::JokerMise).arg(euros);
}

}  // namespace

MarkSize MarkSizeOf(int size) {
    // An out-of-range size falls back to the start size, which keeps the index into kMarkSizes
    // within 0..3.
    if (size < MarkSizeMin || size > MarkSizeMax) size = MarkSizeStart;
    return kMarkSizes[size - 1];
}

// ceil(x - 0.5): 49.5 gives 49, 49.6 gives 50 and -0.5 gives -1.
int RoundHalfDown(double x) { return int(std::ceil(x - 0.5)); }

SlipRect NumberMark(int n, int markSize) {
    using namespace SlipGeometry;
    const MarkSize m = MarkSizeOf(markSize);
    // Numbers run down the columns, so n 23 is column 2, row 2. At size 3 its left edge is 25 + 90
    // + 33 * 0.3125 = 125.3125, rounded to 125, and its right edge is 125.3125 + 12.375 =
    // 137.6875, rounded to 138.
    const int c = (n - 1) / 10, r = (n - 1) % 10;
    return Rounded(NumberLeft + NumberColumnStep * c + NumberBoxWidth * m.O,
                   NumberTop + NumberRowStep * r + NumberBoxHeight * m.O, NumberBoxWidth * m.S,
                   NumberBoxHeight * m.S);
}

SlipRect StakeMark(int stakeIndex, int markSize) {
    using namespace SlipGeometry;
    const MarkSize m = MarkSizeOf(markSize);
    return Rounded(StakeLeft + StakeStep * stakeIndex + StakeBoxWidth * m.O, StakeTop + StakeBoxHeight * m.O,
                   StakeBoxWidth * m.S, StakeBoxHeight * m.S);
}

SlipMarks SlipMarksOf(const GrilleRecord& grille, std::span<const double> stakeTable, int markSize) {
    SlipMarks marks;
    for (std::uint8_t n : grille.NumberSpan())
        if (n >= 1 && n <= 70) marks.Numeros.push_back(NumberMark(n, markSize));
    const StakeSplit split = SplitStakeCode(grille.StakeCode);
    marks.MiseAmount = split.Amount;
    // Only the first five stakes of the table have a box: a longer table is cut, and a shorter one
    // leaves some boxes unmatched.
    const std::span<const double> boxes = stakeTable.first(std::min<std::size_t>(stakeTable.size(), SlipGeometry::StakeBoxes));
    // MiseAmount is set even when the amount has no box and Mise stays empty.
    if (const std::optional<int> i = StakeIndex(split.Amount, boxes)) marks.Mise = StakeMark(*i, markSize);
    return marks;
}

bool MultiplicateurChecked(double stakeCode) { return stakeCode > 10 && stakeCode <= 100; }

JokerChecks JokerChecksOf(int value) {
    JokerChecks c;
    if (value < 0 || value > 3) return c;
    // 0 gives "1"; 1 gives "2"; 2 gives "1" and "+ou-1"; 3 gives "2" and "+ou-1". Any other value
    // leaves all three unchecked.
    c.Un = value % 2 == 0;
    c.Deux = value % 2 == 1;
    c.PlusOuMoins = value >= 2;
    return c;
}

int JokerValueOf(const JokerChecks& checks) {
    // With no stake checked the value is -1, whatever "+ou-1" holds; if both stakes are checked,
    // "2" wins.
    if (!checks.Un && !checks.Deux) return -1;
    return (checks.Deux ? 1 : 0) + (checks.PlusOuMoins ? 2 : 0);
}

JokerClick ApplyJokerClick(int value, int item, const JokerChecks& after) {
    JokerClick click{after, value, false};
    // An unknown item returns `after` unchanged, along with the old value.
    if (item < 0 || item > 2) return click;
    JokerChecks& c = click.Checks;
    if (item == 2) {
        // Checking "+ou-1" with no stake checked is undone and flagged, and the old value is kept.
        if (c.PlusOuMoins && !c.Un && !c.Deux) {
            c.PlusOuMoins = false;
            click.CochezDAbord = true;
            return click;
        }
    } else {
        // Checking one stake unchecks the other, since the two are exclusive. Unchecking a stake
        // leaves none checked, so "+ou-1" goes too and the value becomes -1. Example: value 2 with
        // "1" clicked off has after {0,0,1}, which becomes {0,0,0} with value -1.
        const bool nowChecked = item == 0 ? c.Un : c.Deux;
        if (nowChecked) {
            (item == 0 ? c.Deux : c.Un) = false;
        } else {
            c.PlusOuMoins = false;
        }
    }
    click.Value = JokerValueOf(c);
    return click;
}

int JoursOf(int value) {
    // 8 stands for 14 days; any other value is clamped, so 0 gives 1 and 9 gives 7.
    if (value == 8) return 14;
    return std::clamp(value, 1, 7);
}

// ---- Slips

void BulletinsState::SetCounts(const SlipCounts& counts) {
    // Counts are clamped first, which keeps at least one slip even when there is no grid.
    const int grilles = std::clamp(counts.NbGrillesBulletins, 0, GrilleList::Capacity);
    const int slips = std::clamp(counts.NbBulletins, 1, MaxBulletins);
    // The new slip count is compared with m_counts before m_counts is overwritten. Only the slips
    // past the new count go back to their start values; the kept slips keep theirs.
    if (grilles == 0) {
        Reset();
    } else if (slips < m_counts.NbBulletins) {
        ResetFrom(slips + 1);
    }
    m_counts = {grilles, slips};
}

void BulletinsState::Reset() { ResetFrom(1); }

void BulletinsState::ResetFrom(int firstSlip) {
    // A first slip below 1 counts as 1. Midi and Soir also go back to Aucun, meaning not played.
    const auto from = std::size_t(std::max(firstSlip, 1) - 1);
    std::fill(m_jours.begin() + from, m_jours.end(), JoursStart);
    for (Table* t : {&m_joker1, &m_joker2, &m_midi, &m_soir}) std::fill(t->begin() + from, t->end(), Aucun);
}

int BulletinsState::GrilleIndex(int slip, int k) const {
    if (slip < 1 || k < 0 || k >= GrillesParBulletin) return -1;
    // Using long keeps 6 * (slip - 1) from overflowing on a huge slip number. Example with 14
    // grids: slip 3, k 1 gives 13, while k 2 gives 14, past the last grid, so -1.
    const long index = long(GrillesParBulletin) * (slip - 1) + k;
    return index < m_counts.NbGrillesBulletins ? int(index) : -1;
}

void BulletinsState::SetJours(int slip, int value) {
    // Values outside 1..8 are ignored and the slip's days stay unchanged; the JOKER+ setters below
    // likewise accept only -1..3.
    if (value >= 1 && value <= 8) Set(m_jours, slip, value);
}

void BulletinsState::SetJoker1(int slip, int value) {
    if (value >= -1 && value <= 3) Set(m_joker1, slip, value);
}

void BulletinsState::SetJoker2(int slip, int value) {
    if (value >= -1 && value <= 3) Set(m_joker2, slip, value);
}

void BulletinsState::AppliquerJours(int value) {
    // Only existing slips are set; slips past NbBulletins keep what they had.
    for (int s = 1; s <= NbBulletins(); ++s) SetJours(s, value);
}

void BulletinsState::CopierJokers(int from) {
    // The source slip's choices are read once, before the loop that also writes slip `from`.
    const int j1 = Joker1(from), j2 = Joker2(from);
    for (int s = 1; s <= NbBulletins(); ++s) {
        SetJoker1(s, j1);
        SetJoker2(s, j2);
    }
}

void BulletinsState::CopierTirages(int from) {
    const bool midi = Midi(from), soir = Soir(from);
    for (int s = 1; s <= NbBulletins(); ++s) {
        SetMidi(s, midi);
        SetSoir(s, soir);
    }
}

// ---- Stakes

GrilleList& GrillesBulletins(GrilleStore& store, const BoardState& board) {
    return board.ModeChoixLibre ? store.Grilles : store.GrillesChoix;
}

std::vector<GrilleList*> ListesMisesBulletins(GrilleStore& store, const BoardState& board) {
    GrilleList& shown = GrillesBulletins(store, board);
    std::vector<GrilleList*> lists{&shown};
    // The chosen grids are added only in normal mode, when the shown list is store.Grilles and
    // both lists hold the same number of grids. That equal count is the test used here that the
    // shown list is their copy.
    const bool copieDesChoisies = board.ModeNormal && &shown == &store.Grilles &&
                                  store.Grilles.Count() == store.GrillesChoix.Count();
    if (copieDesChoisies) lists.push_back(&store.GrillesChoix);
    return lists;
}

SlipCounts SlipCountsOfList(int count) { return {count, ComputeNbBulletins(count)}; }

bool SetMultiplicateur(GrilleList& grilles, int index, bool on) {
    if (index < 0 || index >= grilles.Count()) return false;
    GrilleRecord& g = grilles[index];
    // Turning the option off sets no option at all, which clears any option the grid had; the
    // amount is kept.
    g.StakeCode = MakeStakeCode(SplitStakeCode(g.StakeCode).Amount, on ? StakeOption::M : StakeOption::None);
    return true;
}

void AppliquerMise(GrilleList& grilles, int count, double amount) {
    // count is capped at the list's size.
    const int n = std::min(count, grilles.Count());
    for (int i = 0; i < n; ++i) {
        GrilleRecord& g = grilles[i];
        g.StakeCode = MakeStakeCode(amount, SplitStakeCode(g.StakeCode).Option);
    }
}

void CopierMultiplicateurs(GrilleList& grilles, const BulletinsState& bulletins, int from,
                           const std::array<bool, BulletinsState::GrillesParBulletin>& boxes) {
    for (int k = 0; k < BulletinsState::GrillesParBulletin; ++k) {
        // Positions that are empty on the source slip are skipped, and the grids at those
        // positions on other slips are left untouched.
        if (bulletins.GrilleIndex(from, k) < 0) continue;
        for (int s = 1; s <= bulletins.NbBulletins(); ++s) {
            const int index = bulletins.GrilleIndex(s, k);
            // GrilleIndex checks only against the slip counts, which can differ from this list's
            // size, so the index is checked again here.
            if (index < 0 || index >= grilles.Count()) continue;
            const StakeSplit split = SplitStakeCode(grilles[index].StakeCode);
            if (boxes[std::size_t(k)]) {
                SetMultiplicateur(grilles, index, true);
            } else if (split.Option == StakeOption::M) {
                SetMultiplicateur(grilles, index, false);
            }
        }
    }
}

std::vector<QString> ToutesLesMisesItems(std::span<const double> stakeTable, const QString& devise) {
    std::vector<QString> items;
    // A currency starting with the euro sign gives the EURO/EUROS texts; any other currency shows
    // the amount followed by the currency in upper case.
    const bool euro = devise.startsWith(QChar(0x20AC));
    const std::size_t n = std::min<std::size_t>(stakeTable.size(), SlipGeometry::StakeBoxes);
    for (std::size_t i = 0; i < n; ++i) {
        const double amount = stakeTable[i];
        const QString text = NumberFormat::FormatGeneral(amount);
        if (euro)
            items.push_back(Tr(amount < 2 ? BulletinTexts::MiseEuro : BulletinTexts::MiseEuros).arg(text));
        else
            items.push_back(Tr(BulletinTexts::MiseDevise).arg(text, devise.toUpper()));
    }
    return items;
}

QString BulletinResume(const BulletinsState& bulletins, int slip) {
    // Days go through JoursOf, so the value 8 prints as "14 jours".
    const int days = DaysCount(bulletins.Jours(slip));
    const QString jours = days == 1 ? Tr(BulletinTexts::UnJour) : Tr(BulletinTexts::NJours).arg(days);
    QString tirages;
    if (bulletins.Midi(slip) && bulletins.Soir(slip))
        tirages = Tr(BulletinTexts::MidiEtSoir);
    else if (bulletins.Midi(slip))
        tirages = Tr(BulletinTexts::Midi);
    else if (bulletins.Soir(slip))
        tirages = Tr(BulletinTexts::Soir);
    else
        tirages = Tr(BulletinTexts::AucunTirage);
    // The first two arg calls fill %1 and %2. The four-argument call then fills the lowest
    // remaining placeholders, %3..%6, in order.
    return Tr(BulletinTexts::Resume)
        .arg(slip)
        .arg(bulletins.NbBulletins())
        .arg(jours, tirages, SlipJokerText(bulletins.Joker1(slip)), SlipJokerText(bulletins.Joker2(slip)));
}
