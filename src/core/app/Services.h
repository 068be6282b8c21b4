#pragma once

#include "app/Folders.h"
#include "app/Scaling.h"

#include <QDateTime>
#include <QString>
#include <random>

// Services injected into the program so that tests are deterministic.

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime NowUtc() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime NowUtc() const override { return QDateTime::currentDateTimeUtc(); }
};

// The program's random numbers: Next(n) gives 0..n-1, as rand() mod n does.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed(unsigned seed) = 0;
    virtual int Next(int n) = 0;
};

class StdRandomSource final : public RandomSource {
public:
    void Seed(unsigned seed) override { m_engine.seed(seed); }
    int Next(int n) override {
        if (n <= 1) return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
    }

private:
    std::mt19937 m_engine{5489u};
};

// Opens documents and starts programs (text editor, help, a restart of the program).
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool OpenDocument(const QString& path) = 0;
    virtual bool StartProgram(const QString& program, const QStringList& arguments) = 0;
};

// Plays the program's sounds; each new sound cuts off the one playing. Silent where no audio runs.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(int soundIndex) = 0;
};

class SilentSoundPlayer final : public SoundPlayer {
public:
    void Play(int) override {}
};

// Where the program runs: its folders and its screen.
class Platform {
public:
    virtual ~Platform() = default;
    virtual Folders::Inputs FolderInputs() const = 0;
    virtual ScreenMeasures Screen() const = 0;
};

// The splash window of the start-up; closing it twice does nothing.
class SplashScreen {
public:
    virtual ~SplashScreen() = default;
    virtual void Close() = 0;
};

class NoSplashScreen final : public SplashScreen {
public:
    void Close() override {}
};

class DialogService;
class FileDialogService;

// The services of one program run, handed to every screen. None is ever null: a tool or a test
// that needs none gets a no-op one.
struct Services {
    DialogService* Dialogs = nullptr;
    FileDialogService* FileDialogs = nullptr;
    Clock* Horloge = nullptr;
    RandomSource* Hasard = nullptr;
    Launcher* Lanceur = nullptr;
    SoundPlayer* Sons = nullptr;
    Platform* Plateforme = nullptr;
    SplashScreen* Splash = nullptr;
};
