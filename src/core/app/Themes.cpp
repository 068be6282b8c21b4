/*
 * Maps a stored theme index (0 for no theme, 1..8 for four families in two contrasts) to its
 * family and contrast through InfoOf. That mapping drives the names, the button hints, the dialog
 * texts and the colour sets that Theme picks. CycleFamily and ThemeKeyValue turn the theme
 * buttons' clicks back into a family and an index. Reconcile decides at start-up whether the
 * user's own colours, kept as the "N" text that ParseN and FormatN read and write, must be
 * restored or stored again.
 */
#include "app/Themes.h"

#include <QStringList>

namespace Themes {

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

constexpr uint32_t Black = 0x000000;
constexpr uint32_t LabelShadowLight = 0xFFFBF0;
// Without a theme the ticked numbers take the second colour the board was designed with.
constexpr uint32_t TickedWithoutTheme = 0x7F4F2F;
constexpr uint32_t LightGreen = 0x95FF95;

// Appended after the "|" of the theme button's hint in every case.
const char* const kTail = "Clic Gauche/Droit pour faire défiler les 4 thèmes + Système (aucun thème)";

// Counts 0 as in range; InfoOf deals with 0 before it asks.
bool InRange(int index) { return index >= 0 && index <= ThemeCount; }

}  // namespace

// Built once, on the first call. For each family the moderate set comes first and the strong one
// second, so family F has its sets at [2F - 2] and [2F - 1].
const std::array<ColorSet, ThemeCount>& ColorSets() {
    static const std::array<ColorSet, ThemeCount> sets = {{
        {0xFFE99D, 0x887533, 0xC4A94F, 0xC4A94F, 0xAF773A, 0xC4A94F, 0xC4A94F, 0x887533, 0x887533, 0xEAE0BF, 0x887533, 0xD9C88C},
        {0xFFD648, 0x483F1E, 0x8B7833, 0x8B7833, 0x6C5E28, 0x8B7833, 0x8B7833, 0x483F1E, 0x483F1E, 0xD1BF83, 0x483F1E, 0xBFA751},
        {0xDAF5A7, 0x636C4F, 0x91A072, 0x91A072, 0x7D8C5E, 0x91A072, 0x91A072, 0x636C4F, 0x636C4F, 0xD8DDCC, 0x636C4F, 0xB8C1A4},
        {0xBBFF4A, 0x363A2E, 0x646F51, 0x646F51, 0x4F5740, 0x646F51, 0x646F51, 0x363A2E, 0x363A2E, 0xAEB99D, 0x363A2E, 0x8E9C76},
        {0xB8DCFA, 0x616970, 0x8795A0, 0x8795A0, 0x71818E, 0x8795A0, 0x8795A0, 0x616970, 0x616970, 0xDCDFE2, 0x616970, 0xB6BEC5},
        {0x4AB7FF, 0x3D3F41, 0x586167, 0x586167, 0x454D52, 0x586167, 0x586167, 0x3D3F41, 0x3D3F41, 0xA5ACB1, 0x3D3F41, 0x808B93},
        {0xF4D2EC, 0x6F626B, 0x9B8C97, 0x9B8C97, 0x897684, 0x9B8C97, 0x9B8C97, 0x6F626B, 0x6F626B, 0xE1DDE0, 0x6F626B, 0xC1B9BF},
        {0xFF4AD7, 0x363235, 0x645B62, 0x645B62, 0x4F484E, 0x645B62, 0x645B62, 0x363235, 0x363235, 0xAFA7AD, 0x363235, 0x84848C},
    }};
    return sets;
}

// Any value other than 1..4, including 5 and negatives, names the no-theme choice.
QString FamilyName(int family) {
    switch (family) {
        case 1: return U("Océan");
        case 2: return U("Émeraude");
        case 3: return U("Sable");
        case 4: return U("Royal");
        default: return U("Système");
    }
}

QString ContrastName(Contrast c) { return c == Contrast::Fort ? U("Fort") : U("Modéré"); }

// Example: 6 gives family 3 and an even index, so "Sable Fort". An out-of-range index is named as
// an Océan theme.
QString ThemeName(int index) {
    const IndexInfo info = InfoOf(index);
    if (info.Windows) return U("Aucun thème actif");
    return FamilyName(info.Family) + u' ' + ContrastName(info.Contraste);
}

// Index 0 keeps the defaults: family 5, moderate, no theme. Example: 5 gives (5 + 1) / 2 = 3, and
// being odd, moderate; 8 gives family 4, strong; 9 falls back to family 1, and being odd,
// moderate.
IndexInfo InfoOf(int index) {
    IndexInfo info;
    if (index == 0) return info;
    info.Windows = false;
    info.Family = InRange(index) ? (index + 1) / 2 : 1;
    info.Contraste = index % 2 != 0 ? Contrast::Modere : Contrast::Fort;
    return info;
}

// Right from 5 wraps to 1 and left from 1 wraps to 5; a value past either end wraps the same way.
int CycleFamily(int family, Click click) {
    switch (click) {
        case Click::Droit: return family >= FamilyCount ? 1 : family + 1;
        case Click::Gauche: return family <= 1 ? FamilyCount : family - 1;
        case Click::Autre: break;
    }
    return family;
}

// Inverse of InfoOf for families 1..4: family 3 moderate gives 5, family 3 strong gives 6. Family
// 5 or any out-of-range family gives 0 whatever the contrast.
int ThemeKeyValue(int family, Contrast c) {
    if (family < 1 || family >= FamilyWindows) return 0;
    return c == Contrast::Fort ? 2 * family : 2 * family - 1;
}

std::optional<ColorSet> ParseN(const QString& text) {
    // Empty parts are kept, so a trailing ";" makes thirteen parts and the text is refused. An
    // empty field fails toInt.
    const QStringList parts = text.split(u';');
    if (parts.size() != 12) return std::nullopt;
    ColorSet out{};
    for (int i = 0; i < 12; ++i) {
        bool ok = false;
        const int v = parts[i].trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
        out[std::size_t(i)] = static_cast<uint32_t>(v);
    }
    return out;
}

// Writes each colour as a decimal int, the form ParseN reads back.
QString FormatN(const ColorSet& colors) {
    QStringList parts;
    for (uint32_t c : colors) parts.append(QString::number(static_cast<int>(c)));
    return parts.join(u';');
}

Reconciliation Reconcile(const ColorSet& current, const std::optional<QString>& n) {
    Reconciliation r;
    // Saved defaults to the current colours, which is what is given back when "N" cannot be used.
    r.Saved = current;
    const std::optional<ColorSet> stored = n ? ParseN(*n) : std::nullopt;
    bool isThemeSet = false;
    for (const ColorSet& set : ColorSets()) isThemeSet = isThemeSet || set == current;
    // The current colours are a theme's own set. "N" replaces them only if it parses; otherwise
    // nothing is written and the current colours are kept as Saved.
    if (isThemeSet) {
        if (stored) {
            r.Saved = *stored;
            r.ApplySaved = true;
        }
        return r;
    }
    // User colours: "N" is rewritten when it is missing, does not parse, or holds other values.
    r.WriteN = !stored || *stored != current;
    return r;
}

ButtonHints HintsFor(int familyShown, int activeIndex) {
    const QString tail = U(kTail);
    // An index outside 0..8 shows the hints of Océan Fort.
    const IndexInfo active = InfoOf(InRange(activeIndex) ? activeIndex : 2);
    ButtonHints h;
    // Builds the hint of a contrast button that would switch the shown family to contrast c.
    auto activer = [](const QString& f, Contrast c) {
        return c == Contrast::Fort ? U("Changer pour un contraste fort|Activer le thème ") + f + U(" Fort")
                                   : U("Changer pour un contraste modéré|Activer le thème ") + f + U(" Modéré");
    };
    if (familyShown >= 1 && familyShown < FamilyWindows) {
        const QString f = FamilyName(familyShown);
        const QString c = ContrastName(active.Contraste);
        // When the shown family is the active one, the button of the active contrast describes the
        // current theme and only the other contrast's button offers a switch.
        if (!active.Windows && active.Family == familyShown) {
            h.Theme = U("Thème actuel : ") + f + u' ' + c + u'|' + tail;
            const QString actuel = U("Thème actuel : ") + f + u' ';
            if (active.Contraste == Contrast::Modere) {
                h.Modere = U("Thème au contraste modéré|") + actuel + U("Modéré");
                h.Fort = activer(f, Contrast::Fort);
            } else {
                h.Fort = U("Thème au contraste fort|") + actuel + U("Fort");
                h.Modere = activer(f, Contrast::Modere);
            }
        } else {
            // Another family shown: the theme hint pairs that family with the active contrast's
            // name, and both buttons offer to activate it.
            h.Theme = U("Thème ") + f + u' ' + c + u'|' + tail;
            h.Modere = activer(f, Contrast::Modere);
            h.Fort = activer(f, Contrast::Fort);
        }
        return h;
    }
    // Family 5 or an out-of-range family. The strong button always offers a change of settings;
    // the moderate one depends on whether a theme is active.
    const QString changerFort =
        U("Changer les paramètres d'affichage|Changer l'aspect de Keno Études avec un thème au contraste fort");
    h.Fort = changerFort;
    if (active.Windows) {
        h.Theme = U("Aucun thème actif : Paramètres d'affichage actuels du système|") + tail;
        h.Modere = U("Changer les paramètres d'affichage|Changer l'aspect de Keno Études avec un thème au contraste modéré");
    } else {
        h.Theme = U("Désactiver le thème actuel pour les réglages du système|") + tail;
        h.Modere = U("Désactiver le thème actuel|Désactiver le thème actuel pour les paramètres d'affichage du système");
    }
    return h;
}

DialogMessage ApplyQuestion(int familyShown, Contrast c, int activeIndex, const QString& title) {
    DialogMessage m;
    m.Title = title;
    const QString cancel = U("(Cliquez sur ANNULER si l'affichage actuel vous convient...)\n");
    // Families 1..4 ask to apply that family in contrast c; anything else asks to turn off the
    // theme named by activeIndex.
    if (familyShown >= 1 && familyShown < FamilyWindows) {
        const QString f = FamilyName(familyShown);
        const QString cn = ContrastName(c);
        m.Instruction = U("Changez l'aspect du logiciel pour le thème ") + f + u' ' + cn + U("...");
        m.Content = cancel + U("Vous n'êtes pas confortable avec le thème actuel ou bien le fond actuel du système. ") +
                    U("Le contraste qui en résulte entraine, pour vous, ") + U("des problèmes de lisibilité optimale.\n") +
                    U("Vous pouvez choisir d'appliquer le thème ") + f + u' ' + cn + U(".\n") +
                    U("Pour cela, il vous suffit de cliquer sur OK.\n") +
                    U("Ceci entrainera le redémarrage immédiat de l'application et la mise en place ") +
                    U("du thème choisi pour un affichage adéquat de Keno Études.\n") + U("\n") +
                    U("Ce thème restera actif tout au long de l'exécution du logiciel.\n") +
                    U("Mais vos paramètres d'affichage du système ne sont absolument pas impactés ") +
                    U("et seront automatiquement restaurés à la fermeture de l'application.");
        return m;
    }
    m.Instruction = U("Désactiver le thème actuel au profit des réglages du système...");
    m.Content = cancel + U("Vous n'êtes pas confortable avec le thème actuel et souhaitez revenir aux ") +
                U("paramètres d'affichage du système.\n") + U("Vous pouvez choisir de désactiver le thème ") +
                ThemeName(activeIndex) + U(".\n") + U("Pour cela, il vous suffit de cliquer sur OK.\n") +
                U("Ceci entrainera le redémarrage immédiat de l'application et la mise en place ") +
                U("des réglages du système pour l'affichage de Keno Études.");
    return m;
}

DialogMessage ActiveThemeNotice(int family, Contrast c, const QString& title) {
    // A family outside 1..4 is named "Système".
    const QString f = FamilyName(family);
    DialogMessage m;
    m.Title = title;
    m.Instruction = U("Le thème ") + f + u' ' + ContrastName(c) + U(" est le thème présentement actif...");
    m.Content = U("Pour basculer sur un autre thème ou le désactiver... ") + U("Cliquez simplement sur le bouton \"") + f +
                U("\" ci-dessous afin de ") + U("faire défiler les 4 thèmes + Système (aucun thème). ") +
                U("Une fois votre thème sélectionné, pour valider votre choix et l'activer, ") +
                U("cliquez alors sur un des deux boutons ") + U("contraste \"Fort\" ou \"Modéré\" à votre convenance. ") +
                U("Pour l'option Système, qui vous permet de désactiver le thème en cours ") +
                U("au profit des paramètres d'affichage du système, cliquez simplement sur ") +
                U("le bouton \"Appliquer\" pour procéder.");
    return m;
}

}  // namespace Themes

// Without a theme both sets stay all zero. An out-of-range index has family 1 from InfoOf, so the
// set indexes stay within the array. Example: family 3 takes sets[4] as moderate and sets[5] as
// strong.
Theme::Theme(int index) : m_index(index), m_info(Themes::InfoOf(index)) {
    if (m_info.Windows) return;
    const auto& sets = Themes::ColorSets();
    const std::size_t family = std::size_t(m_info.Family);
    m_moderate = sets[2 * family - 2];
    m_strong = sets[2 * family - 1];
}

uint32_t Theme::CouleurTirage() const {
    if (m_info.Windows) return 0xDCDC00;
    return IsStrong() ? 0xFFFF80 : 0xFFFF00;
}

// A strong theme uses the first colour of its moderate set; a moderate theme and no theme use
// Navy.
uint32_t Theme::LabelFont() const { return IsStrong() ? m_moderate[0] : Themes::Navy; }

uint32_t Theme::LabelShadow() const { return IsStrong() ? Themes::Black : Themes::LabelShadowLight; }

// With a theme, element [1] of the set in force.
uint32_t Theme::TickedNumbers() const { return m_info.Windows ? Themes::TickedWithoutTheme : InForce()[1]; }

// Goes by the index's parity, so index 0 and every strong theme give LightGreen. A moderate theme
// gets LabelFont, which for it is Navy.
uint32_t Theme::CouleurNumerosCoches() const { return m_index % 2 == 0 ? Themes::LightGreen : LabelFont(); }

Themes::ControlStyles Theme::Styles() const {
    Themes::ControlStyles s;
    // No theme leaves every optional empty and the other fields at their defaults.
    if (m_info.Windows) return s;
    // A moderate theme sets only the border, accent and sort-label colours; every other field
    // keeps its default.
    if (!IsStrong()) {
        s.Border = s.Accent = m_moderate[1];
        s.SortLabelFont = 0x95D5FF;
        return s;
    }
    s.StatusBarDark = true;
    s.AnalysisStyle = 1;
    s.TabBorder = 0xFFFF00;
    s.Border = s.Accent = m_strong[1];
    s.GroupBoxFont = s.TrackBarFont = m_moderate[0];
    s.BlackFontTo = Themes::LabelShadowLight;
    s.NavyFontTo = m_moderate[0];
    s.MaroonFontTo = 0xABC9DE;
    s.LabelShadow = Themes::Black;
    return s;
}
