#pragma once

class StartupSequence;

namespace Themes {
struct ControlStyles;
}

// What the main window asks of every tab of its tab table, each in turn: the bodies of the tab's
// own start-up and first-show phases, its look in the theme in force, and the sizes it works out
// itself from the screen's factors. A tab with nothing to do there keeps the empty default.
class MainWindowTab {
public:
    virtual ~MainWindowTab() = default;
    virtual void BindStartup(StartupSequence&) {}
    virtual void BindFirstShow(StartupSequence&) {}
    virtual void ApplyTheme(const Themes::ControlStyles&) {}
    // Once the window is laid out again for a frame taller than the room its scaling left, its
    // controls have the design's sizes scaled by the new factors: the tab works its own out again.
    virtual void ApplyScale() {}
};
