#pragma once

#include "app/Scaling.h"

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

// The measures of the primary screen: full size, pixels per inch and work area.
ScreenMeasures MeasurePrimaryScreen();

// Scales every control laid out in design units inside root by M / D: its edges, and its font when
// it has one of its own. Controls placed by a layout follow their layout.
void ScaleWidgetTree(QWidget* root, int m, int d);

// What the scaling and the fonts of a window change, as laid out in design units: the places of
// the controls no layout places, the fonts and minimum sizes of all. The window is scaled once
// more from there when its first scaling left no room for its frame.
class DesignLayout {
public:
    explicit DesignLayout(QWidget* root);
    void Restore() const;

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect geometry;
        bool placed;
        bool ownFont;
        QFont font;
        QSize minimum;
    };
    std::vector<Control> m_controls;
};
