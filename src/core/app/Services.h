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

// The main window's status bar: the text of its first panel and its progress bar. Screens tell
// their work here; none looks for the bar's widgets.
class StatusBar {
public:
    virtual ~StatusBar() = default;
    virtual QString Text() const = 0;
    virtual void ShowText(const QString& text) = 0;
    // Painted before returning, for work that runs without going back to the event loop.
    virtual void ShowTextNow(const QString& text) = 0;
    virtual void SetProgressRange(int minimum, int maximum) = 0;
    virtual void SetProgress(int value) = 0;
    virtual int ProgressMinimum() const = 0;
    virtual int ProgressMaximum() const = 0;
    virtual int Progress() const = 0;
};

class NoStatusBar final : public StatusBar {
public:
    QString Text() const override { return m_text; }
    void ShowText(const QString& text) override { m_text = text; }
    void ShowTextNow(const QString& text) override { m_text = text; }
    void SetProgressRange(int minimum, int maximum) override {
        m_min = minimum;
        m_max = maximum;
    }
    void SetProgress(int value) override { m_value = value; }
    int ProgressMinimum() const override { return m_min; }
    int ProgressMaximum() const override { return m_max; }
    int Progress() const override { return m_value; }

private:
    QString m_text;
    int m_min = 0, m_max = 1, m_value = 0;
};

// The ten tabs of the main window, in their order on its tab bar (the window's tab table follows
// this order and checks it when it is compiled).
enum class MainTab { Resultats, Numeros, Combinaisons, Selections, Analyses, Graphes, Historiques, EtudeEcarts,
                     Bulletins, Systemes };
inline constexpr int MainTabCount = int(MainTab::Systemes) + 1;

// Brings a tab of the main window to the front: the one way a screen shows another.
class TabSwitcher {
public:
    virtual ~TabSwitcher() = default;
    virtual void ShowTab(MainTab tab) = 0;
};

class NoTabSwitcher final : public TabSwitcher {
public:
    void ShowTab(MainTab) override {}
};

class DeleteGuardedFields;
class DialogService;
class EditFieldMenu;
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
    // The main window's own, once it exists; until then (and in tests of a lone screen) silent ones.
    StatusBar* BarreEtat = nullptr;
    TabSwitcher* Onglets = nullptr;
    // The main window's copy and paste menu, to which each screen hands the edit fields it makes;
    // set before the screens are made, and silent for a screen tested alone.
    EditFieldMenu* MenuEdition = nullptr;
    // The main window's Delete guard, to which each screen hands its number fields that Delete
    // leaves as they are; set and silent as the edit menu is.
    DeleteGuardedFields* GardeSuppr = nullptr;
};
