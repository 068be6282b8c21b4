#include "../../support/HistoriquesWindow.h"
#include "../../support/PaintedContrast.h"
#include "../../support/PaintedText.h"
#include "../../support/Widgets.h"
#include "grids/GrillesPanelNames.h"
#include "grids/SystemesTabNames.h"
#include "numbers/NumerosTabNames.h"
#include "numbers/SelectionsListPanelNames.h"
#include "numbers/SelectionsTabNames.h"

#include "app/KenoApplication.h"
#include "app/AppTexts.h"
#include "app/MainStatusBarNames.h"
#include "app/QtDialogService.h"
#include "app/ShellButtonsNames.h"
#include "app/TAboutBox.h"
#include "app/TAboutBoxNames.h"
#include "app/Scaling.h"
#include "app/Services.h"
#include "app/ThemePalette.h"
#include "app/ThemeStyles.h"
#include "app/Themes.h"
#include "comblists/CombDetailsDialog.h"
#include "comblists/CombinaisonsTab.h"
#include "comblists/CombinaisonsTabNames.h"
#include "combsearch/TChoixIntervalle.h"
#include "combsearch/TChoixIntervalleNames.h"
#include "combsearch/TTriEcartAvanceBox.h"
#include "draws/TMontantJackpotBox.h"
#include "draws/TMontantJackpotBoxNames.h"
#include "draws/ResultatsTabNames.h"
#include "gapstudy/EtudeEcartsTab.h"
#include "gapstudy/EtudeEcartsTabNames.h"
#include "grids/SystemesTab.h"
#include "history/BoardHistoryLabelsNames.h"
#include "history/HistoriquesTabNames.h"
#include "numbers/NumbersModes.h"
#include "numbers/SelectionStats.h"
#include "numbers/SelectionsListPanel.h"
#include "numbers/SelectionsTab.h"
#include "widgets/AlertWindow.h"
#include "widgets/Colors.h"
#include "widgets/ShadowLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPropertyAnimation>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStatusBar>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// The main window after its first show, in a theme (0: "Système") and on a screen, with a history
// study of a number over the built-in draws.
struct SettingsText {
    QByteArray settings;
};
struct ThemedWindow : private SettingsText, HistoriquesWindow {
    explicit ThemedWindow(int theme, const ScreenMeasures* screen = nullptr, bool study = true)
        : SettingsText{ShippedSettings(theme)}, HistoriquesWindow(&settings, screen) {
        if (ready && study) Study(Number(1, 100), 1, 100);
    }
    ~ThemedWindow() { QApplication::setPalette(QPalette()); }
    // Shows the page and lets it lay out and paint.
    void ShowPage(QWidget* page) {
        w.Pages()->setCurrentWidget(page);
        QApplication::processEvents();
    }
};

// One text the user reads: where it is painted and what to leave out of its colours.
struct ShownText {
    QString what;
    const QWidget* widget;
    QRect area;  // in the widget; empty for all of it
    QColor shadow = QColor();
};

// Where a group box paints its title.
QRect TitleArea(const QGroupBox* g) {
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.subControls = QStyle::SC_GroupBoxLabel;
    o.textAlignment = g->alignment();
    o.lineWidth = 1;
    return g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
}

// A text's area without the frame and rounded corners around it.
QRect Inside(const QWidget* w, int margin = 3) { return w->rect().adjusted(margin, margin, -margin, -margin); }

// Every text the user reads in a window (its own, not its dialogs'): its labels, the captions of
// its check boxes and radio buttons, its group boxes' titles.
struct WindowText {
    QString what;
    QWidget* widget;
    QRect area;
};
std::vector<WindowText> TextsOf(QWidget* window) {
    std::vector<WindowText> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != window) continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
            out.push_back({l->text(), l, {}});
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
            out.push_back({g->title(), g, TitleArea(g)});
        } else if (auto* b = qobject_cast<QAbstractButton*>(w);
                   b && (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))) {
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            const bool check = qobject_cast<QCheckBox*>(b);
            out.push_back({b->text(), b,
                           b->style()->subElementRect(
                               check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b)});
        }
    }
    return out;
}

// The texts of `window` that do not read on their own grounds, each measured on the grabbed
// pixels against the ground painted under it.
QString UnreadableIn(QWidget* window, const QString& where) {
    QStringList out;
    const std::vector<WindowText> texts = TextsOf(window);
    if (texts.empty()) out << where + QStringLiteral(" : aucun texte");
    for (const WindowText& t : texts) {
        const PaintedColours c = ShownColoursOnGround(t.widget, t.area);
        if (c.Contrast() < ReadableContrast) out << where + T(", ") + t.what.left(40) + T(" : ") + c.Describe();
    }
    return out.join(u'\n');
}

// A screen of the given work area at 96 pixels per inch.
ScreenMeasures Screen(int width, int height, int workHeight) { return {width, height, 96, width, workHeight}; }

// The text of a control as the user reads it, without its shortcut mark.
QString Readable(const QWidget* w) {
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
    return text.remove(u'&');
}

// The label, check box, radio button or group box of `page` that shows `text` (its beginning).
QWidget* ControlShowing(QWidget* page, const QString& text) {
    for (QWidget* w : page->findChildren<QWidget*>())
        if (w->isVisible() &&
            (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ||
             qobject_cast<QGroupBox*>(w)) &&
            Readable(w).startsWith(text))
            return w;
    return nullptr;
}

// Where a check box, radio button or group box paints its caption; all of a label.
QRect CaptionArea(const QWidget* w) {
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return TitleArea(g);
    auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b) return {};
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    return b->style()->subElementRect(
        qobject_cast<const QCheckBox*>(b) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
}

// The texts inside the group boxes of the tabs (and one box's own title), each on its tab; on
// the Combinaisons tab some stand on its options page.
struct GroupText {
    MainTab tab;
    const char* text;
    bool options = false;
};
constexpr GroupText kGroupTexts[] = {
    {MainTab::Analyses, "Style 1"},
    {MainTab::Analyses, "Style 2"},
    {MainTab::Analyses, "Fond d'écran"},
    {MainTab::Historiques, "Sortis"},
    {MainTab::Historiques, "Tout"},
    {MainTab::Historiques, "Brisés"},
    {MainTab::Bulletins, "Taille des marques"},
    {MainTab::Bulletins, "Bord Haut :"},
    {MainTab::Bulletins, "Bord Gauche :"},
    {MainTab::Systemes, "COMBINAISONS 2"},
    {MainTab::Systemes, "COMBINAISONS 10"},
    {MainTab::Systemes, "Finalisation:"},
    {MainTab::Systemes, "Visualisation grille par grille :"},
    {MainTab::Combinaisons, "Liste :"},
    {MainTab::Combinaisons, "Mémoire :"},
    {MainTab::Combinaisons, "Activer/Désactiver", true},
};

// The colours a theme gives texts: that of labels, check boxes and radio buttons, and that of
// group box titles.
struct TextColours {
    QColor text;
    QColor title;
};

// `painted`, an anti-aliased glyph's core, is `expected` laid over `ground`: each channel the
// same part (at least half) of the way from the ground's to the expected colour's.
bool PaintedIn(QRgb painted, QRgb ground, const QColor& expected) {
    double least = 2.0, most = -1.0;
    const auto channel = [&](int p, int g, int e) {
        if (std::abs(e - g) < 24) return;
        const double part = double(p - g) / double(e - g);
        least = std::min(least, part);
        most = std::max(most, part);
    };
    channel(qRed(painted), qRed(ground), expected.red());
    channel(qGreen(painted), qGreen(ground), expected.green());
    channel(qBlue(painted), qBlue(ground), expected.blue());
    return most < 0 ? QColor(painted) == expected : least >= 0.5 && most <= 1.05 && most - least <= 0.1;
}

// What is wrong with the colour `w` paints its text in: not enabled, or neither the colour a theme
// gives it nor, where that colour would not read on its ground, a shade of it that does.
QString NotIn(QWidget* w, const TextColours& colours, const QString& what) {
    if (!w->isEnabled()) return what + T(" : grisé");
    const QColor expected = qobject_cast<QGroupBox*>(w) ? colours.title : colours.text;
    const PaintedColours c = ShownColoursOnGround(w, CaptionArea(w));
    const double reads = ContrastRatio(ToBgr(expected), PaintedColours::Bgr(c.Ground));
    const bool same = c.TextPixels > 0 && PaintedIn(c.Text, c.Ground, expected);
    const bool shade = reads < ReadableContrast && c.Contrast() >= ReadableContrast;
    if (same || shade) return {};
    return what + T(" : ") + c.Describe() + T(", attendu ") + expected.name() +
           QStringLiteral(" (%1)").arg(reads, 0, 'f', 2);
}

// The texts of kGroupTexts not painted in the colours a theme gives them (or, where such a colour
// would not read on their ground, in a shade of it that does), each measured on the grabbed pixels
// of its own tab.
QString GroupTextsNotIn(QTabWidget* pages, const TextColours& colours, const QString& where) {
    QStringList out;
    for (const GroupText& g : kGroupTexts) {
        pages->setCurrentIndex(int(g.tab));
        QWidget* page = pages->widget(int(g.tab));
        if (auto* comb = qobject_cast<CombinaisonsTab*>(page); comb && g.options != comb->OptionsShown())
            comb->SwitchStatsAndOptions();
        QApplication::processEvents();
        const QString what = where + T(", ") + pages->tabText(int(g.tab)) + T(", ") + T(g.text);
        QWidget* w = ControlShowing(page, T(g.text));
        if (!w) {
            out << what + T(" : introuvable");
            continue;
        }
        if (const QString fault = NotIn(w, colours, what); !fault.isEmpty()) out << fault;
    }
    return out.join(u'\n');
}

// What a failing check reports: its first lines, the count of the others.
QString FirstLines(const QStringList& lines) {
    constexpr int kShown = 8;
    QString out = lines.mid(0, kShown).join(u'\n');
    if (lines.size() > kShown) out += QStringLiteral("\n... et %1 autres").arg(lines.size() - kShown);
    return out;
}
}  // namespace

class TestPaintedTexts : public QObject {
    Q_OBJECT
private slots:
    void everyThemeKeepsTextsReadable();
    void everyDialogKeepsTextsReadable();
    void controlTextsTakeTheThemeText();
    void controlTextsFollowALaterPalette();
    void teaMarkReadsInEveryTheme();
    void navyLabelsTakeTheStrongThemeColour();
    void statusPanelsStandApart();
    void pressedThemeCaptionIsWhiteWhereItReads();
    void tableHeadersAndSelectionsPaintTheirScaledFonts();
    void chosenRowsAreOutlinedNotFilled();
};

// In every theme, each text on its own ground reads at a contrast of 3 or more: the notebook's
// captions (the open tab and the others), the board's mode and history labels (the current gap
// and the pending relative gap among them), the numbers ticked for the grid being entered, the
// Systèmes tab's group titles, guarantee and empty system's line, the gap study's title.
void TestPaintedTexts::everyThemeKeepsTextsReadable() {
    for (int theme = 0; theme <= Themes::ThemeCount; ++theme) {
        const QString name = theme == 0 ? T("Système") : Themes::ThemeName(theme);
        ThemedWindow t(theme);
        QVERIFY2(t.ready, qPrintable(name));
        std::vector<ShownText> texts;
        // The texts gathered so far that do not read, measured while their page shows.
        const auto unreadable = [&] {
            QStringList out;
            for (const ShownText& s : texts) {
                const PaintedColours c = ShownColours(s.widget, s.area, {s.shadow});
                if (c.Contrast() < ReadableContrast) out << name + T(", ") + s.what + T(" : ") + c.Describe();
            }
            texts.clear();
            return out.join(u'\n');
        };

        // The notebook, the Résultats tab open, with the history labels of the last draw, and the
        // pressed button of the theme in force.
        t.ShowPage(t.tab);
        QTabBar* bar = t.w.Pages()->tabBar();
        for (int i = 0; i < bar->count(); ++i)
            texts.push_back({T("onglet ") + bar->tabText(i), bar, bar->tabRect(i).adjusted(3, 3, -3, -3)});
        int pressed = 0;
        for (const char* name : {ShellButtonsNames::ModerateTheme, ShellButtonsNames::StrongTheme}) {
            auto* b = Widget<QToolButton>(t.tab, name);
            if (!b->isChecked()) continue;
            ++pressed;
            texts.push_back({T("bouton enfoncé ") + b->text(), b, Inside(b)});
        }
        QCOMPARE(pressed, theme == 0 ? 0 : 1);
        Widget<QCheckBox>(t.tab, BoardHistoryLabelsNames::Infos)->click();
        t.TypeDraw(QStringLiteral("100"));
        // The mode label blinks by taking the ground's colour: it is measured while it shows, its
        // blinking held until then.
        auto* blink = Widget<QTimer>(t.tab, ResultatsTabNames::BlinkTimer);
        const bool blinking = blink->isActive();
        auto* mode = Widget<ShadowLabel>(t.tab, ResultatsTabNames::LabelMode);
        QTRY_VERIFY_WITH_TIMEOUT(
            mode->palette().color(QPalette::WindowText) != mode->palette().color(QPalette::Window), 20000);
        blink->stop();
        for (const char* label : {ResultatsTabNames::LabelMode, BoardHistoryLabelsNames::EHisto,
                                  BoardHistoryLabelsNames::BESRHisto, BoardHistoryLabelsNames::BRHisto,
                                  BoardHistoryLabelsNames::BAPAHisto}) {
            auto* l = Widget<ShadowLabel>(t.tab, label);
            QVERIFY2(l->isVisible(), label);
            texts.push_back({l->text(), l, Inside(l), l->ShadowColor()});
        }
        QVERIFY(Widget<QLabel>(t.tab, BoardHistoryLabelsNames::BESRHisto)->text().startsWith(T("EA ")));
        QVERIFY(Widget<QLabel>(t.tab, BoardHistoryLabelsNames::BRHisto)->text().endsWith(T(" ou 0")));
        {
            const QString bad = unreadable();
            QVERIFY2(bad.isEmpty(), qPrintable(bad));
        }
        if (blinking) blink->start();

        // Grid entry of free-choice grids, three numbers ticked.
        Widget<QCheckBox>(t.tab, BoardHistoryLabelsNames::Infos)->click();
        t.f.dialogs.answers = {DialogResult::Premier, DialogResult::Second};
        t.Click(t.Child<QPushButton>(GrillesPanelNames::EntryButton));
        for (int n : {5, 12, 33}) t.Click(NumberButton(t.tab, n));
        QApplication::processEvents();
        for (int j = 1; j <= 3; ++j) {
            auto* l = t.Child<QLabel>(GrillesPanelNames::GrilleNumberLabels[j - 1]);
            texts.push_back({T("numéro coché ") + l->text(), l, Inside(l)});
        }
        {
            const QString bad = unreadable();
            QVERIFY2(bad.isEmpty(), qPrintable(bad));
        }

        // The Systèmes tab before any system is opened.
        auto* systemes = t.w.findChild<SystemesTab*>();
        QVERIFY(systemes);
        t.ShowPage(systemes);
        auto* empty = Widget<QLabel>(systemes, SystemesTabNames::ShownGridLabel);
        QCOMPARE(empty->text(), T("Aucun système en mémoire..."));
        texts.push_back({empty->text(), empty, {}});
        auto* guarantee = Widget<QLabel>(systemes, SystemesTabNames::GuaranteeLabel);
        texts.push_back({guarantee->text(), guarantee, {}});
        for (const char* group :
             {SystemesTabNames::CatalogueSizeGroup, SystemesTabNames::SelectionGroup, SystemesTabNames::MemoryGroup}) {
            auto* g = Widget<QGroupBox>(systemes, group);
            texts.push_back({g->title(), g, TitleArea(g)});
        }
        {
            const QString bad = unreadable();
            QVERIFY2(bad.isEmpty(), qPrintable(bad));
        }

        // The gap study's title.
        t.ShowPage(t.w.EtudeEcarts());
        auto* title = Widget<QLabel>(t.w.EtudeEcarts(), EtudeEcartsTabNames::Title);
        texts.push_back({title->text(), title, {}});
        {
            const QString bad = unreadable();
            QVERIFY2(bad.isEmpty(), qPrintable(bad));
        }

        // The sort in force of the Combinaisons tab ("Label25", greyed out), in the colour a
        // moderate theme gives it, then given that colour again with the window shown, in every
        // theme.
        auto* comb = t.w.findChild<CombinaisonsTab*>();
        t.ShowPage(comb);
        comb->SwitchStatsAndOptions();
        auto* sort = Widget<QLabel>(comb, CombinaisonsTabNames::SortInForceLabel);
        for (const char* when : {"", " recoloré"}) {
            if (*when) {
                Themes::ControlStyles recoloured = Theme(theme).Styles();
                recoloured.SortLabelFont = 0x95D5FF;
                comb->ApplyTheme(recoloured);
            }
            QApplication::processEvents();
            const PaintedColours c = ShownColoursOnGround(sort);
            // Without a colour of its own it is greyed out, as captions of disabled controls are.
            if (!*when && !Theme(theme).Styles().SortLabelFont) continue;
            QVERIFY2(c.Contrast() >= ReadableContrast,
                     qPrintable(name + T(", Label25") + T(when) + T(" : ") + c.Describe()));
        }
    }
}

// In every theme, each text of every dialog reads at 3:1 or more on the ground the dialog paints
// under it: the filter, interval, gap-sort and about boxes on their gradients, the interval's
// warning, a message box, the combinations' details box and the alert window.
void TestPaintedTexts::everyDialogKeepsTextsReadable() {
    for (int theme = 0; theme <= Themes::ThemeCount; ++theme) {
        const QString name = theme == 0 ? T("Système") : Themes::ThemeName(theme);
        ThemedWindow t(theme, nullptr, false);
        QVERIFY2(t.ready, qPrintable(name));
        const ScaleFactors& scale = t.f.session.Echelles();
        const DrawData& draws = t.f.session.Draws();
        QStringList bad;
        const auto show = [&](QWidget* window) {
            window->show();
            const bool exposed = QTest::qWaitForWindowExposed(window);
            QApplication::processEvents();
            return exposed;
        };
        const auto measure = [&](QWidget* window, const char* what) {
            const QString where = name + T(", ") + T(what);
            if (!window->isVisible()) bad << where + T(" : non affichée");
            else if (const QString faults = UnreadableIn(window, where); !faults.isEmpty()) bad << faults;
        };

        auto* filter = Widget<TMontantJackpotBox>(&t.w, TMontantJackpotBoxNames::FilterBox);
        show(filter);
        measure(filter, "filtre");
        filter->hide();

        TChoixIntervalle interval(&t.w);
        interval.Prepare(draws.DrawTable, draws.TirageInf, draws.TirageSup, scale);
        show(&interval);
        measure(&interval, "intervalle");
        // Its warning, over an interval left without its upper draw.
        Widget<QLineEdit>(&interval, TChoixIntervalleNames::Lower)->setText(QStringLiteral("50"));
        Widget<QLineEdit>(&interval, TChoixIntervalleNames::Upper)->clear();
        Widget<QPushButton>(&interval, TChoixIntervalleNames::Ok)->click();
        auto* warning = interval.findChild<QMessageBox*>();
        QVERIFY2(warning, qPrintable(name));
        show(warning);
        measure(warning, "intervalle inexact");
        warning->accept();
        Widget<QPushButton>(&interval, TChoixIntervalleNames::Cancel)->click();

        auto* gapSort = t.w.findChild<TTriEcartAvanceBox*>();
        QVERIFY(gapSort);
        gapSort->Prepare(draws.TirageSup - draws.TirageInf + 1, scale);
        show(gapSort);
        measure(gapSort, "tri par écart");
        gapSort->hide();

        // The credits start below their window: brought into view.
        TAboutBox about(&t.w, scale.WindowHeight, t.f.platform.Screen().PixelsPerInch);
        show(&about);
        Widget<QLabel>(&about, TAboutBoxNames::Credits)->move(0, 0);
        measure(&about, "à propos");

        TaskDialog message(QtDialogService::InfoSetup(T("Instruction du message"), T("Titre"), T("Contenu du message")),
                           &t.w);
        show(&message);
        measure(&message, "message");

        CombDetailsDialog details(t.f.session.ListesComb(), t.f.session.MoteurComb(), &t.w);
        show(&details);
        measure(&details, "détails des combinaisons");

        AlertWindow alert({T("Calcul en cours..."), T("Veuillez patienter")}, 10, &t.w);
        alert.ShowFor(600000);
        QApplication::processEvents();
        measure(&alert, "alerte");
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
    }
}

// In the strong and moderate themes, at 800x600 and on a larger screen, the texts inside the
// group boxes of the tabs and the stakes of a grid being entered paint in the theme's own text
// colour (the light text of a strong theme, the black of a moderate one), the box titles in the
// theme's title colour: never a dim or dark colour that makes them look disabled.
void TestPaintedTexts::controlTextsTakeTheThemeText() {
    const struct {
        const char* name;
        ScreenMeasures screen;
    } screens[] = {{"800x600", Screen(800, 600, 560)}, {"1366x768", Screen(1366, 768, 728)}};
    QStringList bad;
    for (const auto& s : screens)
        for (int theme = 1; theme <= Themes::ThemeCount; ++theme) {
            const QString where = Themes::ThemeName(theme) + T(", ") + T(s.name);
            ThemedWindow t(theme, &s.screen, false);
            QVERIFY2(t.ready, qPrintable(where));
            const Themes::ControlStyles styles = Theme(theme).Styles();
            const TextColours colours{FromBgr(styles.BlackFontTo.value_or(0x000000)), FromBgr(styles.GroupBoxFont)};
            if (const QString faults = GroupTextsNotIn(t.w.Pages(), colours, where); !faults.isEmpty())
                bad << faults.split(u'\n');
            // The stakes of the grid being entered, on the Résultats tab.
            t.ShowPage(t.tab);
            t.f.dialogs.answers = {DialogResult::Premier, DialogResult::Second};
            t.Click(t.Child<QPushButton>(GrillesPanelNames::EntryButton));
            QApplication::processEvents();
            for (const char* stake : GrillesPanelNames::StakeButtons) {
                auto* b = t.Child<QRadioButton>(stake);
                if (const QString fault = NotIn(b, colours, where + T(", Mise : ") + b->text()); !fault.isEmpty())
                    bad << fault;
            }
        }
    QVERIFY2(bad.isEmpty(), qPrintable(FirstLines(bad)));
}

// A palette given after the window has started reaches those texts as well: from a strong theme
// to the moderate one of its family, then back to the system's own colours, they paint in each
// palette's text colour, and the "TEA" mark reads on each ground.
void TestPaintedTexts::controlTextsFollowALaterPalette() {
    for (int family = 1; family <= 4; ++family) {
        const Theme strong(2 * family);
        ThemedWindow t(strong.ThemeIndex(), nullptr, false);
        QVERIFY2(t.ready, qPrintable(Themes::ThemeName(strong.ThemeIndex())));
        auto* comb = t.w.findChild<CombinaisonsTab*>();
        comb->ShowTeaLabel(2);
        auto* tea = Widget<QLabel>(comb, CombinaisonsTabNames::TeaLabels[0]);
        const QPalette system = QApplication::style()->standardPalette();
        const struct {
            QString name;
            QPalette palette;
            Themes::ControlStyles styles;
        } steps[] = {
            {Themes::ThemeName(strong.ThemeIndex()), QApplication::palette(), strong.Styles()},
            {Themes::ThemeName(2 * family - 1),
             WithControlFonts(PaletteWith(system, Theme(2 * family - 1).InForce()), Theme(2 * family - 1).Styles()),
             Theme(2 * family - 1).Styles()},
            {T("Système"), system, Theme(0).Styles()},
        };
        for (const auto& step : steps) {
            QApplication::setPalette(step.palette);
            ApplyControlStyles(&t.w, t.w.Pages(), t.w.statusBar(), step.styles);
            const QString where = Themes::ThemeName(strong.ThemeIndex()) + T(" puis ") + step.name;
            const QColor text = step.palette.color(QPalette::Active, QPalette::WindowText);
            const TextColours colours{text, step.styles.Border ? FromBgr(step.styles.GroupBoxFont) : text};
            const QString faults = GroupTextsNotIn(t.w.Pages(), colours, where);
            QVERIFY2(faults.isEmpty(), qPrintable(FirstLines(faults.split(u'\n'))));
            t.ShowPage(comb);
            const PaintedColours c = ShownColoursOnGround(tea);
            QVERIFY2(c.Contrast() >= ReadableContrast, qPrintable(where + T(", TEA : ") + c.Describe()));
        }
    }
}

// The labels given a navy font (the Systèmes guarantee, the gap study's title) paint in the
// light colour of a strong theme's family, navy again once the system's colours come back, and
// navy (or the nearest shade of it that reads) in a moderate theme.
void TestPaintedTexts::navyLabelsTakeTheStrongThemeColour() {
    const QColor navy(0, 0, 128);
    QStringList bad;
    for (int family = 1; family <= 4; ++family) {
        const Theme strong(2 * family);
        ThemedWindow t(strong.ThemeIndex(), nullptr, false);
        QVERIFY2(t.ready, qPrintable(Themes::ThemeName(strong.ThemeIndex())));
        const struct {
            QWidget* page;
            const char* label;
        } labels[] = {{t.w.findChild<SystemesTab*>(), SystemesTabNames::GuaranteeLabel},
                      {t.w.EtudeEcarts(), EtudeEcartsTabNames::Title}};
        const QPalette system = QApplication::style()->standardPalette();
        const Theme moderate(2 * family - 1);
        const struct {
            QString name;
            QPalette palette;
            Themes::ControlStyles styles;
            QColor expected;
        } steps[] = {
            {Themes::ThemeName(strong.ThemeIndex()), QApplication::palette(), strong.Styles(),
             FromBgr(strong.Moderate()[0])},
            {T("Système"), system, Theme(0).Styles(), navy},
            {Themes::ThemeName(strong.ThemeIndex()),
             WithControlFonts(PaletteWith(system, strong.InForce()), strong.Styles()), strong.Styles(),
             FromBgr(strong.Moderate()[0])},
            {Themes::ThemeName(moderate.ThemeIndex()),
             WithControlFonts(PaletteWith(system, moderate.InForce()), moderate.Styles()), moderate.Styles(), navy},
        };
        QString where = Themes::ThemeName(strong.ThemeIndex());
        for (const auto& step : steps) {
            if (&step != &steps[0]) {
                QApplication::setPalette(step.palette);
                ApplyControlStyles(&t.w, t.w.Pages(), t.w.statusBar(), step.styles);
                where += T(" puis ") + step.name;
            }
            for (const auto& l : labels) {
                t.ShowPage(l.page);
                auto* label = Widget<QLabel>(l.page, l.label);
                QVERIFY2(label->isVisible() && !label->text().isEmpty(), l.label);
                if (const QString fault = NotIn(label, {step.expected, step.expected}, where + T(", ") + label->text());
                    !fault.isEmpty())
                    bad << fault;
            }
        }
    }
    QVERIFY2(bad.isEmpty(), qPrintable(FirstLines(bad)));
}

// The box of the pixels in `area` of `picture` that stand out from its most frequent colour.
QRect TextBox(const QImage& picture, const QRect& area) {
    const PaintedColours c = ColoursIn(picture, area);
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ContrastRatio(PaintedColours::Bgr(picture.pixel(x, y)), PaintedColours::Bgr(c.Ground)) >= 3.0)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The status bar's panels stand apart in every theme: between the work's text and the
// processors' a line runs down most of the panels' height, at 3:1 or more on the bar's ground,
// with room on both sides of it.
void TestPaintedTexts::statusPanelsStandApart() {
    QStringList bad;
    for (int theme = 0; theme <= Themes::ThemeCount; ++theme) {
        const QString name = theme == 0 ? T("Système") : Themes::ThemeName(theme);
        ThemedWindow t(theme, nullptr, false);
        QVERIFY2(t.ready, qPrintable(name));
        t.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t.w));
        QStatusBar* bar = t.w.statusBar();
        auto* work = Widget<QLabel>(bar, MainStatusBarNames::Work);
        auto* processors = Widget<QLabel>(bar, MainStatusBarNames::Processors);
        work->setText(T(AppTexts::PrintingDone));
        bar->layout()->activate();
        QApplication::processEvents();
        QVERIFY2(processors->text().startsWith(T(AppTexts::ProcessorLabel)), qPrintable(name));
        const QImage shot = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The texts, inside what frames their panels.
        const auto inside = [bar](const QLabel* l) {
            return QRect(l->mapTo(bar, l->contentsRect().topLeft()), l->contentsRect().size());
        };
        const QRect workText = TextBox(shot, inside(work));
        const QRect processorsText = TextBox(shot, inside(processors));
        // The ground: the bar's most frequent colour on the rows of the panels.
        const QRect rows(0, work->y(), shot.width(), work->height());
        const PaintedColours bare = ColoursIn(shot, rows);
        const uint32_t ground = PaintedColours::Bgr(bare.Ground);
        // The column between the two texts that stands out most over most of the panels' height.
        double best = 1.0;
        int at = -1;
        for (int x = workText.right() + 1; x < processorsText.left(); ++x) {
            std::vector<double> column;
            for (int y = rows.top(); y <= rows.bottom(); ++y)
                column.push_back(ContrastRatio(PaintedColours::Bgr(shot.pixel(x, y)), ground));
            std::sort(column.begin(), column.end(), std::greater<>());
            const double line = column[column.size() * 6 / 10];
            if (line > best) best = line, at = x;
        }
        const QString what = name + QStringLiteral(" : textes en %1-%2 et %3-%4, trait en %5 à %6:1")
                                        .arg(workText.left())
                                        .arg(workText.right())
                                        .arg(processorsText.left())
                                        .arg(processorsText.right())
                                        .arg(at)
                                        .arg(best, 0, 'f', 2);
        if (best < ReadableContrast || at - workText.right() < 3 || processorsText.left() - at < 3) bad << what;
    }
    QVERIFY2(bad.isEmpty(), qPrintable(FirstLines(bad)));
}

// The "TEA" mark beside each COMB button reads on the page in every theme, at 3:1 or more (a
// lightness apart from its ground, not only a hue), and stays a red.
void TestPaintedTexts::teaMarkReadsInEveryTheme() {
    QStringList bad;
    for (int theme = 0; theme <= Themes::ThemeCount; ++theme) {
        const QString name = theme == 0 ? T("Système") : Themes::ThemeName(theme);
        ThemedWindow t(theme, nullptr, false);
        QVERIFY2(t.ready, qPrintable(name));
        auto* comb = t.w.findChild<CombinaisonsTab*>();
        t.ShowPage(comb);
        for (int k = 2; k <= 10; ++k) {
            comb->ShowTeaLabel(k);
            QApplication::processEvents();
            auto* tea = Widget<QLabel>(comb, CombinaisonsTabNames::TeaLabels[k - 2]);
            QVERIFY(tea->isVisible());
            const PaintedColours c = ShownColoursOnGround(tea);
            const QColor red(c.Text);
            if (c.Contrast() < ReadableContrast || red.red() <= red.green() || red.red() <= red.blue())
                bad << name + QStringLiteral(", TEA de COMB %1 : ").arg(k) + c.Describe();
        }
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
}

// The caption of the pressed contrast button of the theme in force is white wherever white reads
// on the face as it is painted, else the nearest shade of white that does.
void TestPaintedTexts::pressedThemeCaptionIsWhiteWhereItReads() {
    QStringList bad;
    for (int theme = 1; theme <= Themes::ThemeCount; ++theme) {
        ThemedWindow t(theme, nullptr, false);
        QVERIFY2(t.ready, qPrintable(Themes::ThemeName(theme)));
        t.ShowPage(t.tab);
        auto* b =
            Widget<QToolButton>(t.tab, theme % 2 ? ShellButtonsNames::ModerateTheme : ShellButtonsNames::StrongTheme);
        QVERIFY(b->isChecked());
        const PaintedColours c = ShownColours(b, Inside(b));
        const bool whiteReads = ContrastRatio(0xFFFFFF, PaintedColours::Bgr(c.Ground)) >= ReadableContrast;
        if ((whiteReads && QColor(c.Text) != QColor(Qt::white)) || c.Contrast() < ReadableContrast)
            bad << Themes::ThemeName(theme) + T(" : ") + c.Describe() +
                       (whiteReads ? T(", le blanc s'y lit") : T(", le blanc ne s'y lit pas"));
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
}

// The headers of the Historiques and Étude Écarts tables paint in bold Arial of 17 pixels, and
// the selections list in 13 pixels, each scaled as the window is; the list's "A" gives that size
// back after "A+".
void TestPaintedTexts::tableHeadersAndSelectionsPaintTheirScaledFonts() {
    const struct {
        const char* name;
        ScreenMeasures screen;
    } screens[] = {{"800x600", Screen(800, 600, 560)},
                   {"1366x768", Screen(1366, 768, 728)},
                   {"1920x1080", Screen(1920, 1080, 1040)}};
    const QFontInfo arial(QFont(QStringLiteral("Arial")));
    for (const auto& s : screens) {
        ThemedWindow t(0, &s.screen);
        QVERIFY2(t.ready, s.name);
        const double e = t.f.session.Echelles().EchelleEcran;
        // The font a text was painted in, found by its text.
        const auto fontOf = [&](QWidget* widget, const QString& text) -> std::optional<QFont> {
            for (const PaintedTextItem& item : PaintedTextItems(widget))
                if (item.Text == text) return item.Font;
            return std::nullopt;
        };
        const auto describe = [&](const QFont& f) {
            const QFontInfo info(f);
            return QStringLiteral("%1: %2 %3 px%4").arg(QLatin1String(s.name), info.family()).arg(info.pixelSize())
                .arg(info.bold() ? QStringLiteral(" gras") : QString());
        };

        const int header = std::max(8, RoundHalfUp(17 * e));
        struct Header {
            QWidget* page;
            const char* table;
            QString caption;
        };
        for (const Header& h : {Header{t.h, HistoriquesTabNames::Table, QStringLiteral("01")},
                                Header{t.w.EtudeEcarts(), EtudeEcartsTabNames::Table, QStringLiteral("Ecarts")}}) {
            t.ShowPage(h.page);
            QHeaderView* view = Widget<QTableView>(h.page, h.table)->horizontalHeader();
            const std::optional<QFont> painted = fontOf(view->viewport(), h.caption);
            QVERIFY2(painted, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(s.name), h.caption)));
            const QFontInfo info(*painted);
            QVERIFY2(info.pixelSize() == header && info.bold() && info.family() == arial.family(),
                     qPrintable(describe(*painted)));
        }
        // In that font the Historiques captions stay whole, each within its column, after a
        // study asked while the tab shows as well.
        QHeaderView* history = Widget<QTableView>(t.h, HistoriquesTabNames::Table)->horizontalHeader();
        t.ShowPage(t.h);
        QTest::keyClick(Widget<StatsTable>(t.n, NumerosTabNames::NumbersGrid), Qt::Key_H);
        QApplication::processEvents();
        const QList<PaintedTextItem> captions = PaintedTextItems(history->viewport());
        for (int c = 0; c < history->count(); ++c) {
            if (history->isSectionHidden(c)) continue;
            const QString caption = history->model()->headerData(c, Qt::Horizontal).toString();
            const auto item = std::find_if(captions.begin(), captions.end(),
                                           [&](const PaintedTextItem& i) { return i.Text == caption; });
            const QString what = QStringLiteral("%1: \"%2\"").arg(QLatin1String(s.name), caption);
            QVERIFY2(item != captions.end(), qPrintable(what + QStringLiteral(" coupé")));
            const int left = history->sectionViewportPosition(c);
            QVERIFY2(item->Box.left() >= left && item->Box.right() <= left + history->sectionSize(c), qPrintable(what));
        }

        // The selections list, one line in it.
        auto* comb = t.w.findChild<CombinaisonsTab*>();
        auto* panel = t.w.findChild<SelectionsListPanel*>();
        t.ShowPage(comb);
        panel->AddCombination({4, 18, 52});
        QTRY_COMPARE(panel->findChild<QPropertyAnimation*>()->state(), QAbstractAnimation::Stopped);
        QListWidget* list = Widget<QListWidget>(panel, SelectionsListPanelNames::List);
        const QString line = list->item(0)->text();
        const int designed = MulDivRound(13, ScaleByPercent(e), 100);
        const auto listPixels = [&] {
            const std::optional<QFont> painted = fontOf(list->viewport(), line);
            return painted ? QFontInfo(*painted).pixelSize() : 0;
        };
        QCOMPARE(listPixels(), designed);
        for (int i = 0; i < 2; ++i) Widget<QPushButton>(panel, SelectionsListPanelNames::FontUpButton)->click();
        QCOMPARE(listPixels(), designed + 2);
        Widget<QPushButton>(panel, SelectionsListPanelNames::FontResetButton)->click();
        QCOMPARE(listPixels(), designed);
    }
}

// The chosen row of the Numéros tables and of the Sélections grid keeps its cells' ground (the
// teal of the cells without gradient), with the focus on the table or elsewhere.
void TestPaintedTexts::chosenRowsAreOutlinedNotFilled() {
    ThemedWindow t(0);
    QVERIFY(t.ready);
    t.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.w));
    auto* selections = t.w.findChild<SelectionsTab*>();
    QVERIFY(selections);
    const QColor teal(0, 128, 128);
    const struct {
        QWidget* page;
        const char* grid;
        int mode;    // of the Numéros tab, -1 for the Sélections tab
        int column;  // a column painted on the table's own ground
    } grids[] = {{t.n, NumerosTabNames::NumbersGrid, int(NumbersMode::Numeros), 5},
                 {t.n, NumerosTabNames::MultipliersGrid, int(NumbersMode::Multiplicateurs), 5},
                 {selections, SelectionsTabNames::Grid, -1, SelGapColumn}};
    for (const auto& g : grids) {
        t.ShowPage(g.page);
        if (g.mode >= 0) Widget<QComboBox>(t.n, NumerosTabNames::ComboMulti)->setCurrentIndex(g.mode);
        auto* grid = Widget<StatsTable>(g.page, g.grid);
        QApplication::processEvents();
        const int key = grid->Model()->RowAt(1)->Key;
        grid->SelectKey(key);
        for (bool focused : {true, false}) {
            if (focused) grid->setFocus();
            else t.w.Pages()->tabBar()->setFocus();
            QTRY_COMPARE(grid->hasFocus(), focused);
            const QRect cell = grid->visualRect(grid->Model()->index(grid->Model()->DisplayRowOfKey(key), g.column));
            const PaintedColours c = ColoursIn(grid->viewport()->grab().toImage(), cell.adjusted(2, 2, -2, -2));
            QVERIFY2(c.Ground == teal.rgb(), qPrintable(QStringLiteral("%1, %2 : %3").arg(QLatin1String(g.grid),
                focused ? QStringLiteral("focus") : QStringLiteral("sans focus"), QColor(c.Ground).name())));
        }
    }
}

int main(int argc, char** argv) {
    KenoApplication app(argc, argv);
    TestPaintedTexts t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_painted_texts.moc"
