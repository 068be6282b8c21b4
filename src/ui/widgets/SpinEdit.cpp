#include "widgets/SpinEdit.h"
#include "widgets/SpinEditNames.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <optional>

namespace {

// Digits only; nothing when empty. A number too large for an int reads as INT_MAX.
std::optional<int> ReadDigits(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    int64_t value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = std::min<int64_t>(value * 10 + (c.unicode() - u'0'), INT_MAX);
    }
    return static_cast<int>(value);
}

}  // namespace

SpinEdit::SpinEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    m_up = new QToolButton(this);
    m_up->setObjectName(QLatin1String(SpinEditNames::Up));
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setObjectName(QLatin1String(SpinEditNames::Down));
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setCursor(Qt::ArrowCursor);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(this, &QLineEdit::textChanged, this, &SpinEdit::OnTextChanged);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setText(QString::number(m_min));
}

void SpinEdit::SetRange(int min, int max) {
    m_min = std::max(min, 0);
    m_max = std::max(m_min, max);
    // A text already past the new maximum is rewritten like a typed one.
    if (const std::optional<int> v = ReadDigits(text()); v && *v > m_max) setText(QString::number(m_max));
}

int SpinEdit::Value() const {
    const std::optional<int> v = ReadDigits(text());
    return v ? std::clamp(*v, m_min, m_max) : m_min;
}

void SpinEdit::SetValue(int value) { setText(QString::number(std::clamp(value, m_min, m_max))); }

void SpinEdit::OnTextChanged(const QString& text) {
    // Typing past the maximum gives the maximum, not a refused key; the owner only ever sees the
    // rewritten text.
    if (const std::optional<int> v = ReadDigits(text); v && *v > m_max) {
        setText(QString::number(m_max));
        return;
    }
    emit Changed();
}

void SpinEdit::Step(int delta) {
    const int next = std::clamp(static_cast<int64_t>(Value()) + delta, int64_t{m_min}, int64_t{m_max});
    SetValue(static_cast<int>(next));
}

void SpinEdit::keyPressEvent(QKeyEvent* e) {
    if (m_keyGuard) {
        const QString t = e->text();
        const bool refused = e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace || t == QLatin1String("\b") ||
                             t == QLatin1String("+") || t == QLatin1String("-");
        setReadOnly(refused);
    }
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        Step(e->key() == Qt::Key_Up ? 1 : -1);
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void SpinEdit::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (m_selectAllOnClick && !hasSelectedText()) selectAll();
}

// The arrows' width for a field of the given height.
static int ArrowWidth(int height) { return std::max(12, height * 2 / 3); }

QSize SpinEdit::sizeHint() const {
    const int height = QLineEdit::sizeHint().height();
    const int digits = std::clamp(maxLength(), 1, 10);
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The field's own side margins (2 pixels each), its text and the cursor, then the arrows.
    const QMargins inner = contentsMargins();
    const int text = fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0'))) + 1 + 4 + inner.left() + inner.right();
    const QSize field = style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, fontMetrics().height()), this);
    return {field.width() + ArrowWidth(height), height};
}

void SpinEdit::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    const int w = ArrowWidth(height());
    const int h = height() / 2;
    m_up->setGeometry(width() - w, 0, w, h);
    m_down->setGeometry(width() - w, h, w, height() - h);
    setTextMargins(0, 0, w, 0);
}
