/*
 * Takes the smaller screen side: on 1920×1080 the pointing hand gets 48 and the theme button 32.
 */
#include "app/CursorSizes.h"

#include <algorithm>

int CustomCursorSize(int cursorIndex, int screenWidth, int screenHeight) {
    const int s = std::min(screenWidth, screenHeight);
    if (cursorIndex != CursorIndex::Main && cursorIndex != CursorIndex::Theme) return 32;
    if (s <= 1024) return 32;
    if (s <= 1199) return cursorIndex == CursorIndex::Main ? 48 : 32;
    if (s <= 1440) return 48;
    return 64;
}
