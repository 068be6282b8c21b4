#pragma once

#include <cstdint>

// How far apart two colours (0xBBGGRR) read: the ratio of their relative luminances (each plus
// 0.05), from 1 (the same) to 21 (black on white). Text stays readable from 3 (large or bold
// text, as the board's numbers are) and 4.5 for small text.
double ContrastRatio(uint32_t a, uint32_t b);
inline constexpr double ReadableContrast = 3.0;

// `font` when it reads on `background`, else the nearest colour of its hue that does: darker on
// a light ground, lighter on a dark one.
uint32_t ReadableFont(uint32_t font, uint32_t background);
