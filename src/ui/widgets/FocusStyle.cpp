#include "widgets/FocusStyle.h"

#include "widgets/FocusRectangle.h"
#include "widgets/ReadableTexts.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>

#include <functional>
#include <vector>

namespace {

constexpr char kRingFrame[] = "kenoRingFrame";

// The theme in force is the application's: one for every FocusStyle.
bool g_programMarks = false;

bool HoldsRing(const QWidget* widget) { return widget && widget->property(kRingFrame).toBool(); }

// The ground a control stands on, as its window paints it.
std::vector<QColor> GroundOf(const QWidget* widget, const QStyleOption& option) {
    std::vector<QColor> ground = widget ? GroundsUnder(widget) : std::vector<QColor>{};
    if (ground.empty()) ground.push_back(option.palette.color(QPalette::Window));
    return ground;
}

// The colours of a brush: its own, or those its gradient runs through.
std::vector<QColor> BrushColours(const QBrush& brush) {
    std::vector<QColor> colours;
    if (const QGradient* gradient = brush.gradient())
        for (const QGradientStop& stop : gradient->stops()) colours.push_back(stop.second);
    if (colours.empty()) colours.push_back(brush.color());
    return colours;
}

// The ground of a focus frame that the style draws itself: the colour its caller gives, a
// button's face or a tab's (as a style sheet colours them), else the window's ground under the
// control.
std::vector<QColor> FocusFrameGround(const QStyleOption& option, const QWidget* widget) {
    if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(&option);
        focus && focus->backgroundColor.isValid())
        return {focus->backgroundColor};
    if (qobject_cast<const QPushButton*>(widget) || qobject_cast<const QToolButton*>(widget))
        return BrushColours(option.palette.button());
    if (qobject_cast<const QTabBar*>(widget)) return BrushColours(option.palette.window());
    return GroundOf(widget, option);
}

// Fills `picture` with the ground, from its first colour at the top to its last at the bottom.
void FillGround(QImage& picture, const std::vector<QColor>& ground) {
    QPainter p(&picture);
    const QRectF all(QPointF(0, 0), picture.deviceIndependentSize());
    QLinearGradient rows(all.topLeft(), all.bottomLeft());
    rows.setColorAt(0, ground.front());
    rows.setColorAt(1, ground.back());
    p.fillRect(all, rows);
}

// The control drawn without its focus, then the program's dotted frame along `mark`, in black or
// white, whichever reads on what the control painted there over its ground. `area` holds what
// the control paints.
void DrawWithMark(QPainter* painter, const QStyleOption& focused, const QRect& area, const QRect& mark,
                  const std::vector<QColor>& ground, const std::function<void(QPainter*)>& drawUnfocused) {
    drawUnfocused(painter);
    // As the desktop's styles mark it: once the keys have moved the focus in the window.
    if (!(focused.state & QStyle::State_KeyboardFocusChange) || !mark.isValid() || area.isEmpty()) return;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    QImage under(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    under.setDevicePixelRatio(ratio);
    FillGround(under, ground);
    {
        QPainter p(&under);
        p.translate(-area.topLeft());
        drawUnfocused(&p);
    }
    painter->save();
    painter->translate(area.topLeft());
    DrawFocusRectangle(*painter, mark.translated(-area.topLeft()), under);
    painter->restore();
}

// The mark of a field (a line edit, a spin box, a combo box) or a slider runs along its edge, where
// the style outlines its focus.
QRect Edge(const QStyleOption& option) { return option.rect; }

// Calls `draw` with a copy of `option` without its focus: of the first of the types it is, else of
// its common part.
template <typename Option, typename... Others, typename Draw>
void WithoutFocus(const QStyleOption* option, Draw draw) {
    if (const auto* typed = qstyleoption_cast<const Option*>(option)) {
        Option plain(*typed);
        plain.state &= ~QStyle::State_HasFocus;
        draw(&plain);
    } else if constexpr (sizeof...(Others) > 0) {
        WithoutFocus<Others...>(option, draw);
    } else {
        QStyleOption plain(*option);
        plain.state &= ~QStyle::State_HasFocus;
        draw(&plain);
    }
}

}  // namespace

FocusStyle::FocusStyle(const QString& base)
    : QProxyStyle(base.isEmpty() ? ApplicationFocusStyle().baseStyle()->name() : base) {}

void FocusStyle::SetProgramMarks(bool on) { g_programMarks = on; }

bool FocusStyle::TakesMark(const QStyleOption* option) const {
    return g_programMarks && option && (option->state & State_HasFocus);
}

// Draws the control of `option`, when it is an Option, as `draw` does, without its focus and with
// the program's mark along the rectangle `mark` gives; false when the option is not an Option.
// The mark stands on `ground`, or on the window's ground under the control.
template <typename Option, typename Mark, typename Draw>
bool FocusStyle::DrawMarked(const QStyleOption* option, QPainter* painter, const QWidget* widget, Mark mark, Draw draw,
                            std::vector<QColor> ground) const {
    const auto* typed = qstyleoption_cast<const Option*>(option);
    if (!typed) return false;
    Option plain(*typed);
    plain.state &= ~State_HasFocus;
    if (ground.empty()) ground = GroundOf(widget, *option);
    ++m_unfocused;
    DrawWithMark(painter, *option, option->rect, mark(plain), ground, [&](QPainter* p) { draw(&plain, p); });
    --m_unfocused;
    return true;
}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == PE_Frame && HoldsRing(widget)) {
        // The desktop's frame along the content; the ring's outer dots stand on the window's ground.
        const int extra = FocusRingWidth - baseStyle()->pixelMetric(PM_DefaultFrameWidth, option, widget);
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && extra > 0) {
            QStyleOptionFrame inside(*frame);
            inside.rect = frame->rect.adjusted(extra, extra, -extra, -extra);
            QProxyStyle::drawPrimitive(element, &inside, painter, widget);
            return;
        }
    }
    if (element == PE_FrameFocusRect && g_programMarks) {
        // A control drawn here without its focus shows the program's mark instead.
        if (m_unfocused > 0) return;
        // A mark reached otherwise (through a style sheet's rules): dotted on its ground.
        if (!(option->state & State_KeyboardFocusChange)) return;
        QRect frame = option->rect;
        // The open tab's frame runs inside its edge, clear of its caption.
        if (const auto* bar = qobject_cast<const QTabBar*>(widget); bar && bar->currentIndex() >= 0)
            frame = bar->tabRect(bar->currentIndex()).adjusted(2, 2, -2, -2);
        DrawFocusRectangle(*painter, frame, FocusFrameGround(*option, widget));
        return;
    }
    const auto draw = [&](const QStyleOption* plain, QPainter* p) {
        QProxyStyle::drawPrimitive(element, plain, p, widget);
    };
    // A field with a frame is dotted along it. One without is part of a control that marks its
    // whole frame (a spin box, an editable combo box).
    if (element == PE_PanelLineEdit && TakesMark(option)) {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (frame && frame->lineWidth > 0 && DrawMarked<QStyleOptionFrame>(option, painter, widget, Edge, draw)) return;
    }
    // The style's other marks in the palette's colours (an outline, a check box's edge) go, even
    // where a style sheet draws the control: the program's frame stands in their place.
    if (TakesMark(option)) {
        WithoutFocus<QStyleOptionButton, QStyleOptionToolButton, QStyleOptionComboBox, QStyleOptionSpinBox,
                     QStyleOptionFrame, QStyleOptionViewItem, QStyleOptionTab, QStyleOptionSlider>(
            option, [&](const QStyleOption* plain) { draw(plain, painter); });
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    if (TakesMark(option)) {
        const auto draw = [&](const QStyleOption* plain, QPainter* p) {
            QProxyStyle::drawControl(element, plain, p, widget);
        };
        // Where the style frames the focus of a button (inside its edge) and of a check box or
        // a radio button (around its caption).
        const auto inside = [&](SubElement frame) {
            return [this, frame, widget](const QStyleOptionButton& o) { return subElementRect(frame, &o, widget); };
        };
        bool drawn = false;
        switch (element) {
        case CE_PushButton:
            drawn = DrawMarked<QStyleOptionButton>(option, painter, widget, inside(SE_PushButtonFocusRect), draw);
            break;
        case CE_CheckBox:
            drawn = DrawMarked<QStyleOptionButton>(option, painter, widget, inside(SE_CheckBoxFocusRect), draw);
            break;
        case CE_RadioButton:
            drawn = DrawMarked<QStyleOptionButton>(option, painter, widget, inside(SE_RadioButtonFocusRect), draw);
            break;
        case CE_ItemViewItem:
            // The current item of a list, on the list's own ground.
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
                const bool alternate = item->features & QStyleOptionViewItem::Alternate;
                const QColor base = item->palette.color(alternate ? QPalette::AlternateBase : QPalette::Base);
                drawn = DrawMarked<QStyleOptionViewItem>(
                    option, painter, widget, [](const QStyleOptionViewItem& o) { return o.rect; }, draw, {base});
            }
            break;
        default: break;
        }
        if (drawn) return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void FocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const {
    if (TakesMark(option)) {
        const auto draw = [&](const QStyleOption* plain, QPainter* p) {
            QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(plain), p, widget);
        };
        // A tool button's mark runs inside its edge, as the style frames it.
        bool drawn = false;
        switch (control) {
        case CC_ComboBox: drawn = DrawMarked<QStyleOptionComboBox>(option, painter, widget, Edge, draw); break;
        case CC_SpinBox: drawn = DrawMarked<QStyleOptionSpinBox>(option, painter, widget, Edge, draw); break;
        case CC_Slider: drawn = DrawMarked<QStyleOptionSlider>(option, painter, widget, Edge, draw); break;
        case CC_ToolButton:
            drawn = DrawMarked<QStyleOptionToolButton>(
                option, painter, widget, [](const QStyleOption& o) { return o.rect.adjusted(3, 3, -3, -3); }, draw);
            break;
        default: break;
        }
        if (drawn) return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect FocusStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    const QRect base = QProxyStyle::subElementRect(element, option, widget);
    if (element != SE_ShapedFrameContents || !HoldsRing(widget)) return base;
    // A frame, drawn or not, at least as wide as the ring.
    return base & option->rect.adjusted(FocusRingWidth, FocusRingWidth, -FocusRingWidth, -FocusRingWidth);
}

FocusStyle& ApplicationFocusStyle() {
    if (auto* style = dynamic_cast<FocusStyle*>(QApplication::style())) return *style;
    auto* style = new FocusStyle(QApplication::style()->name());
    QApplication::setStyle(style);
    return *style;
}

void GiveRingFrame(QAbstractScrollArea& view) {
    ApplicationFocusStyle();
    view.setProperty(kRingFrame, true);
    // The frame's widths are measured again.
    view.setFrameStyle(view.frameStyle());
}
