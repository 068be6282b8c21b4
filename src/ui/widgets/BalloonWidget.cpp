#include "widgets/BalloonWidget.h"

#include <QFont>
#include <algorithm>

BalloonWidget::BalloonWidget(bool rightAligned, QWidget* parent)
    : QLabel(parent, Qt::ToolTip | Qt::FramelessWindowHint), m_right(rightAligned) {
    setTextFormat(Qt::PlainText);
    setMargin(6);
    setFrameShape(QFrame::Box);
}

void BalloonWidget::ShowText(const QString& text, const QColor& background, int fontSize, const QPoint& globalPos) {
    m_text = text;
    QFont f(QStringLiteral("Lucida Console"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSize(std::max(1, fontSize));
    setFont(f);
    setStyleSheet(QStringLiteral("QLabel { background: %1; color: black; border: 1px solid black; }").arg(background.name()));
    setText(QString(text).replace(u'@', u'\n'));
    adjustSize();
    const QPoint at = m_right ? globalPos + QPoint(8, 8) : globalPos + QPoint(-width() - 8, 8);
    move(at);
    show();
    raise();
}

void BalloonWidget::mousePressEvent(QMouseEvent*) { hide(); }
