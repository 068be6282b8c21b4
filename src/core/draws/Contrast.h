#pragma once

#include <cstdint>
#include <vector>

// How far apart two colours (0xBBGGRR) read: the ratio of their relative luminances (each plus
// 0.05), from 1 (the same) to 21 (black on white). Text stays readable from 3 (large or bold
// text, as the board's numbers are) and 4.5 for small text.
double ContrastRatio(uint32_t a, uint32_t b);
inline constexpr double ReadableContrast = 3.0;

// `font` when it reads on `background`, else the nearest colour of its hue that does: darker on
// a light ground, lighter on a dark one.
uint32_t ReadableFont(uint32_t font, uint32_t background);

// The same over several grounds at once (the colours a gradient runs through, say): `font` when
// it reads on each of them, else the nearest colour of its hue that reads on all.
uint32_t ReadableFontOn(uint32_t font, const std::vector<uint32_t>& grounds);

// Black or white, whichever reads better on the worst of `grounds`: for a text whose colour means
// nothing of its own.
uint32_t PlainFontOn(const std::vector<uint32_t>& grounds);
