#pragma once

#include <QColor>
#include <QProxyStyle>

#include <vector>

class QAbstractScrollArea;

// The application's style: the desktop's own, with two changes about the focus.
// - In a program theme, where the program chooses the colours, the marks that the desktop's style
//   draws in the palette's colours around the control that has the keys (a button's outline, a
//   field's frame, a check box's caption) could vanish on the theme's faces: they give way to the
//   program's dotted frame, black or white, whichever reads on what the control paints under it,
//   shown as the desktop's styles show theirs: once the keys have moved the focus in the window.
//   Without a theme the desktop's own marks stay.
// - A view framed while it has the focus (FrameWhileFocused) has a frame as wide as its ring,
//   whatever the desktop's: the ring lies around what the view shows, never on it.
// A widget that needs a style of its own derives it from this one.
class FocusStyle : public QProxyStyle {
public:
    // Over the style of that name; without one, over the desktop's style that the application's
    // FocusStyle wraps.
    explicit FocusStyle(const QString& base = QString());

    // The focus marks in the program's dotted frame (a program theme), or the desktop's own: for
    // the application's style and every widget's own FocusStyle alike.
    static void SetProgramMarks(bool on);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;

private:
    // Whether the style's focus mark on this option gives way to the program's.
    bool TakesMark(const QStyleOption* option) const;
    template <typename Option, typename Mark, typename Draw>
    bool DrawMarked(const QStyleOption* option, QPainter* painter, const QWidget* widget, Mark mark, Draw draw,
                    std::vector<QColor> ground = {}) const;

    // Set while a control is drawn without its focus: a mark its style would draw anyway is not.
    mutable int m_unfocused = 0;
};

// The application's FocusStyle, put in place of the desktop's style the first time: before the
// windows are built, so that every control is polished by it from the start.
FocusStyle& ApplicationFocusStyle();

// The width of the ring of dots around a focused view.
inline constexpr int FocusRingWidth = 2;
// Marks `view` as one whose frame holds a focus ring, and gives it that frame.
void GiveRingFrame(QAbstractScrollArea& view);
