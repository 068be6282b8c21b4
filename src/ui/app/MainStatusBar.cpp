#include "app/MainStatusBar.h"
#include "app/MainStatusBarNames.h"

#include "widgets/FitTextLabel.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QProgressBar>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace {
constexpr int kHintFlags = Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine;
}  // namespace

// While a hint shows, the bar hides every panel but the permanent ones.
QList<QWidget*> HintStatusBar::ShownPanels() const {
    QList<QWidget*> panels;
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !w->isWindow() && !qobject_cast<QSizeGrip*>(w)) panels << w;
    return panels;
}

// As QStatusBar paints a hint, from its left margin up to the first panel, only in a font that fits.
void HintStatusBar::paintEvent(QPaintEvent* event) {
    const QString hint = currentMessage();
    const QList<QWidget*> panels = ShownPanels();
    int right = width() - 12;
    for (const QWidget* panel : panels) right = std::min(right, panel->x() - 2);
    const QRect room(6, 0, std::max(0, right - 6), height());
    const QFont fitted = hint.isEmpty() ? font() : FittedFont(font(), room.size(), kHintFlags, hint);
    if (fitted == font()) {
        QStatusBar::paintEvent(event);
        return;
    }
    QPainter p(this);
    QStyleOption ground;
    ground.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &ground, &p, this);
    for (QWidget* panel : panels) {
        QStyleOption frame(0);
        frame.rect = panel->geometry().adjusted(-2, -1, 2, 1);
        frame.palette = palette();
        frame.state = QStyle::State_None;
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &p, panel);
    }
    p.setFont(fitted);
    p.setPen(palette().windowText().color());
    p.drawText(room, kHintFlags, hint);
}

MainStatusBar::MainStatusBar(QStatusBar& bar)
    : m_work(new QLabel(&bar)), m_processors(new QLabel(&bar)), m_progress(new QProgressBar(&bar)) {
    bar.setObjectName(QLatin1String(MainStatusBarNames::StatusBar));
    m_work->setObjectName(QLatin1String(MainStatusBarNames::Work));
    m_processors->setObjectName(QLatin1String(MainStatusBarNames::Processors));
    m_progress->setObjectName(QLatin1String(MainStatusBarNames::Progress));
    m_progress->setTextVisible(false);
    m_progress->setMaximumWidth(200);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    bar.addPermanentWidget(m_work);
    bar.addPermanentWidget(m_processors);
    bar.addPermanentWidget(m_progress);
    // A hint that the bar shows takes the place of the last work's text ("Impression terminée"),
    // as it would take its panel.
    QObject::connect(&bar, &QStatusBar::messageChanged, m_work, [work = m_work](const QString& hint) {
        if (!hint.isEmpty()) work->clear();
    });
}

QString MainStatusBar::Text() const { return m_work->text(); }

void MainStatusBar::ShowText(const QString& text) { m_work->setText(text); }

void MainStatusBar::ShowTextNow(const QString& text) {
    m_work->setText(text);
    // The status bar gives a longer text its room before the label paints itself.
    if (QWidget* bar = m_work->parentWidget(); bar && bar->layout()) bar->layout()->activate();
    m_work->repaint();
}

void MainStatusBar::SetProgressRange(int minimum, int maximum) { m_progress->setRange(minimum, maximum); }
void MainStatusBar::SetProgress(int value) { m_progress->setValue(value); }
int MainStatusBar::ProgressMinimum() const { return m_progress->minimum(); }
int MainStatusBar::ProgressMaximum() const { return m_progress->maximum(); }
int MainStatusBar::Progress() const { return m_progress->value(); }
