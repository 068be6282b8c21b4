/*
 * Checks CustomCursorSize against the smaller screen side. The main cursor is 32 at 768 or 1024,
 * 48 from 1080 and 64 at 2160. The theme cursor reaches 48 only from 1200 (1199 stays 32). Both
 * drag cursors are always 32, and the portrait 1080x1920 follows its 1080.
 */
#include "app/CursorSizes.h"

#include <gtest/gtest.h>

TEST(CustomCursorSize, FollowsTheSmallerSideOfTheScreen) {
    struct Case {
        int width, height, main, theme;
    } cases[] = {
        {1280, 1024, 32, 32}, {1024, 768, 32, 32},   {1920, 1080, 48, 32}, {1600, 1199, 48, 32},
        {1920, 1200, 48, 48}, {2560, 1440, 48, 48},  {3840, 2160, 64, 64}, {1080, 1920, 48, 32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CustomCursorSize(CursorIndex::Main, c.width, c.height), c.main) << c.width << "x" << c.height;
        EXPECT_EQ(CustomCursorSize(CursorIndex::Theme, c.width, c.height), c.theme) << c.width << "x" << c.height;
        EXPECT_EQ(CustomCursorSize(CursorIndex::GlisserUn, c.width, c.height), 32);
        EXPECT_EQ(CustomCursorSize(CursorIndex::GlisserPlusieurs, c.width, c.height), 32);
    }
}
