#pragma once

class StartupSequence;

namespace Themes {
struct ControlStyles;
}

// What the main window asks of every tab of its tab table, each in turn: the bodies of the tab's
// own start-up and first-show phases, and its look in the theme in force. A tab with nothing to do
// there keeps the empty default.
class MainWindowTab {
public:
    virtual ~MainWindowTab() = default;
    virtual void BindStartup(StartupSequence&) {}
    virtual void BindFirstShow(StartupSequence&) {}
    virtual void ApplyTheme(const Themes::ControlStyles&) {}
};
