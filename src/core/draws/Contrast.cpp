#include "draws/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Channel(uint32_t value) {
    const double c = double(value & 0xFF) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(uint32_t bgr) {
    return 0.2126 * Channel(bgr) + 0.7152 * Channel(bgr >> 8) + 0.0722 * Channel(bgr >> 16);
}

// Each channel moved the fraction t of the way to `target` (0 or 255).
uint32_t Towards(uint32_t bgr, int target, double t) {
    uint32_t out = 0;
    for (int shift : {0, 8, 16}) {
        const int c = int((bgr >> shift) & 0xFF);
        out |= uint32_t(std::clamp(int(std::lround(c + (target - c) * t)), 0, 255)) << shift;
    }
    return out;
}

}  // namespace

double ContrastRatio(uint32_t a, uint32_t b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {
double LeastContrast(uint32_t font, const std::vector<uint32_t>& grounds) {
    double least = 21.0;
    for (uint32_t g : grounds) least = std::min(least, ContrastRatio(font, g));
    return least;
}
}  // namespace

uint32_t ReadableFont(uint32_t font, uint32_t background) { return ReadableFontOn(font, {background}); }

uint32_t ReadableFontOn(uint32_t font, const std::vector<uint32_t>& grounds) {
    if (grounds.empty() || LeastContrast(font, grounds) >= ReadableContrast) return font;
    // Darker on a light ground, lighter on a dark one, in the same hue: the colour keeps its
    // meaning (drawn, common, chosen) and becomes readable.
    const uint32_t target = PlainFontOn(grounds);
    for (int step = 1; step <= 20; ++step) {
        const uint32_t moved = Towards(font, target ? 255 : 0, step / 20.0);
        if (LeastContrast(moved, grounds) >= ReadableContrast) return moved;
    }
    return target;
}

uint32_t PlainFontOn(const std::vector<uint32_t>& grounds) {
    return LeastContrast(0x000000, grounds) >= LeastContrast(0xFFFFFF, grounds) ? 0x000000 : 0xFFFFFF;
}
