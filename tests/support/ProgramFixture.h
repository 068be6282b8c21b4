#pragma once

#include "app/ProgramServices.h"
#include "app/TKenoMainForm.h"
#include "session/Session.h"
#include "FakeServices.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

// The folders and screen of a test run: a program folder of its own and a 1920 x 1080 screen.
class FakePlatform final : public Platform {
public:
    QString exeFolder;
    ScreenMeasures screen{1920, 1080, 96, 1920, 1040};
    Folders::Inputs FolderInputs() const override {
        Folders::Inputs in;
        in.ExeFolder = exeFolder;
        in.XdgDataFolder = exeFolder + QStringLiteral("/xdg");
        in.FileExists = [](const QString& p) { return QFile::exists(p); };
        in.FolderWritable = [](const QString&) { return true; };
        return in;
    }
    ScreenMeasures Screen() const override { return screen; }
};

class CountingSplash final : public SplashScreen {
public:
    int closed = 0;
    void Close() override { ++closed; }
};

// The shipped settings file with the given theme key.
inline QByteArray ShippedSettings(int theme) {
    QFile shipped(QStringLiteral(KENO_SOURCE_DIR "/resources/program/keno.ini"));
    if (!shipped.open(QIODevice::ReadOnly)) return {};
    return shipped.readAll().replace("Theme=0", "Theme=" + QByteArray::number(theme));
}

// The services of a main window under test, made by the program's own factory from fakes, a
// program folder holding the shipped settings file (or the given text), and a session.
struct ProgramFixture {
    FakeDialogService dialogs;
    FixedClock clock;
    StdRandomSource random;
    FakeLauncher launcher;
    FakeFileDialogService fileDialogs;
    FakeSoundPlayer sounds;
    FakePlatform platform;
    CountingSplash splash;
    QTemporaryDir folder;
    std::unique_ptr<ProgramServices> services;
    StartupOptions options;
    Session session;

    explicit ProgramFixture(const QByteArray* settings = nullptr) {
        QFile ini(folder.filePath("keno.ini"));
        if (ini.open(QIODevice::WriteOnly)) {
            if (settings) {
                ini.write(*settings);
            } else {
                QFile shipped(QStringLiteral(KENO_SOURCE_DIR "/resources/program/keno.ini"));
                if (shipped.open(QIODevice::ReadOnly)) ini.write(shipped.readAll());
            }
        }
        ini.close();
        platform.exeFolder = folder.path();
        ProgramServices::Overrides o;
        o.Dialogs = &dialogs;
        o.FileDialogs = &fileDialogs;
        o.Horloge = &clock;
        o.Hasard = &random;
        o.Lanceur = &launcher;
        o.Sons = &sounds;
        o.Plateforme = &platform;
        o.Splash = &splash;
        services = std::make_unique<ProgramServices>(o);
        options.FirstShowDelayMs = 0;
        options.FrameSettleMs = 0;
    }
    Services& Get() { return services->Get(); }
    int Count(const QString& kind) const {
        int n = 0;
        for (const auto& c : dialogs.calls) n += c.kind == kind;
        return n;
    }
};

// A main window over a fixture.
struct MainWindowFixture : ProgramFixture {
    using ProgramFixture::ProgramFixture;
    // The window reads its window manager's frame from `frame` (StartupOptions::FrameMargins).
    MainWindowFixture(const QByteArray* settings, std::function<QMargins(const QWidget&)> frame)
        : ProgramFixture(settings), w{session, *services, WithFrame(std::move(frame))} {}
    TKenoMainForm w{session, *services, options};

    // Creates the window and shows it as at start-up; false when the creation fails or the first
    // show does not end.
    bool CreateAndShow() {
        if (!w.FormCreate()) return false;
        QSignalSpy done(&w, &TKenoMainForm::FirstShowFinished);
        w.ShowAtStart();
        return done.wait(60000);
    }

private:
    StartupOptions& WithFrame(std::function<QMargins(const QWidget&)> frame) {
        options.FrameMargins = std::move(frame);
        return options;
    }
};
