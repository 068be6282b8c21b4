#include "app/QtDialogService.h"
#include "app/TaskDialogNames.h"

#include "app/FormBases.h"
#include "app/FrenchTypography.h"
#include "app/WindowPlacement.h"

#include <QCommandLinkButton>
#include <QFontInfo>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TaskDialog::TaskDialog(const Setup& setup, QWidget* parent) : QDialog(parent), m_allowCancel(setup.AllowCancel) {
    setObjectName(QLatin1String(TaskDialogNames::TaskDialog));
    setWindowTitle(setup.Title);
    setModal(true);
    if (setup.FontPointSize > 0) {
        QFont f = font();
        f.setPointSize(setup.FontPointSize);
        setFont(f);
    }
    if (setup.MinimumWidth > 0) setMinimumWidth(setup.MinimumWidth);
    if (!m_allowCancel) setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    // The texts wrap: their signs stay with their words.
    auto* instruction = new QLabel(WithNoBreakSpaces(setup.Instruction), this);
    instruction->setObjectName(QLatin1String(TaskDialogNames::Instruction));
    QFont f = instruction->font();
    f.setPointSizeF(f.pointSizeF() * 1.25);
    f.setBold(true);
    instruction->setFont(f);
    instruction->setWordWrap(true);
    layout->addWidget(instruction);
    if (!setup.Content.isEmpty()) {
        auto* content = new QLabel(WithNoBreakSpaces(setup.Content), this);
        content->setObjectName(QLatin1String(TaskDialogNames::Content));
        content->setWordWrap(true);
        layout->addWidget(content);
    }

    QBoxLayout* buttons = setup.CommandLinks ? static_cast<QBoxLayout*>(new QVBoxLayout)
                                             : static_cast<QBoxLayout*>(new QHBoxLayout);
    if (!setup.CommandLinks) buttons->addStretch();
    for (int i = 0; i < setup.Buttons.size(); ++i) {
        QPushButton* b = setup.CommandLinks ? new QCommandLinkButton(setup.Buttons[i], this)
                                            : new QPushButton(setup.Buttons[i], this);
        b->setObjectName(TaskDialogNames::Button(DialogResult::Premier + i));
        b->setAutoDefault(false);
        const int result = DialogResult::Premier + i;
        connect(b, &QPushButton::clicked, this, [this, result] {
            m_result = result;
            done(result);
        });
        if (i == setup.DefaultButton) {
            b->setDefault(true);
            b->setFocus();
        }
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
}

void TaskDialog::reject() {
    if (!m_allowCancel) return;
    m_result = DialogResult::Ferme;
    done(DialogResult::Ferme);
}

void TaskDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && !m_allowCancel) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

TaskDialog::Setup QtDialogService::InfoSetup(const QString& i, const QString& t, const QString& c) {
    return {i, t, c, {QStringLiteral("OK ")}, false, true, 0};
}
TaskDialog::Setup QtDialogService::OkCancelSetup(const QString& i, const QString& t, const QString& c) {
    return {i, t, c, {QStringLiteral("OK "), QStringLiteral("Annuler ")}, false, true, 0};
}
TaskDialog::Setup QtDialogService::YesNoSetup(const QString& i, const QString& t, const QString& c) {
    return {i, t, c, {QStringLiteral("Oui "), QStringLiteral("Non ")}, false, false, 0};
}
TaskDialog::Setup QtDialogService::YesNoCancelSetup(const QString& i, const QString& t, const QString& c) {
    return {i, t, c, {QStringLiteral("Oui "), QStringLiteral("Non "), QStringLiteral("Annuler ")}, false, true, 0};
}
TaskDialog::Setup QtDialogService::QuitNowSetup(const QString& i, const QString& t, const QString& c) {
    return {i, t, c,
            {QStringLiteral("Oui, Quitter l'application maintenant "),
             QStringLiteral("Non, je souhaite continuer à travailler ")},
            true, true, 1};
}

namespace {
// What a window manager's frame may add on each side of a box.
constexpr int kFrameAllowance = 8;
}  // namespace

std::unique_ptr<TaskDialog> QtDialogService::Build(TaskDialog::Setup setup) const {
    const QFont appFont = QApplication::font();
    const int defaultSize = appFont.pointSize() > 0 ? appFont.pointSize() : QFontInfo(appFont).pointSize();
    setup.FontPointSize = DialogFontSize(m_factor, defaultSize);
    setup.MinimumWidth = DialogMinimumWidth(setup.FontPointSize);
    auto dialog = std::make_unique<TaskDialog>(setup, m_owner);
    dialog->adjustSize();
    // A long text wraps within its screen rather than running past its edge, its frame included.
    const QWidget* window = m_owner ? m_owner->window() : nullptr;
    if (QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        const int room = screen->availableGeometry().width() - 2 * kFrameAllowance;
        if (dialog->width() > room && room >= dialog->minimumWidth()) {
            dialog->setMaximumWidth(room);
            dialog->adjustSize();
        }
    }
    PlaceDialog(*dialog, m_owner);
    return dialog;
}

int QtDialogService::Run(const TaskDialog::Setup& setup) {
    const std::unique_ptr<TaskDialog> dialog = Build(setup);
    ShowModal(*dialog);
    return dialog->Result();
}

void QtDialogService::ShowInfoDialog(const QString& i, const QString& t, const QString& c) { Run(InfoSetup(i, t, c)); }
int QtDialogService::AskOkCancel(const QString& i, const QString& t, const QString& c) { return Run(OkCancelSetup(i, t, c)); }
int QtDialogService::AskYesNo(const QString& i, const QString& t, const QString& c) { return Run(YesNoSetup(i, t, c)); }
int QtDialogService::AskYesNoCancel(const QString& i, const QString& t, const QString& c) {
    return Run(YesNoCancelSetup(i, t, c));
}
int QtDialogService::AskQuitNow(const QString& i, const QString& t, const QString& c) { return Run(QuitNowSetup(i, t, c)); }
