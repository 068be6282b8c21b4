#pragma once

#include "app/KenoEnvironment.h"
#include "FakeServices.h"

#include <QFile>
#include <QTemporaryDir>

// The services of a main window under test, with a program folder of its own holding the shipped
// settings file (or the given text).
struct ProgramFixture {
    FakeDialogService dialogs;
    FixedClock clock;
    StdRandomSource random;
    FakeLauncher launcher;
    FakeFileDialogService fileDialogs;
    FakeSoundPlayer sounds;
    KenoEnvironment env;
    int splashClosed = 0;
    QTemporaryDir folder;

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
        env.folderInputs = [this] {
            Folders::Inputs in;
            in.exeFolder = folder.path();
            in.xdgDataFolder = folder.filePath("xdg");
            in.fileExists = [](const QString& p) { return QFile::exists(p); };
            in.folderWritable = [](const QString&) { return true; };
            return in;
        };
        env.screenMeasures = [] { return ScreenMeasures{1920, 1080, 96, 1920, 1040}; };
        env.dialogs = &dialogs;
        env.fileDialogs = &fileDialogs;
        env.clock = &clock;
        env.random = &random;
        env.launcher = &launcher;
        env.sounds = &sounds;
        env.firstShowDelayMs = 0;
        env.closeSplash = [this] { ++splashClosed; };
    }
    int Count(const QString& kind) const {
        int n = 0;
        for (const auto& c : dialogs.calls) n += c.kind == kind;
        return n;
    }
};
