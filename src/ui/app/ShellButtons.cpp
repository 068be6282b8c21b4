/*
 * Places the buttons along the bottom of the results board and handles them. A family button
 * cycles through theme families to preview them. Two checkable contrast buttons apply the shown
 * family after confirmation: they write it to the settings and ask for a restart. There are also
 * help and about buttons, and an F1 shortcut whose repeats are held off by m_helpKey. Restyle is
 * the single step that recomputes captions, hints, style sheets and pressed states from the
 * browsed family m_family and the session's active theme. The buttons hide while the board is in
 * grid entry or gains mode.
 */
#include "app/ShellButtons.h"
#include "app/ShellButtonsNames.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "draws/Contrast.h"
#include "app/TAboutBox.h"
#include "draws/ResultatsTab.h"
#include "session/Session.h"
#include "widgets/Colors.h"
#include "widgets/FocusRectangle.h"
#include "widgets/Hints.h"
#include "widgets/ProgramCursors.h"
#include "app/CursorSizes.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

QString Text(const char* text) { return QString::fromUtf8(text); }

// Colours arrive as BGR values and go through FromBgr. The face is a vertical gradient from `from`
// at the top to `to` at the bottom, inside a 1px border.
QString ButtonStyle(uint32_t font, uint32_t border, uint32_t from, uint32_t to) {
    return QStringLiteral("QToolButton { color: %1; border: 1px solid %2; background: qlineargradient(x1:0, y1:0, "
                          "x2:0, y2:1, stop:0 %3, stop:1 %4); }")
        .arg(FromBgr(font).name(), FromBgr(border).name(), FromBgr(from).name(), FromBgr(to).name());
}

// The caption of a pressed contrast button: white, or the nearest shade of it that reads on the
// face the button's style paints pressed in the given face colour.
QColor PressedCaption(const QToolButton* b, uint32_t face) {
    // The pressed look is painted off screen, in the given face colour, so the caption can be
    // matched to what the style actually draws rather than to the bare face colour.
    QStyleOptionToolButton o;
    o.initFrom(b);
    o.palette.setColor(QPalette::Button, FromBgr(face));
    // Hover is cleared so that the sampled face is the pressed one, not one lit for the mouse.
    o.state = (o.state & ~QStyle::State_MouseOver) | QStyle::State_On | QStyle::State_Raised;
    o.subControls = QStyle::SC_ToolButton;
    o.toolButtonStyle = Qt::ToolButtonTextOnly;
    QImage painted(b->size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    {
        QPainter painter(&painted);
        b->style()->drawComplexControl(QStyle::CC_ToolButton, &o, &painter, b);
    }
    // The face under the caption, inside the frame.
    std::vector<uint32_t> grounds;
    // A 3-pixel margin keeps the frame out of the sample. Only fully opaque pixels count, and each
    // distinct colour is kept once, so a gradient face yields several grounds.
    for (int y = 3; y < painted.height() - 3; ++y)
        for (int x = 3; x < painted.width() - 3; ++x) {
            const QRgb c = painted.pixel(x, y);
            if (qAlpha(c) < 255) continue;
            const uint32_t bgr = ToBgr(QColor(c));
            if (std::find(grounds.begin(), grounds.end(), bgr) == grounds.end()) grounds.push_back(bgr);
        }
    // With no opaque pixel inside the margin, for example on a button under 7 pixels across, the
    // given face colour stands in as the only ground.
    if (grounds.empty()) grounds.push_back(face);
    return FromBgr(ReadableFontOn(0xFFFFFF, grounds));
}

// A pressed contrast button's caption takes the colour given, a released one the palette's
// button text. Through the palette: a style sheet taken away again would leave the button with
// the application's font instead of the board's.
void SetCaptionColour(QToolButton* b, const std::optional<QColor>& pressed) {
    // An unpressed button gets a default-constructed palette, which drops the caption override.
    if (!pressed) {
        b->setPalette(QPalette());
        return;
    }
    QPalette p = b->palette();
    // Both the Active and Inactive groups are set, so the caption keeps its colour while the
    // window is not focused. The Disabled group is left unchanged.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) p.setColor(g, QPalette::ButtonText, *pressed);
    b->setPalette(p);
}

}  // namespace

// Parented to the board's surface, so this object is deleted along with the buttons it places.
ShellButtons::ShellButtons(ResultatsBoard& board, Session& session, Services& services, QWidget* mainWindow)
    : QObject(board.Surface()),
      m_board(board),
      m_session(session),
      m_services(services),
      m_mainWindow(mainWindow),
      m_helpKey(AppTexts::HelpRearmMs) {
    setObjectName(QLatin1String(ShellButtonsNames::ShellButtons));
    QWidget* surface = board.Surface();
    // Design units of the board, along its bottom edge.
    // Style-sheeted in a theme: it frames its focus itself.
    m_theme = new FocusFramedToolButton(surface);
    m_theme->setObjectName(QLatin1String(ShellButtonsNames::Theme));
    // Each button sits 4 units to the right of the previous one (316+90=406, then 410), except for
    // 8 units before help (484+50=534, then 542).
    m_theme->setGeometry(316, 493, 90, 25);
    // The filter takes the theme button's presses for itself, so they cycle the family instead of
    // clicking the button.
    m_theme->installEventFilter(this);
    ProgramCursors::Attach(m_theme, CursorIndex::Theme);
    m_moderateTheme = new QToolButton(surface);
    m_moderateTheme->setObjectName(QLatin1String(ShellButtonsNames::ModerateTheme));
    m_moderateTheme->setGeometry(410, 493, 70, 25);
    m_strongTheme = new QToolButton(surface);
    m_strongTheme->setObjectName(QLatin1String(ShellButtonsNames::StrongTheme));
    m_strongTheme->setText(QStringLiteral("Fort"));
    m_strongTheme->setGeometry(484, 493, 50, 25);
    // clicked toggles the checked state before ThemeButtonClick runs; that method reads the
    // toggled state.
    for (QToolButton* b : {m_moderateTheme, m_strongTheme}) b->setCheckable(true);
    connect(m_moderateTheme, &QToolButton::clicked, this, [this] { ThemeButtonClick(Themes::Contrast::Modere); });
    connect(m_strongTheme, &QToolButton::clicked, this, [this] { ThemeButtonClick(Themes::Contrast::Fort); });

    m_helpButton = new QPushButton(QStringLiteral("&Aide"), surface);
    m_helpButton->setObjectName(QLatin1String(ShellButtonsNames::HelpButton));
    m_helpButton->setGeometry(542, 493, 64, 25);
    SetHint(m_helpButton, QStringLiteral("Aide de l'application (raccourci par la touche F1)"));
    connect(m_helpButton, &QPushButton::clicked, this, &ShellButtons::HelpClick);
    m_aboutButton = new QPushButton(QStringLiteral("&À propos..."), surface);
    m_aboutButton->setObjectName(QLatin1String(ShellButtonsNames::AboutButton));
    m_aboutButton->setGeometry(610, 493, 84, 25);
    SetHint(m_aboutButton, QStringLiteral("Informations sur le logiciel"));
    connect(m_aboutButton, &QPushButton::clicked, this, &ShellButtons::AboutClick);

    // Window context: F1 works from whichever widget of the main window has focus.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), mainWindow);
    f1->setObjectName(QLatin1String(ShellButtonsNames::HelpShortcut));
    f1->setContext(Qt::WindowShortcut);
    // Goes through HelpKeyPressed rather than HelpClick, so presses within the rearm delay are
    // dropped.
    connect(f1, &QShortcut::activated, this, &ShellButtons::HelpKeyPressed);
    connect(&m_session, &Session::BoardModeChanged, this, &ShellButtons::BoardModeChanged);

    // Called last because Restyle touches every button created above.
    ShowTheme();
}

// Grid entry and the gains consultation take the board's room.
void ShellButtons::BoardModeChanged(BoardMode mode) {
    // The list's type is spelled out because its pointers are of three different types.
    for (QWidget* w : std::initializer_list<QWidget*>{m_theme, m_moderateTheme, m_strongTheme, m_helpButton, m_aboutButton})
        w->setVisible(mode != BoardMode::SaisieGrilles && mode != BoardMode::Gains);
}

void ShellButtons::ShowTheme() {
    // Browsing restarts from the active theme's family, discarding any family cycled to earlier.
    m_family = m_session.ThemeActif().Family();
    Restyle();
}

// Any contrast other than Fort maps to the moderate button.
QToolButton* ShellButtons::ThemeButton(Themes::Contrast c) const {
    return c == Themes::Contrast::Fort ? m_strongTheme : m_moderateTheme;
}

// Caption, pressed contrast and hints follow the family shown and the theme in force.
void ShellButtons::Restyle() {
    const ::Theme& active = m_session.ThemeActif();
    m_theme->setText(Themes::FamilyName(m_family));
    const Themes::ButtonHints hints = Themes::HintsFor(m_family, active.ThemeIndex());
    SetHint(m_theme, hints.Theme);
    SetHint(m_moderateTheme, hints.Modere);
    SetHint(m_strongTheme, hints.Fort);
    // For the Windows family, the moderate button reads "Appliquer" and is enabled only while
    // another theme is active. The strong button stays disabled, and neither is pressed.
    if (m_family == Themes::FamilyWindows) {
        m_theme->setStyleSheet(QString());
        m_moderateTheme->setText(active.IsWindows() ? QStringLiteral("Modéré") : QStringLiteral("Appliquer"));
        m_moderateTheme->setChecked(false);
        m_strongTheme->setChecked(false);
        m_moderateTheme->setEnabled(!active.IsWindows());
        m_strongTheme->setEnabled(false);
    } else {
        // The shown family's colours come from its moderate key. The theme button takes different
        // slots of those sets depending on whether the active theme is strong.
        const ::Theme shown(Themes::ThemeKeyValue(m_family, Themes::Contrast::Modere));
        const Themes::ColorSet& m = shown.Moderate();
        const Themes::ColorSet& f = shown.Strong();
        m_theme->setStyleSheet(active.IsStrong() ? ButtonStyle(m[0], m[0], f[1], f[4])
                                                 : ButtonStyle(m[1], f[7], m[11], m[0]));
        m_moderateTheme->setText(QStringLiteral("Modéré"));
        for (Themes::Contrast c : {Themes::Contrast::Modere, Themes::Contrast::Fort}) {
            QToolButton* b = ThemeButton(c);
            b->setEnabled(true);
            // Pressed only when the active theme belongs to the shown family and has this
            // contrast, so browsing another family leaves both buttons up.
            b->setChecked(!active.IsWindows() && active.Family() == m_family && active.Contraste() == c);
        }
    }
    // Only the active theme's own button is pressed: its face is that theme's.
    for (QToolButton* b : {m_moderateTheme, m_strongTheme})
        SetCaptionColour(b, b->isChecked() ? std::optional(PressedCaption(b, active.InForce()[6])) : std::nullopt);
}

// Only a preview: nothing is written until a contrast button is clicked.
void ShellButtons::ThemeMouseDown(Themes::Click click) {
    m_family = Themes::CycleFamily(m_family, click);
    Restyle();
}

bool ShellButtons::eventFilter(QObject* watched, QEvent* event) {
    // Every mouse button is consumed, so the button never takes a pressed or clicked state.
    // Buttons other than left and right count as Autre.
    if (watched == m_theme && event->type() == QEvent::MouseButtonPress) {
        const auto* e = static_cast<QMouseEvent*>(event);
        ThemeMouseDown(e->button() == Qt::RightButton  ? Themes::Click::Droit
                       : e->button() == Qt::LeftButton ? Themes::Click::Gauche
                                                       : Themes::Click::Autre);
        return true;
    }
    if (watched == m_theme && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool press = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad flag is ignored so that keypad Enter counts. With any other modifier, the key
        // falls through to the button.
        if (press && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // The keys press the button as the mouse's left button does, once however long held.
            if (!key->isAutoRepeat()) ThemeMouseDown(Themes::Click::Gauche);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ShellButtons::ThemeButtonClick(Themes::Contrast contrast) {
    QToolButton* b = ThemeButton(contrast);
    const QString title = Text(AppTexts::ThemeTitle);
    const ::Theme& active = m_session.ThemeActif();
    // Unchecked after the click means it was pressed before, so this is the active theme's own
    // button, and it is pressed again.
    if (!b->isChecked()) {
        // The active theme's own button: it stays pressed.
        b->setChecked(true);
        const DialogMessage notice = Themes::ActiveThemeNotice(m_family, contrast, title);
        m_services.Dialogs->ShowInfoDialog(notice.Instruction, notice.Title, notice.Content);
        return;
    }
    // The newly pressed button's caption is matched to its current face while the question is up.
    SetCaptionColour(b, PressedCaption(b, ToBgr(b->palette().color(QPalette::Button))));
    const DialogMessage q = Themes::ApplyQuestion(m_family, contrast, active.ThemeIndex(), title);
    // Any answer other than Premier, including a dismissal, lets the button up again.
    if (m_services.Dialogs->AskOkCancel(q.Instruction, q.Title, q.Content) != DialogResult::Premier) {
        b->setChecked(false);
        SetCaptionColour(b, std::nullopt);
        return;
    }
    QString error;
    // If the write fails, the button is released and the error text from WriteTheme is shown.
    if (!Settings::WriteTheme(m_session.Dossiers().SettingsFile(), Themes::ThemeKeyValue(m_family, contrast), &error)) {
        b->setChecked(false);
        SetCaptionColour(b, std::nullopt);
        m_services.Dialogs->ShowInfoDialog(Text(AppTexts::ThemeNotWritten), title, error);
        return;
    }
    // The flag is set before the signal so that receivers already see it. The new theme takes
    // effect only on restart.
    m_session.RedemarrageDemande = true;
    emit RestartRequested();
}

namespace {
// Opens a page of the help; why it failed otherwise. A desktop launcher may report success for a
// file that is not there, so the file is looked for first.
std::optional<HelpFailure> OpenHelpPage(Launcher& launcher, const QString& path) {
    // A directory also fails this check and counts as missing.
    if (!QFileInfo(path).isFile()) return HelpFailure::Missing;
    if (!launcher.OpenDocument(path)) return HelpFailure::NotOpened;
    return std::nullopt;
}

void Show(DialogService& dialogs, const DialogMessage& m) { dialogs.ShowInfoDialog(m.Instruction, m.Title, m.Content); }
}  // namespace

// The summary is tried before anything is said, so that one box tells whether it follows.
void ShellButtons::HelpClick() {
    // On success nothing is shown. On failure, the summary in the executable's folder is tried,
    // and one message reports both outcomes.
    const QString help = m_session.Dossiers().HelpFile();
    const std::optional<HelpFailure> helpFailed = OpenHelpPage(*m_services.Lanceur, help);
    if (!helpFailed) return;
    const QString summary = QDir(m_session.Dossiers().ExeFolder()).filePath(Text(AppTexts::SummaryFile));
    const std::optional<HelpFailure> summaryFailed = OpenHelpPage(*m_services.Lanceur, summary);
    Show(*m_services.Dialogs, HelpFallbackMessage(help, *helpFailed, summary, summaryFailed));
}

void ShellButtons::HelpKeyPressed() {
    // The time from Horloge decides whether the key is rearmed.
    if (m_helpKey.Accept(m_services.Horloge->NowUtc())) HelpClick();
}

void ShellButtons::AboutClick() {
    // Built on first use, parented to the main window, and kept, so later clicks show the same
    // box.
    if (!m_aboutBox)
        m_aboutBox = new TAboutBox(m_mainWindow, m_session.Echelles().WindowHeight,
                                   m_services.Plateforme->Screen().PixelsPerInch);
    // open() shows the box window-modal and returns at once.
    m_aboutBox->open();
}
