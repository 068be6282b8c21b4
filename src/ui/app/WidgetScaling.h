#pragma once

#include "app/Scaling.h"

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>
#include <vector>

// The measures of the primary screen: full size, pixels per inch and work area.
ScreenMeasures MeasurePrimaryScreen();

// Scales every control laid out in design units inside root by M / D: its edges, and its font when
// it has one of its own, that font also by `fontFactor`. Controls placed by a layout follow their
// layout.
void ScaleWidgetTree(QWidget* root, int m, int d, double fontFactor = 1.0);

// Scales a dialog's controls as ScaleWidgetTree does. A dialog shrinks with a small screen more than
// the window does: a check box left lower than the tick box its style draws, which would lose its
// lower edge, grows to the tick box's height about its middle.
void ScaleDialogTree(QWidget* dialog, int m, int d);

// What the scaling and the fonts of a window change, as laid out in design units: the places of
// the controls no layout places, the fonts and minimum sizes of all. The window is scaled once
// more from there when its first scaling left no room for its frame.
class DesignLayout {
public:
    explicit DesignLayout(QWidget* root);
    void Restore() const;
    // Runs `change` with the fonts passed on from parent to child as they were when the controls
    // were laid out: once shown, a widget under a style sheet takes the application's font rather
    // than its parent's, and passes nothing on to its children.
    void WithFontsAsDesigned(const std::function<void()>& change) const;
    // The same after a change of style sheets, which gives a widget under one the application's
    // font again: the controls that followed their parent's font follow it again.
    void FollowParentFonts() const;
    // The controls under a style sheet as laid out, with no size of their own, take the desktop's
    // font whatever their parent's: its points are meant as on a 96-dpi desktop, so they are given
    // it at `factor`, as the window's other fonts in points, and keep it when a style sheet changes.
    void DesktopFontsAt(double factor) const;

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect geometry;
        bool placed;
        bool styled;  // under a style sheet as laid out: its font never followed its parent's
        bool ownFont;
        QFont font;
        QSize minimum;
    };
    std::vector<Control> m_controls;
};
