#pragma once

#include "app/Folders.h"
#include "app/Scaling.h"

#include <QString>
#include <functional>

class Clock;
class DialogService;
class FileDialogService;
class Launcher;
class RandomSource;
class SoundPlayer;
class StartupSequence;

// The services the main window is given; tests pass fakes.
struct KenoEnvironment {
    DialogService* dialogs = nullptr;
    FileDialogService* fileDialogs = nullptr;
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
    Launcher* launcher = nullptr;
    SoundPlayer* sounds = nullptr;
    // The pause of the first show before the splash closes.
    int firstShowDelayMs = 1500;
    // Closes the splash window when it is still there (start-up failure, first show).
    std::function<void()> closeSplash;
    // Where the program and its data live; unset: the running process and the real file system.
    std::function<Folders::Inputs()> folderInputs;
    // The screen the window is scaled to; unset: the primary screen.
    std::function<ScreenMeasures()> screenMeasures;
    // Lets a test record or replace phases before they run.
    std::function<void(StartupSequence&)> adjustStartup;
    std::function<void(StartupSequence&)> adjustFirstShow;
};
