#include "widgets/ColorComboBox.h"

#include "widgets/Colors.h"

#include <QPixmap>

namespace {
// The sixteen basic colours, then a few light ones.
constexpr uint32_t kColors[] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
                                0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
                                0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0};
}  // namespace

ColorComboBox::ColorComboBox(uint32_t initial, QWidget* parent) : QComboBox(parent) {
    for (uint32_t c : kColors) AddColor(c);
    SetColor(initial);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) { emit ColorChanged(Color()); });
}

void ColorComboBox::AddColor(uint32_t bgr) {
    QPixmap swatch(24, 12);
    swatch.fill(FromBgr(bgr));
    addItem(QIcon(swatch), QString(), QVariant::fromValue(bgr));
}

uint32_t ColorComboBox::Color() const { return currentData().value<uint32_t>(); }

void ColorComboBox::SetColor(uint32_t bgr) {
    int i = findData(QVariant::fromValue(bgr));
    if (i < 0) {
        AddColor(bgr);
        i = count() - 1;
    }
    setCurrentIndex(i);
}
