#pragma once

#include <QString>
#include <functional>

class Clock;
class DialogService;
class Launcher;
class RandomSource;
class SoundPlayer;
class StartupSequence;

// The services the main window is given; tests pass fakes.
struct KenoEnvironment {
    DialogService* dialogs = nullptr;
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
    Launcher* launcher = nullptr;
    SoundPlayer* sounds = nullptr;
    // The pause of the first show before the splash closes.
    int firstShowDelayMs = 1500;
    // Closes the splash window when it is still there (start-up failure, first show).
    std::function<void()> closeSplash;
    // Lets a test record or replace phases before they run.
    std::function<void(StartupSequence&)> adjustStartup;
    std::function<void(StartupSequence&)> adjustFirstShow;
};
