#include "app/Scaling.h"
#include "app/ShellRules.h"

#include <gtest/gtest.h>

TEST(HelpKeyGuard, ServesOncePerSecond) {
    HelpKeyGuard guard(1000);
    const QDateTime t0(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);
    struct Press {
        int atMs;
        bool served;
    } presses[] = {{0, true}, {1, false}, {999, false}, {1000, true}, {1500, false}, {2100, true}};
    for (const Press& p : presses) EXPECT_EQ(guard.Accept(t0.addMSecs(p.atMs)), p.served) << p.atMs;
    // A clock set back does not lock the key.
    EXPECT_TRUE(guard.Accept(t0));
}

TEST(EditMenu, ItemsAndEffectsPerKindOfField) {
    struct Case {
        FieldKind kind;
        bool selection;
        PopupItems items;
        ActionEffect copier, coller;
    } cases[] = {
        {FieldKind::Edit, false, {false, true, false, true}, ActionEffect::CopySelection, ActionEffect::Paste},
        {FieldKind::Edit, true, {false, true, true, true}, ActionEffect::CopySelection, ActionEffect::Paste},
        {FieldKind::SpinEdit, true, {false, true, true, true}, ActionEffect::CopySelection, ActionEffect::Paste},
        {FieldKind::Memo, true, {true, true, true, true}, ActionEffect::CopySelection, ActionEffect::Beep},
        {FieldKind::MaskEdit, true, {false, false, false, false}, ActionEffect::Beep, ActionEffect::Beep},
        {FieldKind::StringGrid, false, {false, true, true, false}, ActionEffect::CopyCellText, ActionEffect::Beep},
        {FieldKind::Aucun, true, {true, false, false, false}, ActionEffect::Beep, ActionEffect::Beep},
        {FieldKind::Autre, true, {true, false, false, false}, ActionEffect::Beep, ActionEffect::Beep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const PopupItems p = PopupFor(c.kind, c.selection);
        EXPECT_EQ(p.Beep, c.items.Beep);
        EXPECT_EQ(p.CopyVisible, c.items.CopyVisible);
        EXPECT_EQ(p.CopyEnabled, c.items.CopyEnabled);
        EXPECT_EQ(p.PasteVisible, c.items.PasteVisible);
        EXPECT_EQ(EffectOf(c.kind, MenuAction::Copier), c.copier);
        EXPECT_EQ(EffectOf(c.kind, MenuAction::Coller), c.coller);
    }
}

TEST(ArchiveProgress, FileThenBatchShare) {
    struct Case {
        qint64 fileDone, fileSize, batchDone, batchSize;
        int position;
    } cases[] = {
        {0, 0, 0, 0, 10001},                             // an empty file, batch unknown
        {0, 0, 5, 10, 5001},                             // the batch share wins when known
        {1, 1, 0, 0, 10001},
        {1, 4, 0, 0, 2501},
        {qint64(1) << 32, qint64(1) << 33, 0, 0, 5001},  // 64-bit products
        {3, 4, qint64(3) << 32, qint64(1) << 34, 7501},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArchiveProgressPosition(c.fileDone, c.fileSize, c.batchDone, c.batchSize), c.position);
}

// The worked font sizes: N x EchelleEcran x EchelleFonte for the window, N x EchelleFonte x
// EchelleDialogue for balloons and track-bar labels.
TEST(FontSizes, WorkedExamples) {
    struct Case {
        ScreenMeasures screen;
        double nominal;
        bool window;  // else the dialogue scale
        int points;
    } cases[] = {
        {{1920, 1080, 96, 1920, 1040}, 8, true, 18},   {{1920, 1080, 96, 1920, 1040}, 13, true, 29},
        {{1920, 1080, 96, 1920, 1040}, 5, true, 11},   {{1920, 1080, 96, 1920, 1040}, 4, true, 9},
        {{1920, 1080, 96, 1920, 1040}, 12, false, 11}, {{1920, 1080, 96, 1920, 1040}, 8, false, 7},
        {{1920, 1080, 120, 1920, 1040}, 8, true, 14},  {{1920, 1080, 120, 1920, 1040}, 13, true, 24},
        {{800, 600, 96, 800, 560}, 8, true, 10},       {{800, 600, 96, 800, 560}, 4, true, 5},
        {{800, 600, 96, 800, 560}, 13, true, 16},
    };
    for (const Case& c : cases) {
        const ScaleFactors f = ComputeScaleFactors(c.screen);
        const double factor = c.window ? f.EchelleEcran * f.EchelleFonte : f.EchelleFonte * f.EchelleDialogue;
        EXPECT_EQ(ScaleFontSize(c.nominal, factor), c.points) << c.screen.PixelsPerInch << " N " << c.nominal;
    }
}

TEST(AboutBox, IconSizeByThePanelsLeft) {
    // Below the table, the small icon while the margin holds it, then none.
    const std::pair<int, int> cases[] = {{29, 16}, {30, 16}, {37, 16}, {38, 24}, {45, 24}, {46, 32}, {53, 32},
                                         {54, 40}, {61, 40}, {62, 48}, {77, 48}, {78, 64}, {16, 16}, {15, 0}, {0, 0}};
    for (const auto& [left, size] : cases) EXPECT_EQ(AboutIconSize(left), size) << left;
}

TEST(AboutBox, GradientFromTopToBottom) {
    const uint32_t top = 0xFFDB97, bottom = 0xFFF9EC;
    EXPECT_EQ(GradientColor(top, bottom, 10, 10, 110), top);
    EXPECT_EQ(GradientColor(top, bottom, 110, 10, 110), bottom);
    // Halfway: each component on its own, truncated (0x97 + 0x55 / 2, 0xDB + 0x1E / 2).
    EXPECT_EQ(GradientColor(top, bottom, 60, 10, 110), 0xFFEAC1u);
    EXPECT_EQ(GradientColor(top, bottom, 5, 5, 5), top);  // no height: the first colour
}
