#include "widgets/ReadableTexts.h"

#include "app/ShellRules.h"
#include "draws/Contrast.h"
#include "widgets/Colors.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

constexpr char kGroundTop[] = "kenoGroundTop";
constexpr char kGroundBottom[] = "kenoGroundBottom";

bool IsText(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return !l->text().isEmpty();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return !g->title().isEmpty();
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
}

QPalette::ColorGroup PaintedGroup(const QWidget* w) { return w->isEnabled() ? QPalette::Active : QPalette::Disabled; }

// The colours a text is painted over: the two ends of its rows on a declared gradient, else the
// ground of the nearest widget that fills its own. None when a style sheet paints that ground.
std::vector<uint32_t> GroundsUnder(const QWidget* text) {
    for (const QWidget* w = text; w; w = w->parentWidget()) {
        if (w != text && w->styleSheet().contains(QLatin1String("background"))) return {};
        if (const QVariant top = w->property(kGroundTop); top.isValid()) {
            const uint32_t from = ToBgr(top.value<QColor>());
            const uint32_t to = ToBgr(w->property(kGroundBottom).value<QColor>());
            const int last = std::max(0, w->height() - 1);
            const int y = text->mapTo(w, QPoint(0, 0)).y();
            const auto at = [&](int row) { return GradientColor(from, to, std::clamp(row, 0, last), 0, last); };
            return {at(y), at(y + text->height() - 1)};
        }
        if (w->autoFillBackground() || w->isWindow())
            return {ToBgr(w->palette().color(PaintedGroup(w), w->backgroundRole()))};
    }
    return {};
}

}  // namespace

void SetPaintedGround(QWidget* widget, const QColor& top, const QColor& bottom) {
    widget->setProperty(kGroundTop, top);
    widget->setProperty(kGroundBottom, bottom);
}

void PaintGround(QWidget* widget, QPainter& painter) {
    const uint32_t from = ToBgr(widget->property(kGroundTop).value<QColor>());
    const uint32_t to = ToBgr(widget->property(kGroundBottom).value<QColor>());
    const int last = std::max(1, widget->height() - 1);
    for (int y = 0; y < widget->height(); ++y) {
        painter.setPen(FromBgr(GradientColor(from, to, y, 0, last)));
        painter.drawLine(0, y, widget->width() - 1, y);
    }
}

void MakeTextReadable(QWidget* text) {
    if (!IsText(text) || !text->styleSheet().isEmpty()) return;
    const std::vector<uint32_t> grounds = GroundsUnder(text);
    if (grounds.empty()) return;
    const QPalette::ColorGroup group = PaintedGroup(text);
    const QPalette::ColorRole role = text->foregroundRole();
    const QColor shown = text->palette().color(group, role);
    const uint32_t colour = ToBgr(shown);
    // A blink hides its label in the colour of the ground.
    if (std::find(grounds.begin(), grounds.end(), colour) != grounds.end() ||
        shown == text->palette().color(group, text->backgroundRole()))
        return;
    const QWidget* parent = text->parentWidget();
    const bool own = !parent || parent->palette().color(group, role) != shown;
    if (!own && group == QPalette::Disabled) return;
    uint32_t readable = ReadableFontOn(colour, grounds);
    if (!own && readable != colour) readable = PlainFontOn(grounds);
    if (readable == colour) return;
    QPalette p = text->palette();
    if (group == QPalette::Disabled) {
        p.setColor(QPalette::Disabled, role, FromBgr(readable));
    } else {
        p.setColor(QPalette::Active, role, FromBgr(readable));
        p.setColor(QPalette::Inactive, role, FromBgr(readable));
    }
    text->setPalette(p);
}

void MakeTextsReadable(QWidget* root) {
    // Parents first: a group box's title colour reaches the texts inside it.
    MakeTextReadable(root);
    for (QWidget* w : root->findChildren<QWidget*>()) MakeTextReadable(w);
}

ReadableTexts::ReadableTexts(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

bool ReadableTexts::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::PaletteChange && type != QEvent::EnabledChange) return false;
    // The colours set here change palettes again: those changes are already readable.
    if (m_adjusting || !watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    m_adjusting = true;
    if (type == QEvent::Show && w->isWindow()) MakeTextsReadable(w);
    else MakeTextReadable(w);
    m_adjusting = false;
    return false;
}
