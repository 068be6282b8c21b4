#pragma once

#include <QColor>
#include <cstdint>

// 0xBBGGRR, as colours are stored in the settings and the board tables -> QColor.
QColor FromBgr(uint32_t bgr);
// QColor -> 0xBBGGRR (alpha dropped).
uint32_t ToBgr(const QColor& color);
