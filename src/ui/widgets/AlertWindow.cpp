#include "widgets/AlertWindow.h"
#include "widgets/AlertWindowNames.h"

#include "widgets/Fonts.h"
#include "widgets/ReadableTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

namespace {

// The picture beside the message: a small calculator of our own drawing.
QPixmap CalculPicture(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = size / 16.0;
    p.setPen(QPen(QColor(40, 40, 80), u * 0.6));
    p.setBrush(QColor(90, 110, 170));
    p.drawRoundedRect(QRectF(2 * u, 1 * u, 12 * u, 14 * u), u, u);
    p.setBrush(QColor(200, 230, 200));
    p.drawRect(QRectF(4 * u, 3 * u, 8 * u, 3 * u));
    p.setBrush(QColor(240, 240, 240));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) p.drawRect(QRectF((4 + 3 * c) * u, (7.5 + 2.5 * r) * u, 2 * u, 1.6 * u));
    return pixmap;
}

}  // namespace

AlertWindow::AlertWindow(const QStringList& lines, double points, QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), m_owner(owner) {
    setObjectName(QLatin1String(AlertWindowNames::AlertWindow));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    SetPaintedGround(this, QColor(255, 255, 255), QColor(200, 215, 240));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 16, 10);
    layout->setSpacing(12);
    const QFont font = BoldFont(points);
    auto* picture = new QLabel(this);
    picture->setPixmap(CalculPicture(QFontMetrics(font, this).height() * 2));
    layout->addWidget(picture);
    m_text = new QLabel(lines.join(u'\n'), this);
    m_text->setObjectName(QLatin1String(AlertWindowNames::Text));
    m_text->setFont(font);
    layout->addWidget(m_text);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
}

void AlertWindow::SetLines(const QStringList& lines) { m_text->setText(lines.join(u'\n')); }

void AlertWindow::ShowFor(int milliseconds) {
    adjustSize();
    const QScreen* screen = m_owner && m_owner->screen() ? m_owner->screen() : this->screen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        QRect place(area.right() - width() - 16, area.bottom() - height() - 16, width(), height());
        // Above the owner's status bar, whose texts stay readable under the notice.
        if (const QStatusBar* bar = m_owner ? m_owner->window()->findChild<QStatusBar*>() : nullptr;
            bar && bar->isVisible()) {
            const QRect barArea(bar->mapToGlobal(QPoint(0, 0)), bar->size());
            if (place.intersects(barArea)) place.moveBottom(barArea.top() - 16);
        }
        move(place.topLeft());
    }
    show();
    raise();
    m_timer->start(milliseconds);
}

void AlertWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintGround(this, p);
    p.setPen(QColor(80, 100, 150));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// A click dismisses it, as such notices do.
void AlertWindow::mousePressEvent(QMouseEvent*) { hide(); }
