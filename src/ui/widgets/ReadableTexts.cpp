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
// The colour a text was given and the shades of it written in its place, per colour group.
constexpr char kOwnColour[] = "kenoOwnColour";
constexpr char kShades[] = "kenoShades";

bool IsText(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return !l->text().isEmpty();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return !g->title().isEmpty();
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
}

// The bit of a palette's resolve mask that marks a colour set on the widget itself.
QPalette::ResolveMask RoleBit(QPalette::ColorGroup group, QPalette::ColorRole role) {
    QPalette p;
    p.setResolveMask(0);
    p.setColor(group, role, QColor());
    return p.resolveMask();
}

QPalette::ColorGroup PaintedGroup(const QWidget* w) { return w->isEnabled() ? QPalette::Active : QPalette::Disabled; }

QByteArray OwnKey(QPalette::ColorGroup group) { return QByteArray(kOwnColour) + char('0' + group); }
QByteArray ShadesKey(QPalette::ColorGroup group) { return QByteArray(kShades) + char('0' + group); }

// The colours a text is painted over: the two ends of its rows on a declared gradient, else the
// ground of the nearest widget that fills its own. None when a style sheet paints that ground.
std::vector<uint32_t> GroundsOf(const QWidget* text) {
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
    // The texts that take the window's colour read on this ground whatever the theme: it is
    // painted the same in every theme.
    const QColor plain = FromBgr(PlainFontOn({ToBgr(top), ToBgr(bottom)}));
    QPalette p = widget->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) p.setColor(g, QPalette::WindowText, plain);
    widget->setPalette(p);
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

std::vector<QColor> GroundsUnder(const QWidget* widget) {
    std::vector<QColor> grounds;
    for (uint32_t bgr : GroundsOf(widget)) grounds.push_back(FromBgr(bgr));
    return grounds;
}

void MakeTextReadable(QWidget* text) {
    if (!IsText(text) || !text->styleSheet().isEmpty()) return;
    const QPalette::ColorGroup group = PaintedGroup(text);
    const QPalette::ColorRole role = text->foregroundRole();
    const QColor shown = text->palette().color(group, role);
    // A shade written here stands for the colour the text was given: each pass starts again from
    // that colour, on the ground the text has now.
    const QByteArray ownKey = OwnKey(group);
    const QByteArray shadesKey = ShadesKey(group);
    QColor own = shown;
    if (text->property(shadesKey).toList().contains(QVariant(shown))) {
        own = text->property(ownKey).value<QColor>();
    } else {
        text->setProperty(ownKey, QVariant());
        text->setProperty(shadesKey, QVariant());
        // A colour it only inherits is the theme's, made for the theme's grounds, or the one a
        // painted ground gives its window: it keeps following them. Its parent's colour tells
        // nothing while a new palette is on its way down the window.
        if (!(text->palette().resolveMask() & RoleBit(group, role))) return;
    }
    const std::vector<uint32_t> grounds = GroundsOf(text);
    // A blink hides its label in the colour of the ground.
    if (std::find(grounds.begin(), grounds.end(), ToBgr(shown)) != grounds.end() ||
        shown == text->palette().color(group, text->backgroundRole()))
        return;
    const QColor readable = grounds.empty() ? own : FromBgr(ReadableFontOn(ToBgr(own), grounds));
    if (readable != own) {
        // Every shade written stays known: a palette taken before one of them and given back
        // later still stands for the same colour.
        QVariantList shades = text->property(shadesKey).toList();
        if (!shades.contains(QVariant(readable))) shades.append(QVariant(readable));
        text->setProperty(ownKey, own);
        text->setProperty(shadesKey, shades);
    }
    if (readable == shown) return;
    QPalette p = text->palette();
    if (group == QPalette::Disabled) {
        p.setColor(QPalette::Disabled, role, readable);
    } else {
        p.setColor(QPalette::Active, role, readable);
        p.setColor(QPalette::Inactive, role, readable);
    }
    text->setPalette(p);
}

QColor GivenTextColour(const QWidget* text, QPalette::ColorGroup group) {
    const QPalette::ColorRole role = text->foregroundRole();
    const QColor shown = text->palette().color(group, role);
    if (text->property(ShadesKey(group)).toList().contains(QVariant(shown)))
        return text->property(OwnKey(group)).value<QColor>();
    return text->palette().resolveMask() & RoleBit(group, role) ? shown : QColor();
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
