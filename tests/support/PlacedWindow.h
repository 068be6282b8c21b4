#pragma once

#include "Placement.h"
#include "ProgramFixture.h"

#include "grids/Catalogue.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QMoveEvent>
#include <QSignalSpy>
#include <functional>
#include <memory>
#include <QtTest>

// The screens the program supports, each with a task bar of 40 pixels below its work area, in the
// program's own colours; then two of them in a theme, whose frames and captions are drawn by a
// style sheet (moderate and strong contrast).
struct SupportedScreen {
    const char* name;
    int width, height, theme;
};
inline constexpr SupportedScreen SupportedScreens[] = {
    {"1920x1080", 1920, 1080, 0},        {"1280x1024", 1280, 1024, 0}, {"1366x768", 1366, 768, 0},
    {"1024x768", 1024, 768, 0},          {"800x600", 800, 600, 0},     {"1366x768 Royal Modéré", 1366, 768, 7},
    {"800x600 Océan Fort", 800, 600, 2},
};

// The columns of a screen row, for a test that adds columns of its own after them.
inline void AddScreenColumns() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("theme");
}

// A row for each supported screen.
inline void AddScreenRows() {
    AddScreenColumns();
    for (const SupportedScreen& s : SupportedScreens) QTest::newRow(s.name) << s.width << s.height << s.theme;
}

// The screen and theme of the running test's row (the columns AddScreenRows adds).
struct ScreenRow {
    int width;
    int height;
    int theme;

    static ScreenRow Current() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, theme);
        return {width, height, theme};
    }
};

// The shipped settings with the given theme.
inline QByteArray SettingsWithTheme(int theme) {
    QFile shipped(QStringLiteral(KENO_SOURCE_DIR "/resources/program/keno.ini"));
    QByteArray text = shipped.open(QIODevice::ReadOnly) ? shipped.readAll() : QByteArray();
    const qsizetype at = text.indexOf("\nTheme=");
    const qsizetype end = at < 0 ? -1 : text.indexOf('\r', at + 1);
    if (end > at) text.replace(at + 1, end - at - 1, "Theme=" + QByteArray::number(theme));
    return text;
}

// The resolution of the desktop's fonts, as the program measures it on the test's screen.
inline int DesktopPixelsPerInch() { return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch()); }

// The main window after its first show, scaled for a screen of the given size, over a program
// folder as shipped (its settings and the catalogue of the systems of 2 numbers).
struct PlacedWindow {
    // The window manager's frame as the window reads it: none until a test gives one.
    std::shared_ptr<QMargins> frame = std::make_shared<QMargins>();
    MainWindowFixture f;
    TKenoMainForm& w = f.w;
    bool ready = false;
    QSize startSize;

    PlacedWindow(int width, int height, int theme = 0)
        : PlacedWindow(ScreenMeasures{width, height, DesktopPixelsPerInch(), width, height - 40}, theme) {}
    explicit PlacedWindow(const ScreenRow& row) : PlacedWindow(row.width, row.height, row.theme) {}
    explicit PlacedWindow(const ScreenMeasures& screen, int theme = 0) : f(Settings(theme)) { Start(screen); }
    // The window of a row, framed once shown by a window manager whose frame takes more room than
    // the scaling left: laid out again for it.
    PlacedWindow(const ScreenRow& row, const QMargins& lateFrame)
        : f(Settings(row.theme), [frame = frame](const QWidget&) { return *frame; }) {
        Start(ScreenMeasures{row.width, row.height, DesktopPixelsPerInch(), row.width, row.height - 40});
        if (!ready) return;
        *frame = lateFrame;
        QMoveEvent framed(w.pos(), w.pos());
        QCoreApplication::sendEvent(&w, &framed);
        Settle();
        startSize = w.size();
    }

    void Start(const ScreenMeasures& screen) {
        QFile::copy(QStringLiteral(KENO_SOURCE_DIR "/resources/program/") + Catalogue::FileName(2),
                    f.folder.filePath(Catalogue::FileName(2)));
        f.platform.screen = screen;
        f.clock.now = QDateTime(QDate(2022, 11, 5), QTime(9, 0), Qt::UTC);
        if (!f.w.FormCreate()) return;
        QSignalSpy done(&f.w, &TKenoMainForm::FirstShowFinished);
        f.w.ShowAtStart();
        ready = done.wait(20000);
        startSize = f.w.size();
    }

    // Laid out again at the given size of the window's inside.
    bool ResizeTo(QSize size) {
        w.resize(size);
        const bool done = QTest::qWaitFor([&] { return w.size() == size; }, 5000);
        Settle();
        return done;
    }

    static const QByteArray* Settings(int theme) {
        static QByteArray text;
        text = SettingsWithTheme(theme);
        return &text;
    }

    // Every pending layout done.
    static void Settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    // The faults a check finds at the window's start size, then at its minimum size; the window
    // comes back to its start size.
    QStringList AtBothSizes(const std::function<QStringList()>& check) {
        Settle();
        QStringList faults = check();
        const QSize smallest = w.minimumSize().expandedTo(w.minimumSizeHint());
        if (!ResizeTo(smallest)) faults << QStringLiteral("la fenêtre ne prend pas sa taille minimale");
        for (const QString& fault : check())
            faults << QStringLiteral("taille minimale %1x%2 : %3").arg(smallest.width()).arg(smallest.height()).arg(fault);
        if (!ResizeTo(startSize)) faults << QStringLiteral("la fenêtre ne reprend pas sa taille");
        faults.removeDuplicates();
        return faults;
    }

    // The faults of placement under root at both sizes.
    QStringList Faults(const QWidget* root, const placement::Options& options = {}) {
        return AtBothSizes([&] { return placement::Faults(root, options); });
    }
};
