#include "app/QtDialogService.h"
#include "app/TaskDialogNames.h"

#include "app/FormBases.h"
#include "app/FrenchTypography.h"
#include "app/Scaling.h"
#include "app/WindowPlacement.h"
#include "draws/Contrast.h"
#include "widgets/Colors.h"
#include "widgets/FocusRectangle.h"

#include <QCommandLinkButton>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <type_traits>

namespace {
// A button of the box that shows it has the keys once they move through the box, as Qt's own
// styles frame a focused button: dotted, inside its edge, in black or white on its face.
template <typename Button>
class KeyFocusButton final : public Button {
public:
    using Button::Button;

protected:
    void paintEvent(QPaintEvent* e) override {
        Button::paintEvent(e);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        if (!(option.state & QStyle::State_HasFocus) || !(option.state & QStyle::State_KeyboardFocusChange)) return;
        // The frame's dots read on the face the style paints, which a style lightens from the
        // palette's button colour (much so for a dark theme's), or on the box where it paints none.
        QImage face(this->size() * this->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
        face.setDevicePixelRatio(this->devicePixelRatio());
        face.fill(this->palette().color(QPalette::Window));
        {
            QStyleOptionButton bevel = option;
            if constexpr (std::is_same_v<Button, QCommandLinkButton>)
                bevel.features |= QStyleOptionButton::CommandLinkButton;
            QPainter ground(&face);
            this->style()->drawControl(QStyle::CE_PushButtonBevel, &bevel, &ground, this);
        }
        QPainter p(this);
        DrawFocusRectangle(p, this->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this), face);
    }
};
}  // namespace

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
    // The texts sit in a panel that scrolls where they are taller than it (ScrollWhereNeeded).
    m_text = new QScrollArea(this);
    m_text->setObjectName(QLatin1String(TaskDialogNames::Text));
    m_text->setWidgetResizable(true);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->installEventFilter(this);
    auto* texts = new QWidget(this);  // its texts take the dialog's font
    auto* textLayout = new QVBoxLayout(texts);
    textLayout->setContentsMargins(QMargins());
    // The texts wrap: their signs stay with their words, a path breaks after its "/" only, its first
    // staying with its folder.
    const auto addText = [&](const QString& text, const char* name) {
        m_shown << WithPathsBrokenAtSlashes(WithPathRootsJoined(WithNoBreakSpaces(text)));
        auto* label = new QLabel(m_shown.constLast(), texts);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        textLayout->addWidget(label);
        m_labels << label;
        return label;
    };
    QLabel* instruction = addText(setup.Instruction, TaskDialogNames::Instruction);
    QFont f = instruction->font();
    f.setPointSizeF(f.pointSizeF() * 1.25);
    f.setBold(true);
    instruction->setFont(f);
    if (!setup.Content.isEmpty()) addText(setup.Content, TaskDialogNames::Content);
    m_text->setWidget(texts);
    layout->addWidget(m_text);
    ScrollWhereNeeded();
    if (!setup.Fields.isEmpty()) {
        m_form = new QFormLayout;
        for (int i = 0; i < setup.Fields.size(); ++i) {
            const Setup::Field& field = setup.Fields[i];
            auto* edit = new QLineEdit(field.Text, this);
            edit->setObjectName(TaskDialogNames::Field(i));
            if (field.Hidden) edit->setEchoMode(QLineEdit::Password);
            m_form->addRow(WithNoBreakSpaces(field.Label), edit);
            m_fields << edit;
        }
        layout->addLayout(m_form);
    }

    QBoxLayout* buttons = setup.CommandLinks ? static_cast<QBoxLayout*>(new QVBoxLayout)
                                             : static_cast<QBoxLayout*>(new QHBoxLayout);
    m_buttons = buttons;
    if (!setup.CommandLinks) buttons->addStretch();
    for (int i = 0; i < setup.Buttons.size(); ++i) {
        QPushButton* b = setup.CommandLinks
                             ? static_cast<QPushButton*>(new KeyFocusButton<QCommandLinkButton>(setup.Buttons[i], this))
                             : new KeyFocusButton<QPushButton>(setup.Buttons[i], this);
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
    // The keys start in the first field left empty, else the last.
    const auto empty =
        std::find_if(m_fields.cbegin(), m_fields.cend(), [](QLineEdit* e) { return e->text().isEmpty(); });
    if (empty != m_fields.cend()) (*empty)->setFocus();
    else if (!m_fields.isEmpty()) m_fields.constLast()->setFocus();
}

void TaskDialog::Withdraw() {
    m_result = DialogResult::Retiree;
    done(DialogResult::Retiree);
}

void TaskDialog::FitInto(const QSize& room) {
    const QMargins margins = layout()->contentsMargins();
    const int across = margins.left() + margins.right();
    // The width Qt gives a wrapped label for its text, or the buttons', within the room.
    int natural = m_buttons->sizeHint().width();
    if (m_form) natural = std::max(natural, m_form->sizeHint().width());
    for (QLabel* label : std::as_const(m_labels)) natural = std::max(natural, label->sizeHint().width());
    if (minimumWidth() > room.width()) setMinimumWidth(room.width());
    const int width = std::clamp(natural + across, minimumWidth(), std::max(minimumWidth(), room.width()));
    int textWidth = width - across;
    BreakWithin(textWidth);

    // The height follows the width the texts get, not the one they would have liked.
    const int buttons =
        m_buttons->hasHeightForWidth() ? m_buttons->heightForWidth(textWidth) : m_buttons->sizeHint().height();
    int around = margins.top() + layout()->spacing() + buttons + margins.bottom();
    if (m_form) around += m_form->sizeHint().height() + layout()->spacing();
    QWidget* texts = m_text->widget();
    int textHeight = texts->heightForWidth(textWidth);
    if (around + textHeight > room.height()) {
        // Scrolled: its frame and bar take their width from the texts.
        textHeight = std::max(room.height() - around, 3 * fontMetrics().lineSpacing());
        m_text->resize(textWidth, textHeight);  // at its size, it takes its frame (ScrollWhereNeeded)
        QStyleOption option;
        option.initFrom(m_text);
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, &option, m_text) +
                        style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, &option, m_text);
        BreakWithin(textWidth - bar - 2 * m_text->frameWidth());
    }
    m_text->setMinimumHeight(textHeight);
    resize(width, around + textHeight);
}

bool TaskDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_text && event->type() == QEvent::Resize) ScrollWhereNeeded();
    if (watched == m_text && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update(FocusRing());
    return QDialog::eventFilter(watched, event);
}

QRect TaskDialog::FocusRing() const {
    return m_text->geometry().adjusted(-kFocusRing, -kFocusRing, kFocusRing, kFocusRing);
}

void TaskDialog::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    if (!m_text->hasFocus()) return;
    // The scrolled texts show they have the keys as a focused field does: ringed in the highlight,
    // in a shade that reads on the box's ground.
    const QColor ring =
        FromBgr(ReadableFont(ToBgr(palette().color(QPalette::Highlight)), ToBgr(palette().color(QPalette::Window))));
    QPainter p(this);
    p.setPen(QPen(ring, kFocusRing, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    const qreal half = kFocusRing / 2.0;
    p.drawRect(QRectF(FocusRing()).adjusted(half, half, -half, -half));
}

void TaskDialog::ScrollWhereNeeded() {
    // Decided on the panel's whole room, not on what a bar shown before leaves: Qt's own choice
    // keeps a bar it once needed, and the texts wrapped narrower beside it then need it.
    const bool scrolls = m_text->widget()->heightForWidth(m_text->width()) > m_text->height();
    const Qt::ScrollBarPolicy bar = scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (m_text->verticalScrollBarPolicy() == bar) return;
    // Scrolled, it shows as a panel of its own, and the keys reach it through Tab.
    m_text->setFrameShape(scrolls ? QFrame::StyledPanel : QFrame::NoFrame);
    m_text->setVerticalScrollBarPolicy(bar);
    m_text->setFocusPolicy(scrolls ? Qt::StrongFocus : Qt::NoFocus);
}

namespace {
// `piece`, which no line may break, with a zero-width space after each of its stretches that fill
// a line of `width` up to the last letter that fits; its spaces at the end count for nothing.
QString BrokenAtLastLetters(const QString& piece, const QFontMetricsF& metrics, int width) {
    constexpr QChar kZeroWidthSpace(0x200B);
    qsizetype end = piece.size();
    while (end > 0 && (piece[end - 1].isSpace() || piece[end - 1].category() == QChar::Other_Format)) --end;
    const QString letters = piece.left(end);
    if (metrics.horizontalAdvance(letters) <= width) return piece;
    QString broken;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, letters);
    qsizetype line = 0, fits = 0;
    for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
        if (metrics.horizontalAdvance(letters.mid(line, at - line)) > width && fits > line) {
            broken += letters.mid(line, fits - line) + kZeroWidthSpace;
            line = fits;
        }
        fits = at;
    }
    return broken + piece.mid(line);
}
}  // namespace

void TaskDialog::BreakWithin(int width) {
    for (qsizetype i = 0; i < m_labels.size(); ++i) {
        QLabel* label = m_labels[i];
        const QString& text = m_shown[i];
        label->setText(text);
        // Its widest piece that Qt does not break.
        if (label->minimumSizeHint().width() <= width) continue;
        const QFontMetricsF metrics(label->font(), label);
        QString broken;
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
        qsizetype from = 0;
        for (qsizetype to = lines.toNextBoundary(); to > 0; to = lines.toNextBoundary()) {
            broken += BrokenAtLastLetters(text.mid(from, to - from), metrics, width);
            from = to;
        }
        label->setText(broken + text.mid(from));
    }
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
TaskDialog::Setup QtDialogService::LoginSetup(const QString& i, const QString& t, const QString& c,
                                              const QString& user) {
    TaskDialog::Setup setup = OkCancelSetup(i, t, c);
    setup.Fields = {{QStringLiteral("Nom d'utilisateur :"), user}, {QStringLiteral("Mot de passe :"), {}, true}};
    return setup;
}
TaskDialog::Setup QtDialogService::QuitNowSetup(const QString& i, const QString& t, const QString& c) {
    return {i, t, c,
            {QStringLiteral("Oui, Quitter l'application maintenant "),
             QStringLiteral("Non, je souhaite continuer à travailler ")},
            true, true, 1};
}

namespace {
// What a window manager's frame may add on each side of a box before it tells: thin borders, a
// title bar.
constexpr QMargins kFrameAllowance(8, FrameAllowanceHeight, 8, 8);

QMargins FrameOf(const QWidget* window) {
    return window && window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

QMargins Larger(const QMargins& a, const QMargins& b) {
    return {std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
            std::max(a.bottom(), b.bottom())};
}
}  // namespace

std::unique_ptr<TaskDialog> QtDialogService::Build(TaskDialog::Setup setup) const {
    const QFont appFont = QApplication::font();
    const int defaultSize = appFont.pointSize() > 0 ? appFont.pointSize() : QFontInfo(appFont).pointSize();
    setup.FontPointSize = DialogFontSize(m_factor, defaultSize);
    setup.MinimumWidth = DialogMinimumWidth(setup.FontPointSize);
    auto dialog = std::make_unique<TaskDialog>(setup, m_owner);
    const QWidget* window = m_owner ? m_owner->window() : nullptr;
    QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // The box and its frame within the work area: the frame its platform knows, at least the main
    // window's (the same window manager frames it), at least the allowance.
    (void)dialog->winId();
    QMargins frame = Larger(FrameOf(dialog.get()), kFrameAllowance);
    if (window && window->isVisible()) frame = Larger(frame, FrameOf(window));
    if (screen) dialog->FitInto(screen->availableGeometry().marginsRemoved(frame).size());
    PlaceDialog(*dialog, m_owner, frame);
    return dialog;
}

int QtDialogService::Run(const TaskDialog::Setup& setup) {
    const std::unique_ptr<TaskDialog> dialog = Build(setup);
    // Placed by Build for the frame it is sized for.
    dialog->exec();
    return dialog->Result();
}

void QtDialogService::ShowInfoDialog(const QString& i, const QString& t, const QString& c) { Run(InfoSetup(i, t, c)); }
int QtDialogService::AskOkCancel(const QString& i, const QString& t, const QString& c) { return Run(OkCancelSetup(i, t, c)); }
int QtDialogService::AskYesNo(const QString& i, const QString& t, const QString& c) { return Run(YesNoSetup(i, t, c)); }
int QtDialogService::AskYesNoCancel(const QString& i, const QString& t, const QString& c) {
    return Run(YesNoCancelSetup(i, t, c));
}
int QtDialogService::AskQuitNow(const QString& i, const QString& t, const QString& c) { return Run(QuitNowSetup(i, t, c)); }

int QtDialogService::Run(const TaskDialog::Setup& setup, const QuestionWithdrawal& withdrawal,
                         const std::function<void(TaskDialog&)>& read) {
    if (withdrawal.IsWithdrawn()) return DialogResult::Retiree;
    const std::unique_ptr<TaskDialog> dialog = Build(setup);
    QObject::connect(&withdrawal, &QuestionWithdrawal::Withdrawn, dialog.get(), &TaskDialog::Withdraw);
    dialog->exec();
    if (read) read(*dialog);
    return dialog->Result();
}

int QtDialogService::AskOkCancelUnless(const QString& i, const QString& t, const QString& c,
                                       const QuestionWithdrawal& withdrawal) {
    return Run(OkCancelSetup(i, t, c), withdrawal);
}

std::optional<PrintLogin> QtDialogService::AskLogin(const QString& i, const QString& t, const QString& c,
                                                    const QString& user, const QuestionWithdrawal& withdrawal) {
    std::optional<PrintLogin> login;
    const auto read = [&login](TaskDialog& dialog) {
        QLineEdit* name = dialog.Field(0);
        QLineEdit* password = dialog.Field(1);
        // Read once, and the field emptied, so that the text read is the only one left to wipe.
        QString typed = password->text();
        password->clear();
        if (dialog.Result() == DialogResult::Premier) login = PrintLogin{name->text(), SecretBytes::FromText(typed)};
        else SecretBytes::FromText(typed);
    };
    Run(LoginSetup(i, t, c, user), withdrawal, read);
    return login;
}
