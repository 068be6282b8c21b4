#include "app/ShellButtons.h"

#include "app/FieldLists.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "app/TAboutBox.h"
#include "draws/ResultatsTab.h"
#include "session/Session.h"
#include "widgets/Colors.h"
#include "widgets/EditContextMenu.h"
#include "widgets/Hints.h"
#include "widgets/KeyFilters.h"
#include "widgets/ProgramCursors.h"
#include "app/CursorSizes.h"

#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace {

QString Text(const char* text) { return QString::fromUtf8(text); }

QString ButtonStyle(uint32_t font, uint32_t border, uint32_t from, uint32_t to) {
    return QStringLiteral("QToolButton { color: %1; border: 1px solid %2; background: qlineargradient(x1:0, y1:0, "
                          "x2:0, y2:1, stop:0 %3, stop:1 %4); }")
        .arg(FromBgr(font).name(), FromBgr(border).name(), FromBgr(from).name(), FromBgr(to).name());
}

}  // namespace

ShellButtons::ShellButtons(ResultatsBoard& board, Session& session, Services& services, QWidget* mainWindow)
    : QObject(board.Surface()),
      m_board(board),
      m_session(session),
      m_services(services),
      m_mainWindow(mainWindow),
      m_helpKey(AppTexts::HelpRearmMs) {
    setObjectName(QStringLiteral("ShellButtons"));
    QWidget* surface = board.Surface();
    // Design units of the board, along its bottom edge.
    m_theme = new QToolButton(surface);
    m_theme->setObjectName(QStringLiteral("Theme"));
    m_theme->setGeometry(316, 500, 90, 25);
    m_theme->installEventFilter(this);
    ProgramCursors::Attach(m_theme, CursorIndex::Theme);
    m_speed1 = new QToolButton(surface);
    m_speed1->setObjectName(QStringLiteral("SpeedButton1"));
    m_speed1->setGeometry(410, 500, 70, 25);
    m_speed2 = new QToolButton(surface);
    m_speed2->setObjectName(QStringLiteral("SpeedButton2"));
    m_speed2->setText(QStringLiteral("Fort"));
    m_speed2->setGeometry(484, 500, 50, 25);
    for (QToolButton* b : {m_speed1, m_speed2}) b->setCheckable(true);
    connect(m_speed1, &QToolButton::clicked, this, [this] { SpeedButtonClick(Themes::Contrast::Modere); });
    connect(m_speed2, &QToolButton::clicked, this, [this] { SpeedButtonClick(Themes::Contrast::Fort); });

    m_aide = new QPushButton(QStringLiteral("&Aide"), surface);
    m_aide->setObjectName(QStringLiteral("ButtonAide"));
    m_aide->setGeometry(542, 500, 64, 25);
    SetHint(m_aide, QStringLiteral("Aide de l'application (raccourci par la touche F1)"));
    connect(m_aide, &QPushButton::clicked, this, &ShellButtons::ButtonAideClick);
    m_apropos = new QPushButton(QStringLiteral("&À propos..."), surface);
    m_apropos->setObjectName(QStringLiteral("ButtonApropos"));
    m_apropos->setGeometry(610, 500, 84, 25);
    SetHint(m_apropos, QStringLiteral("Informations sur le logiciel"));
    connect(m_apropos, &QPushButton::clicked, this, &ShellButtons::ButtonAproposClick);

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), mainWindow);
    f1->setObjectName(QStringLiteral("RaccourciF1"));
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &ShellButtons::FormShortCutF1);
    connect(&m_session, &Session::BoardModeChanged, this, &ShellButtons::BoardModeChanged);

    // The edit fields that share the copy and paste menu; the board's JOKER+ display is a masked field.
    m_menu = new EditContextMenu(this);
    m_menu->AttachNamed(mainWindow, EditMenuFieldNames());
    if (auto* mask = mainWindow->findChild<QWidget*>(QStringLiteral("MaskEdit2"))) m_menu->Attach(mask, FieldKind::MaskEdit);

    // Delete leaves these fields' text as it is.
    auto* deleteGuard = new DeleteKeyGuard(this);
    deleteGuard->AttachNamed(mainWindow, DeleteGuardedFieldNames());
    ShowTheme();
}

// Grid entry and the gains consultation take the board's room.
void ShellButtons::BoardModeChanged(BoardMode mode) {
    for (QWidget* w : std::initializer_list<QWidget*>{m_theme, m_speed1, m_speed2, m_aide, m_apropos})
        w->setVisible(mode != BoardMode::SaisieGrilles && mode != BoardMode::Gains);
}

void ShellButtons::ShowTheme() {
    m_family = m_session.ThemeActif().Family();
    Restyle();
}

QToolButton* ShellButtons::SpeedButton(Themes::Contrast c) const {
    return c == Themes::Contrast::Fort ? m_speed2 : m_speed1;
}

// Caption, pressed contrast and hints follow the family shown and the theme in force.
void ShellButtons::Restyle() {
    const ::Theme& active = m_session.ThemeActif();
    m_theme->setText(Themes::FamilyName(m_family));
    const Themes::ButtonHints hints = Themes::HintsFor(m_family, active.ThemeIndex());
    SetHint(m_theme, hints.Theme);
    SetHint(m_speed1, hints.Modere);
    SetHint(m_speed2, hints.Fort);
    if (m_family == Themes::FamilyWindows) {
        m_theme->setStyleSheet(QString());
        m_speed1->setText(active.IsWindows() ? QStringLiteral("Modéré") : QStringLiteral("Appliquer"));
        m_speed1->setChecked(false);
        m_speed2->setChecked(false);
        m_speed1->setEnabled(!active.IsWindows());
        m_speed2->setEnabled(false);
    } else {
        const ::Theme shown(Themes::ThemeKeyValue(m_family, Themes::Contrast::Modere));
        const Themes::ColorSet& m = shown.Moderate();
        const Themes::ColorSet& f = shown.Strong();
        m_theme->setStyleSheet(active.IsStrong() ? ButtonStyle(m[0], m[0], f[1], f[4])
                                                 : ButtonStyle(m[1], f[7], m[11], m[0]));
        m_speed1->setText(QStringLiteral("Modéré"));
        for (Themes::Contrast c : {Themes::Contrast::Modere, Themes::Contrast::Fort}) {
            QToolButton* b = SpeedButton(c);
            b->setEnabled(true);
            b->setChecked(!active.IsWindows() && active.Family() == m_family && active.Contraste() == c);
        }
    }
    for (QToolButton* b : {m_speed1, m_speed2})
        b->setStyleSheet(b->isChecked() ? QStringLiteral("QToolButton { color: white; }") : QString());
}

void ShellButtons::ThemeMouseDown(Themes::Click click) {
    m_family = Themes::CycleFamily(m_family, click);
    Restyle();
}

bool ShellButtons::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_theme && event->type() == QEvent::MouseButtonPress) {
        const auto* e = static_cast<QMouseEvent*>(event);
        ThemeMouseDown(e->button() == Qt::RightButton  ? Themes::Click::Droit
                       : e->button() == Qt::LeftButton ? Themes::Click::Gauche
                                                       : Themes::Click::Autre);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ShellButtons::SpeedButtonClick(Themes::Contrast contrast) {
    QToolButton* b = SpeedButton(contrast);
    const QString title = Text(AppTexts::ThemeTitle);
    const ::Theme& active = m_session.ThemeActif();
    if (!b->isChecked()) {
        // The active theme's own button: it stays pressed.
        b->setChecked(true);
        const DialogMessage notice = Themes::ActiveThemeNotice(m_family, contrast, title);
        m_services.Dialogs->ShowInfoDialog(notice.Instruction, notice.Title, notice.Content);
        return;
    }
    b->setStyleSheet(QStringLiteral("QToolButton { color: white; }"));
    const DialogMessage q = Themes::ApplyQuestion(m_family, contrast, active.ThemeIndex(), title);
    if (m_services.Dialogs->AskOkCancel(q.Instruction, q.Title, q.Content) != DialogResult::Premier) {
        b->setChecked(false);
        b->setStyleSheet(QString());
        return;
    }
    QString error;
    if (!Settings::WriteTheme(m_session.Dossiers().SettingsFile(), Themes::ThemeKeyValue(m_family, contrast), &error)) {
        b->setChecked(false);
        b->setStyleSheet(QString());
        m_services.Dialogs->ShowInfoDialog(Text(AppTexts::ThemeNotWritten), title, error);
        return;
    }
    m_session.RedemarrageDemande = true;
    emit RestartRequested();
}

void ShellButtons::ButtonAideClick() {
    if (m_services.Lanceur->OpenDocument(m_session.Dossiers().HelpFile())) return;
    m_services.Dialogs->ShowInfoDialog(Text(AppTexts::HelpSoon), Text(AppTexts::HelpTitle), Text(AppTexts::HelpSoonContent));
    const QString summary = QDir(m_session.Dossiers().ExeFolder()).filePath(Text(AppTexts::SummaryFile));
    if (!m_services.Lanceur->OpenDocument(summary))
        m_services.Dialogs->ShowInfoDialog(Text(AppTexts::SummaryFailed), Text(AppTexts::HelpTitle), QString());
}

void ShellButtons::FormShortCutF1() {
    if (m_helpKey.Accept(m_services.Horloge->NowUtc())) ButtonAideClick();
}

void ShellButtons::ButtonAproposClick() {
    auto* box = m_mainWindow->findChild<TAboutBox*>();
    if (!box)
        box = new TAboutBox(m_mainWindow, m_session.Echelles().WindowHeight,
                            m_services.Plateforme->Screen().PixelsPerInch);
    box->open();
}
