#include "app/ShellButtonsNames.h"
#include "draws/ResultatsTabNames.h"
#include "analyses/AnalysesTab.h"
#include "analyses/AnalysesTabNames.h"
#include "app/CursorSizes.h"
#include "app/KenoApplication.h"
#include "app/Scaling.h"
#include "app/ShellRules.h"
#include "draws/Contrast.h"
#include "app/TAboutBox.h"
#include "app/ShellButtons.h"
#include "app/ThemePalette.h"
#include "app/Themes.h"
#include "comblists/BufferListsPanelNames.h"
#include "comblists/CombinaisonsTabNames.h"
#include "draws/BoardWidgets.h"
#include "draws/ResultatsTab.h"
#include "graphs/GraphesTabNames.h"
#include "graphs/PointagePageNames.h"
#include "grids/BulletinsTab.h"
#include "grids/SlipPicture.h"
#include "history/BoardHistoryLabelsNames.h"
#include "history/HistoriquesTabNames.h"
#include "widgets/EditContextMenu.h"
#include "widgets/ProgramCursors.h"
#include "../../support/ProgramFixture.h"
#include "../../support/Widgets.h"
#include "../../support/BoardControls.h"
#include "grids/BulletinsTabNames.h"
#include "grids/GrillesPanelNames.h"
#include "grids/JokerPanelNames.h"
#include "grids/SystemesTabNames.h"
#include "numbers/NumberSelectionPanelNames.h"
#include "numbers/NumerosTabNames.h"
#include "numbers/SelectionsTabNames.h"

#include <QAbstractItemView>
#include <QAction>
#include <QContextMenuEvent>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QSpinBox>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QtTest>

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A main window after its start-up, on the shipped settings with the given theme.
struct ShellWindow {
    QByteArray settings;
    MainWindowFixture f;
    ShellButtons* shell = nullptr;
    bool ready = false;
    explicit ShellWindow(int theme = 0) : settings(ShippedSettings(theme)), f(&settings) {
        ready = f.w.FormCreate();
        shell = f.w.Shell();
    }
    ~ShellWindow() { QApplication::setPalette(QPalette()); }
    QString SettingsFile() const { return f.session.Dossiers().SettingsFile(); }
    void RightClick(QWidget* w) { QTest::mouseClick(w, Qt::RightButton); }
    void LeftClick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
};

// A button's caption as painted: the rows its glyphs take inside the frame, and their colour
// (the pixel of the caption that stands out most from the face of its row).
struct PaintedCaption {
    int Height = 0;
    QColor Colour;
};
PaintedCaption CaptionOf(QWidget* button) {
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto bgr = [](QRgb c) { return uint32_t(qRed(c)) | uint32_t(qGreen(c)) << 8 | uint32_t(qBlue(c)) << 16; };
    int top = -1, bottom = -1;
    double strongest = 0;
    PaintedCaption out;
    for (int y = 3; y < image.height() - 3; ++y) {
        QHash<QRgb, int> count;
        for (int x = 3; x < image.width() - 3; ++x) ++count[image.pixel(x, y)];
        QRgb face = 0;
        int most = 0;
        for (auto it = count.cbegin(); it != count.cend(); ++it)
            if (it.value() > most) most = it.value(), face = it.key();
        for (int x = 3; x < image.width() - 3; ++x) {
            const double c = ContrastRatio(bgr(image.pixel(x, y)), bgr(face));
            if (c < 2.0) continue;
            if (top < 0) top = y;
            bottom = y;
            if (c > strongest) strongest = c, out.Colour = QColor(image.pixel(x, y));
        }
    }
    out.Height = top < 0 ? 0 : bottom - top + 1;
    return out;
}

// What a right click on a field opens: the program's copy and paste menu, another menu (Qt's
// own), or nothing.
enum class MenuShown { Programme, Autre, Aucun };

const char* Name(MenuShown m) {
    return m == MenuShown::Programme ? "programme" : m == MenuShown::Autre ? "autre" : "aucun";
}

MenuShown RightClickMenu(QWidget* field, EditContextMenu& menu) {
    // A disabled field takes no click: its containers are enabled for the look.
    for (QWidget* w = field; w && !w->isWindow(); w = w->parentWidget())
        if (!w->isEnabled()) w->setEnabled(true);
    QWidget* target = field;
    QPoint at = field->rect().center();
    if (auto* view = qobject_cast<QAbstractItemView*>(field)) {
        // The first data cell in view.
        target = view->viewport();
        at = view->visualRect(view->indexAt(QPoint(2, 2))).center();
    } else if (QWidget* inner = field->childAt(at)) {
        at = inner->mapFrom(field, at);
        target = inner;
    }
    // Another menu either runs its own loop until closed (the timer sees it and closes it) or
    // stays open after the click.
    bool other = false;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup && popup != menu.Popup()) {
            other = true;
            popup->close();
        }
    });
    closer.start();
    QContextMenuEvent right(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &right);
    closer.stop();
    const bool programme = menu.Popup()->isVisible();
    menu.Popup()->close();
    while (QWidget* popup = QApplication::activePopupWidget()) {
        other = true;
        popup->close();
    }
    return programme ? MenuShown::Programme : other ? MenuShown::Autre : MenuShown::Aucun;
}

}  // namespace

class TestShellServices : public QObject {
    Q_OBJECT
private slots:
    // Right clicks go through the four families and Windows, left clicks the other way.
    void themeButtonCyclesBothWays() {
        ShellWindow s(2);
        QVERIFY(s.ready);
        QToolButton* theme = Widget<QToolButton>(&s.f.w, ShellButtonsNames::Theme);
        QCOMPARE(theme->text(), U("Océan"));
        QStringList right;
        for (int i = 0; i < 5; ++i) {
            s.RightClick(theme);
            right << theme->text();
        }
        QCOMPARE(right, QStringList({U("Émeraude"), U("Sable"), U("Royal"), U("Système"), U("Océan")}));
        s.LeftClick(theme);
        QCOMPARE(theme->text(), U("Système"));
        // "Système" shown with a theme active: "Appliquer" switches the theme off.
        QCOMPARE(Widget<QToolButton>(&s.f.w, ShellButtonsNames::ModerateTheme)->text(), U("Appliquer"));
        QVERIFY(Widget<QToolButton>(&s.f.w, ShellButtonsNames::ModerateTheme)->isEnabled() && !Widget<QToolButton>(&s.f.w, ShellButtonsNames::StrongTheme)->isEnabled());
        s.RightClick(theme);
        QVERIFY(Widget<QToolButton>(&s.f.w, ShellButtonsNames::StrongTheme)->isChecked() && !Widget<QToolButton>(&s.f.w, ShellButtonsNames::ModerateTheme)->isChecked());
        s.RightClick(theme);  // Émeraude: not the active family
        QVERIFY(!Widget<QToolButton>(&s.f.w, ShellButtonsNames::StrongTheme)->isChecked() && !Widget<QToolButton>(&s.f.w, ShellButtonsNames::ModerateTheme)->isChecked());
        QCOMPARE(theme->toolTip(), U("Thème Émeraude Fort"));
    }

    void themeButtonTakesSpaceAndReturn_data() {
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("repeats");  // the key held down: its repeated presses
        QTest::newRow("Espace, Système") << 0 << int(Qt::Key_Space) << int(Qt::NoModifier) << 0;
        QTest::newRow("Entrée, Système") << 0 << int(Qt::Key_Return) << int(Qt::NoModifier) << 0;
        QTest::newRow("Entrée du pavé, Océan Fort") << 2 << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0;
        QTest::newRow("Espace tenue, Sable Modéré") << 5 << int(Qt::Key_Space) << int(Qt::NoModifier) << 3;
        QTest::newRow("Entrée tenue, Système") << 0 << int(Qt::Key_Return) << int(Qt::NoModifier) << 3;
    }

    // Space and Return on the focused family button change the family as a left press does,
    // once for each key pressed however long it is held: the button is painted anew at each
    // press, round the five families back to its first look; a press of the mouse still changes
    // it once.
    void themeButtonTakesSpaceAndReturn() {
        QFETCH(int, theme);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, repeats);
        ShellWindow s(theme);
        QVERIFY(s.ready);
        s.f.w.show();
        s.f.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.f.w));
        auto* button = Widget<QToolButton>(&s.f.w, ShellButtonsNames::Theme);
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasFocus());
        const auto picture = [button] { return button->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        const auto mods = Qt::KeyboardModifiers(modifiers);
        int family = Themes::InfoOf(theme).Family;
        const QImage first = picture();
        QImage last = first;
        for (int press = 1; press <= Themes::FamilyCount; ++press) {
            QWidget* focus = QApplication::focusWidget();
            QCOMPARE(focus, static_cast<QWidget*>(button));
            QTest::keyPress(focus, Qt::Key(key), mods);
            // A key held down repeats its press, each with a release before it on X11.
            for (int r = 0; r < repeats; ++r) {
                QKeyEvent release(QEvent::KeyRelease, key, mods, text, true);
                QApplication::sendEvent(focus, &release);
                QKeyEvent again(QEvent::KeyPress, key, mods, text, true);
                QApplication::sendEvent(focus, &again);
            }
            QTest::keyRelease(focus, Qt::Key(key), mods);
            family = Themes::CycleFamily(family, Themes::Click::Gauche);
            QCOMPARE(button->text(), Themes::FamilyName(family));
            const QImage now = picture();
            QVERIFY2(now != last, qPrintable(QStringLiteral("appui %1 : rien ne change").arg(press)));
            last = now;
        }
        QVERIFY(button->hasFocus());
        QVERIFY(last == first);
        s.LeftClick(button);
        QCOMPARE(button->text(), Themes::FamilyName(Themes::CycleFamily(family, Themes::Click::Gauche)));
    }

    // The stored theme is in the program's palette, in the colours the board reads and in the
    // look of the other controls.
    void storedThemeAppliedAtStartUp() {
        struct Case {
            int index;
            uint32_t button;  // the face colour in force
            bool strongPressed, moderatePressed;
            uint32_t couleurTirage, coches;
            bool style1;
            const char* tabBorder;
        } cases[] = {{6, 0x586167, true, false, 0xFFFF80, 0x95FF95, true, "#00ffff"},
                     {3, 0x91A072, false, true, 0xFFFF00, 0x800000, false, "#5555ff"}};
        for (const Case& c : cases) {
            ShellWindow s(c.index);
            QVERIFY(s.ready);
            QCOMPARE(s.f.session.ThemeActif().ThemeIndex(), c.index);
            QCOMPARE(ColorsOf(QApplication::palette())[6], c.button);
            QCOMPARE(Widget<QToolButton>(&s.f.w, ShellButtonsNames::StrongTheme)->isChecked(), c.strongPressed);
            QCOMPARE(Widget<QToolButton>(&s.f.w, ShellButtonsNames::ModerateTheme)->isChecked(), c.moderatePressed);
            // A chosen number that is not drawn is marked in the theme's drawn-number colour.
            const BoardState& board = s.f.session.Board();
            QCOMPARE(board.CouleurTirage, c.couleurTirage);
            QCOMPARE(board.CouleurCochesSaisie, c.coches);
            NumberMask chosen;
            chosen.Set(5);
            s.f.w.Resultats()->PressNumbers(chosen);
            QCOMPARE(NumberButton(s.f.w.Resultats(), 5)->Look().Border, c.couleurTirage);
            // The report's style, the notebook's borders, the light window text of a strong theme.
            auto* analyses = s.f.w.findChild<AnalysesTab*>();
            QVERIFY(analyses);
            QCOMPARE(Widget<QRadioButton>(analyses, AnalysesTabNames::Style1Button)->isChecked(), c.style1);
            QVERIFY(s.f.w.Pages()->tabBar()->styleSheet().contains(QLatin1String(c.tabBorder)));
            QCOMPARE(QApplication::palette().color(QPalette::WindowText) == QColor(0xF0, 0xFB, 0xFF), c.strongPressed);
        }
        ShellWindow windows(0);
        QVERIFY(windows.ready);
        QVERIFY(!Widget<QToolButton>(&windows.f.w, ShellButtonsNames::ModerateTheme)->isEnabled() && !Widget<QToolButton>(&windows.f.w, ShellButtonsNames::StrongTheme)->isEnabled());
        QCOMPARE(Widget<QToolButton>(&windows.f.w, ShellButtonsNames::Theme)->text(), U("Système"));
    }

    // Cancel writes nothing and releases the button; OK writes the key and restarts the program's
    // own executable; a restart that cannot start is reported and the program stays open.
    void applyingAThemeWritesTheKeyAndRestarts() {
        {
            ShellWindow s(0);
            QVERIFY(s.ready);
            s.f.w.show();
            const QByteArray before = ReadAll(s.SettingsFile());
            s.RightClick(Widget<QToolButton>(&s.f.w, ShellButtonsNames::Theme));  // Océan
            s.f.dialogs.answers = {101};
            s.LeftClick(Widget<QToolButton>(&s.f.w, ShellButtonsNames::StrongTheme));
            QCOMPARE(s.f.dialogs.calls.back().instruction, U("Changez l'aspect du logiciel pour le thème Océan Fort..."));
            QVERIFY(!Widget<QToolButton>(&s.f.w, ShellButtonsNames::StrongTheme)->isChecked());
            QCOMPARE(ReadAll(s.SettingsFile()), before);
            QVERIFY(s.f.launcher.started.isEmpty());
        }
        struct Case {
            int family;        // right clicks from Windows
            bool strong;
            const char* key;
        } cases[] = {{1, false, "Theme=1"}, {3, true, "Theme=6"}, {4, false, "Theme=7"}};
        for (const Case& c : cases) {
            ShellWindow s(0);
            QVERIFY(s.ready);
            s.f.w.show();
            for (int i = 0; i < c.family; ++i) s.RightClick(Widget<QToolButton>(&s.f.w, ShellButtonsNames::Theme));
            s.LeftClick(c.strong ? Widget<QToolButton>(&s.f.w, ShellButtonsNames::StrongTheme) : Widget<QToolButton>(&s.f.w, ShellButtonsNames::ModerateTheme));
            QVERIFY(ReadAll(s.SettingsFile()).contains(c.key));
            QTRY_VERIFY(!s.f.w.isVisible());
            QCOMPARE(s.f.Count("quitnow"), 0);
            QCOMPARE(s.f.launcher.started, QStringList(QCoreApplication::applicationFilePath()));
            QCOMPARE(s.f.launcher.startedArguments.front(), QStringList(QStringLiteral("--redemarrage")));
        }
        {
            ShellWindow s(4);
            QVERIFY(s.ready);
            s.f.w.show();
            s.f.launcher.succeed = false;
            for (int i = 0; i < 3; ++i) s.RightClick(Widget<QToolButton>(&s.f.w, ShellButtonsNames::Theme));  // Windows
            s.LeftClick(Widget<QToolButton>(&s.f.w, ShellButtonsNames::ModerateTheme));                          // "Appliquer"
            QCOMPARE(s.f.dialogs.calls[0].instruction, U("Désactiver le thème actuel au profit des réglages du système..."));
            QVERIFY(s.f.dialogs.calls[0].content.contains(U("désactiver le thème Émeraude Fort.")));
            QVERIFY(ReadAll(s.SettingsFile()).contains("Theme=0"));
            QTRY_COMPARE(s.f.dialogs.calls.back().instruction, U("Le redémarrage de l'application a échoué."));
            QVERIFY(s.f.w.isVisible());
            QVERIFY(!s.f.session.RedemarrageDemande);
        }
    }

    // A cancelled question gives the contrast button back as it was before the click: released,
    // its caption painted as high and in the same colour, whatever the theme in force. Going
    // through the families, which presses and releases the buttons, keeps each caption's height.
    void contrastCaptionsKeepTheirHeight() {
        const struct {
            int theme;
            int rightClicks;  // on the family button before the click
            const char* button;
        } cases[] = {{0, 1, ShellButtonsNames::StrongTheme},
                     {0, 2, ShellButtonsNames::ModerateTheme},
                     {2, 0, ShellButtonsNames::ModerateTheme},
                     {5, 1, ShellButtonsNames::StrongTheme},
                     {8, 0, ShellButtonsNames::ModerateTheme}};
        for (const auto& c : cases) {
            const QString what = QStringLiteral("thème %1, %2").arg(c.theme).arg(QLatin1String(c.button));
            ShellWindow s(c.theme);
            QVERIFY2(s.ready, qPrintable(what));
            s.f.w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&s.f.w));
            for (int i = 0; i < c.rightClicks; ++i) s.RightClick(Widget<QToolButton>(&s.f.w, ShellButtonsNames::Theme));
            auto* b = Widget<QToolButton>(&s.f.w, c.button);
            QVERIFY2(b->isEnabled() && !b->isChecked(), qPrintable(what));
            const PaintedCaption before = CaptionOf(b);
            QVERIFY2(before.Height > 0, qPrintable(what));
            s.f.dialogs.answers = {DialogResult::Second};
            s.LeftClick(b);
            QCOMPARE(s.f.dialogs.calls.back().kind, QStringLiteral("okcancel"));
            QVERIFY2(!b->isChecked(), qPrintable(what));
            QApplication::processEvents();
            const PaintedCaption after = CaptionOf(b);
            QVERIFY2(after.Height == before.Height && after.Colour == before.Colour,
                     qPrintable(what + QStringLiteral(" : %1 px %2 avant, %3 px %4 après")
                                           .arg(before.Height)
                                           .arg(before.Colour.name())
                                           .arg(after.Height)
                                           .arg(after.Colour.name())));
        }
        ShellWindow s(2);
        QVERIFY(s.ready);
        s.f.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.f.w));
        QHash<QString, int> heights;  // by caption, as first painted
        for (int i = 0; i <= Themes::FamilyWindows; ++i) {
            for (const char* name : {ShellButtonsNames::ModerateTheme, ShellButtonsNames::StrongTheme}) {
                auto* b = Widget<QToolButton>(&s.f.w, name);
                if (!b->isEnabled()) continue;
                const int height = CaptionOf(b).Height;
                const int first = heights.value(b->text(), height);
                heights.insert(b->text(), first);
                QVERIFY2(height == first, qPrintable(QStringLiteral("%1 après %2 clics : %3 px, %4 px au départ")
                                                         .arg(b->text())
                                                         .arg(i)
                                                         .arg(height)
                                                         .arg(first)));
            }
            s.RightClick(Widget<QToolButton>(&s.f.w, ShellButtonsNames::Theme));
        }
    }

    // The active theme's own button stays pressed and explains how to change.
    void activeContrastButtonStaysPressed() {
        ShellWindow s(5);
        QVERIFY(s.ready);
        const QByteArray before = ReadAll(s.SettingsFile());
        QVERIFY(Widget<QToolButton>(&s.f.w, ShellButtonsNames::ModerateTheme)->isChecked());
        s.LeftClick(Widget<QToolButton>(&s.f.w, ShellButtonsNames::ModerateTheme));
        QVERIFY(Widget<QToolButton>(&s.f.w, ShellButtonsNames::ModerateTheme)->isChecked());
        QCOMPARE(s.f.dialogs.calls.back().kind, QStringLiteral("info"));
        QCOMPARE(s.f.dialogs.calls.back().instruction, U("Le thème Sable Modéré est le thème présentement actif..."));
        QCOMPARE(ReadAll(s.SettingsFile()), before);
    }

    // F1 twice within a second opens the help once; a second later it serves again. A help that
    // is missing or cannot open is told in one box, which says which file and why, and either
    // that the summary follows or, when the summary did not open either, which file and why.
    void helpKeyAndFallbacks() {
        ShellWindow s;
        QVERIFY(s.ready);
        const QString help = s.f.session.Dossiers().HelpFile();
        const QString summary = QDir(s.f.session.Dossiers().ExeFolder()).filePath(QStringLiteral("keno-resume.html"));
        const QString shipped = QStringLiteral(KENO_SOURCE_DIR "/resources/program/");
        auto place = [](const QString& from, const QString& to, bool present) {
            QFile::remove(to);
            return !present || QFile::copy(from, to);
        };
        QVERIFY(place(shipped + QStringLiteral("keno-aide.html"), help, true));
        emit Widget<QShortcut>(&s.f.w, ShellButtonsNames::HelpShortcut)->activated();
        s.f.clock.now = s.f.clock.now.addMSecs(999);
        emit Widget<QShortcut>(&s.f.w, ShellButtonsNames::HelpShortcut)->activated();
        QCOMPARE(s.f.launcher.opened, QStringList(help));
        s.f.clock.now = s.f.clock.now.addMSecs(1);
        emit Widget<QShortcut>(&s.f.w, ShellButtonsNames::HelpShortcut)->activated();
        QCOMPARE(s.f.launcher.opened, QStringList({help, help}));
        QCOMPARE(s.f.Count(QStringLiteral("info")), 0);

        const QString title = U("Keno Études - Aide");
        const QString helpFailed = U("Le fichier d'aide n'a pas pu être ouvert...");
        const QString neither = U("Ni l'aide ni le résumé du logiciel n'ont pu être ouverts...");
        const QString follows = U("\n\nUn résumé des points marquants du logiciel va maintenant vous être présenté.");
        const QString missing = U("Le fichier « %1 » est introuvable.");
        const QString noViewer = U("Le fichier « %1 » existe, mais aucun navigateur ni visionneuse n'a pu l'ouvrir.");
        struct Case {
            const char* what;
            bool helpThere, summaryThere;
            QStringList failing;  // documents the desktop does not open
            QStringList opened;
            std::vector<DialogMessage> messages;
        };
        const Case cases[] = {
            {"opens", true, true, {}, {help}, {}},
            {"no viewer for the help",
             true,
             true,
             {help},
             {help, summary},
             {{helpFailed, title, noViewer.arg(help) + follows}}},
            {"help missing", false, true, {}, {summary}, {{helpFailed, title, missing.arg(help) + follows}}},
            {"both missing",
             false,
             false,
             {},
             {},
             {{neither, title, missing.arg(help) + u'\n' + missing.arg(summary)}}},
            {"no viewer at all",
             true,
             true,
             {help, summary},
             {help, summary},
             {{neither, title, noViewer.arg(help) + u'\n' + noViewer.arg(summary)}}},
            {"summary missing",
             true,
             false,
             {help},
             {help},
             {{neither, title, noViewer.arg(help) + u'\n' + missing.arg(summary)}}},
        };
        for (const Case& c : cases) {
            QVERIFY(place(shipped + QStringLiteral("keno-aide.html"), help, c.helpThere));
            QVERIFY(place(shipped + QStringLiteral("keno-resume.html"), summary, c.summaryThere));
            s.f.launcher.failing = c.failing;
            s.f.launcher.opened.clear();
            s.f.dialogs.calls.clear();
            s.LeftClick(Widget<QPushButton>(&s.f.w, ShellButtonsNames::HelpButton));
            QVERIFY2(s.f.launcher.opened == c.opened, c.what);
            std::vector<DialogMessage> told;
            for (const auto& call : s.f.dialogs.calls) told.push_back({call.instruction, call.title, call.content});
            QVERIFY2(told == c.messages, c.what);
        }
    }

    // The help page shipped beside the program has one section per tab of the window, each
    // saying which files the tab reads and writes; the summary ships beside it.
    void helpPageCoversEveryTab() {
        ShellWindow s;
        QVERIFY(s.ready);
        QCOMPARE(QFileInfo(s.f.session.Dossiers().HelpFile()).fileName(), QStringLiteral("keno-aide.html"));
        const QString program = QStringLiteral(KENO_SOURCE_DIR "/resources/program/");
        const QString page = QString::fromUtf8(ReadAll(program + QStringLiteral("keno-aide.html")));
        QVERIFY(page.contains(QStringLiteral("lang=\"fr\"")));
        const QStringList sections = page.split(QStringLiteral("<h2 "));
        QTabWidget* pages = s.f.w.Pages();
        for (int i = 0; i < pages->count(); ++i) {
            const QString caption = pages->tabText(i).remove(u'&');
            QVERIFY2(i + 1 < sections.size() && sections[i + 1].contains(u'>' + caption + QStringLiteral("</h2>")),
                     qPrintable(QStringLiteral("pas de section pour l'onglet ") + caption));
            QVERIFY2(sections[i + 1].contains(QStringLiteral("Fichiers :")), qPrintable(caption));
        }
        QCOMPARE(sections.size() - 1, pages->count());
        QVERIFY(!ReadAll(program + QStringLiteral("keno-resume.html")).isEmpty());
        // What a reader sees: button names without their shortcut marks, and the files and
        // folders the program really uses.
        QTextDocument shown;
        shown.setHtml(page);
        const QString text = shown.toPlainText();
        QVERIFY2(!text.contains(u'&'), qPrintable(text.mid(text.indexOf(u'&') - 20, 40)));
        const QString dataFolder = QFileInfo(Folders::PerUserFolder(s.f.platform.FolderInputs())).fileName();
        for (const QString& name : {QFileInfo(s.SettingsFile()).fileName(), dataFolder, U("Grlbak.grl"),
                                    QFileInfo(s.f.session.Dossiers().GridsFolder()).fileName(),
                                    QFileInfo(s.f.session.Dossiers().SelectionsFolder()).fileName(),
                                    QFileInfo(s.f.session.Dossiers().ListsFolder()).fileName(),
                                    QFileInfo(s.f.session.Dossiers().SystemsFolder()).fileName(),
                                    QFileInfo(s.f.session.Dossiers().FiltersFolder()).fileName()})
            QVERIFY2(text.contains(name), qPrintable(name));
    }

    // Once started, the theme button shows the program's theme cursor at the screen's size and
    // every check list of the window the system hand: each control the window names
    // "RxCheckListBox...", so that a check list made later is checked without being listed here.
    void cursorsReachTheirWidgets() {
        ShellWindow s;
        QVERIFY(s.ready);
        const QCursor theme = Widget<QToolButton>(&s.f.w, ShellButtonsNames::Theme)->cursor();
        QCOMPARE(theme.shape(), Qt::BitmapCursor);
        const ScreenMeasures screen = s.f.platform.Screen();
        const int size = CustomCursorSize(CursorIndex::Theme, screen.ScreenWidth, screen.ScreenHeight);
        QCOMPARE(theme.pixmap().size(), QSize(size, size));
        QCOMPARE(theme.pixmap().toImage(), ProgramCursors::Get(CursorIndex::Theme).pixmap().toImage());
        QStringList lists;
        for (QWidget* w : s.f.w.findChildren<QWidget*>()) {
            if (w->window() != &s.f.w || !w->objectName().startsWith(QLatin1String("RxCheckListBox"))) continue;
            lists << w->objectName();
            QVERIFY2(w->cursor().shape() == Qt::PointingHandCursor, qPrintable(w->objectName()));
        }
        // Those of the board, of the Combinaisons, Bulletins and Systèmes tabs among them.
        for (const char* name :
             {ResultatsTabNames::MultiplierList, JokerPanelNames::StakeButtons[1], NumberSelectionPanelNames::CheckList,
              BulletinsTabNames::Soir, SystemesTabNames::SelectionGrid})
            QVERIFY2(lists.contains(QLatin1String(name)), name);
    }

    // A click in the selections' index field or in a printer offset selects the whole text, as
    // in the other spin edits.
    void clickSelectsTheWholeNumber() {
        ShellWindow s;
        QVERIFY(s.ready);
        s.f.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.f.w));
        auto* index = s.f.w.findChild<QLineEdit*>(QString::fromLatin1(SelectionsTabNames::ListIndexSpin));
        QVERIFY(index);
        auto* haut = Widget<QDoubleSpinBox>(s.f.w.Bulletins(), BulletinsTabNames::DecalageHaut);
        auto* gauche = Widget<QDoubleSpinBox>(s.f.w.Bulletins(), BulletinsTabNames::DecalageGauche);
        haut->setValue(12.5);
        gauche->setValue(-3);
        const QList<QLineEdit*> fields = {index, haut->findChild<QLineEdit*>(), gauche->findChild<QLineEdit*>()};
        for (QLineEdit* field : fields) {
            QTabWidget* pages = s.f.w.Pages();
            for (QWidget* w = field; w; w = w->parentWidget())
                if (pages->indexOf(w) >= 0) pages->setCurrentWidget(w);
            field->setVisible(true);  // the index field shows only with a selections list
            field->deselect();
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
            QVERIFY2(!field->text().isEmpty() && field->selectedText() == field->text(),
                     qPrintable(field->parentWidget()->objectName() + u' ' + field->objectName()));
        }
    }

    // The dialogs Qt supplies speak French: their standard buttons, the print dialog.
    void qtDialogsSpeakFrench() {
        QVERIFY(static_cast<KenoApplication*>(QCoreApplication::instance())->QtEnFrancais());
        QDialogButtonBox box(QDialogButtonBox::Open | QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Open)->text().remove(u'&'), U("Ouvrir"));
        QCOMPARE(box.button(QDialogButtonBox::Save)->text().remove(u'&'), U("Enregistrer"));
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(u'&'), U("Annuler"));
        QPrinter printer;
        QPrintDialog print(&printer);
        QCOMPARE(print.windowTitle(), U("Imprimer"));
    }

    // The F1 key of the window reaches the help.
    void f1KeyOfTheWindow() {
        ShellWindow s;
        QVERIFY(s.ready);
        QVERIFY(QFile::copy(QStringLiteral(KENO_SOURCE_DIR "/resources/program/keno-aide.html"),
                            s.f.session.Dossiers().HelpFile()));
        s.f.w.show();
        s.f.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.f.w));
        QTest::keyClick(&s.f.w, Qt::Key_F1);
        QCOMPARE(s.f.launcher.opened, QStringList(s.f.session.Dossiers().HelpFile()));
    }

    // "&À propos..." lays the box out at the window's scale once; shown again, it comes back where
    // it was; its credits scroll while it shows, also the second time.
    void aboutBoxLaidOutOnceAndRemembersItsPlace() {
        ShellWindow s;
        QVERIFY(s.ready);
        s.f.w.show();
        s.LeftClick(Widget<QPushButton>(&s.f.w, ShellButtonsNames::AboutButton));
        auto* box = s.f.w.findChild<TAboutBox*>();
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(box->windowTitle(), U("À propos de Keno Études"));
        QCOMPARE(box->ShowCount(), 1);
        const double a = 1.3 * s.f.session.Echelles().WindowHeight / 1396.0;
        QCOMPARE(box->PicturePanel()->width(), MulDivRound(170, RoundHalfUp(a * 100), 100));
        QCOMPARE(box->Icon()->width(), AboutIconSize(box->PicturePanel()->x()));
        QCOMPARE(box->ScrollTimer()->interval(), RoundHalfUp(75 / a));
        const int y0 = box->Credits()->y();
        QTRY_VERIFY(box->Credits()->y() < y0);
        const QSize laidOut = box->size();
        box->move(box->pos() + QPoint(40, 30));
        const QPoint moved = box->pos();
        box->accept();
        QVERIFY(!box->isVisible());
        s.LeftClick(Widget<QPushButton>(&s.f.w, ShellButtonsNames::AboutButton));
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(box->ShowCount(), 2);
        QCOMPARE(box->size(), laidOut);
        QCOMPARE(box->pos(), moved);
        QVERIFY(box->ScrollTimer()->isActive());
        box->accept();
    }

    // Delete leaves a guarded field's text as it is and the next other key gives the editing back;
    // a field read-only for its own reasons stays so.
    void deleteKeyGuard() {
        ShellWindow s;
        QVERIFY(s.ready);
        for (const char* name : {ResultatsTabNames::EditTirGlob, BulletinsTabNames::SlipNumberEdit,
                                 NumberSelectionPanelNames::RandomAbsoluteCountEdit, CombinaisonsTabNames::LowerBoundEdits[0], CombinaisonsTabNames::RankEdit}) {
            auto* edit = s.f.w.findChild<QLineEdit*>(QLatin1String(name));
            QVERIFY2(edit, name);
            const QSignalBlocker quiet(edit);
            edit->setReadOnly(false);
            edit->setText(QStringLiteral("12"));
            edit->setCursorPosition(0);
            QTest::keyClick(edit, Qt::Key_Delete);
            QCOMPARE(edit->text(), QStringLiteral("12"));
            QVERIFY2(edit->isReadOnly(), name);
            QTest::keyClick(edit, Qt::Key_End);
            QVERIFY2(!edit->isReadOnly(), name);

            edit->setReadOnly(true);
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClick(edit, Qt::Key_End);
            QVERIFY2(edit->isReadOnly(), name);
            edit->setReadOnly(false);
        }
    }

    // The five slip positions show copies of the one background picture, drawn with the stakes.
    void bulletinsBackgroundCopied() {
        ShellWindow s;
        QVERIFY(s.ready);
        const QImage blank = BlankSlipPicture(s.f.session.Parametres().StakeTable);
        for (int k = 0; k < 5; ++k) QCOMPARE(s.f.w.Bulletins()->SlipImage(k), blank);
    }

    // Each field of the window's list opens the program's menu, the masked ones none; a field of a
    // dialog that bears the same name keeps Qt's own.
    void everyListedFieldOpensTheProgramMenu() {
        MainWindowFixture f;
        QVERIFY(f.CreateAndShow());
        QStringList fields = {JokerPanelNames::OtherCountEdit,
                              GrillesPanelNames::GrilleNumberEdit,
                              ResultatsTabNames::EditTirGlob,
                              GrillesPanelNames::RandomGridCountEdit,
                              BoardHistoryLabelsNames::EditHisto,
                              ResultatsTabNames::EditCL,
                              NumerosTabNames::Lower,
                              NumerosTabNames::Upper,
                              CombinaisonsTabNames::RankEdit,
                              NumberSelectionPanelNames::RandomAbsoluteCountEdit,
                              NumberSelectionPanelNames::RandomSecondaryCountEdit,
                              BufferListsPanelNames::SubListNumbers[0],
                              BufferListsPanelNames::SubListNumbers[1],
                              BufferListsPanelNames::SubListNumbers[2],
                              BufferListsPanelNames::PartSizeEdit,
                              SelectionsTabNames::ListIndexSpin,
                              AnalysesTabNames::LowerDrawEdit,
                              AnalysesTabNames::UpperDrawEdit,
                              GraphesTabNames::UpperDrawEdit,
                              GraphesTabNames::LowerDrawEdit,
                              PointagePageNames::NumberPageEdit,
                              PointagePageNames::DrawCountEdit,
                              PointagePageNames::UpperDrawEdit,
                              PointagePageNames::RangeEdit,
                              HistoriquesTabNames::Table,
                              HistoriquesTabNames::GapToListEdit,
                              HistoriquesTabNames::FocusDrawEdit,
                              BulletinsTabNames::SlipNumberEdit,
                              BulletinsTabNames::DecalageHaut,
                              BulletinsTabNames::DecalageGauche,
                              SystemesTabNames::ShownGridEdit};
        for (const char* edit : CombinaisonsTabNames::LowerBoundEdits) fields << QLatin1String(edit);
        for (const char* edit : CombinaisonsTabNames::UpperBoundEdits) fields << QLatin1String(edit);
        struct Case {
            QString name;
            MenuShown expected;
        };
        std::vector<Case> cases;
        for (const QString& name : fields) cases.push_back({name, MenuShown::Programme});
        // The JOKER+ fields of the board and of its entry are masked: neither item, no menu.
        for (const char* masked : {ResultatsTabNames::JokerEdit, JokerPanelNames::JokerNumberEdit})
            cases.push_back({QString::fromLatin1(masked), MenuShown::Aucun});
        EditContextMenu* menu = f.w.EditMenu();
        QStringList wrong;
        for (const Case& c : cases) {
            int own = 0;
            for (QWidget* w : f.w.findChildren<QWidget*>(c.name)) {
                const MenuShown got = RightClickMenu(w, *menu);
                if (w->window() == &f.w) {
                    ++own;
                    if (got != c.expected) wrong << QStringLiteral("%1 : %2").arg(c.name, QLatin1String(Name(got)));
                } else if (got != MenuShown::Autre) {
                    wrong << QStringLiteral("%1 de « %2 » : %3").arg(c.name, w->window()->objectName(), QLatin1String(Name(got)));
                }
            }
            if (own != 1) wrong << QStringLiteral("%1 : %2 champs").arg(c.name).arg(own);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // Copy needs a selection, paste waits for the first copy, a masked field offers neither.
    void contextMenuRulesPerKindOfField() {
        ShellWindow s;
        QVERIFY(s.ready);
        EditContextMenu* menu = s.f.w.EditMenu();
        QLineEdit* edit = Widget<QLineEdit>(s.f.w.Resultats(), ResultatsTabNames::EditTirGlob);
        QCOMPARE(edit->contextMenuPolicy(), Qt::CustomContextMenu);
        edit->setText(QStringLiteral("42"));
        edit->deselect();
        menu->Prepare(edit);
        QVERIFY(menu->CopyAction()->isVisible() && !menu->CopyAction()->isEnabled());
        QVERIFY(menu->PasteAction()->isVisible() && !menu->PasteAction()->isEnabled());
        edit->selectAll();
        menu->Prepare(edit);
        QVERIFY(menu->CopyAction()->isEnabled());
        menu->CopyAction()->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("42"));
        QVERIFY(menu->PasteAction()->isEnabled());

        QWidget* mask = Widget<QWidget>(s.f.w.Resultats(), ResultatsTabNames::JokerEdit);
        menu->Prepare(mask);
        QVERIFY(!menu->CopyAction()->isVisible() && !menu->PasteAction()->isVisible());

        auto* spin = s.f.w.findChild<QSpinBox*>(QString::fromLatin1(JokerPanelNames::OtherCountEdit));
        QVERIFY(spin);
        QCOMPARE(EditContextMenu::KindOf(spin), FieldKind::SpinEdit);
        menu->Prepare(spin);
        QVERIFY(menu->CopyAction()->isVisible() && menu->PasteAction()->isVisible() && menu->PasteAction()->isEnabled());
        spin->setValue(0);
        spin->findChild<QLineEdit*>()->selectAll();
        menu->PasteAction()->trigger();
        QCOMPARE(spin->findChild<QLineEdit*>()->text(), QStringLiteral("42"));
    }
};

int main(int argc, char** argv) {
    KenoApplication app(argc, argv);
    TestShellServices t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_shell_services.moc"
