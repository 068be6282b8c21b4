#pragma once

#include <QComboBox>
#include <cstdint>

// A drop-down list of colours, each with its swatch; the colour is a TColor (0xBBGGRR). A colour
// that is not in the list is added to it when set.
class ColorComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ColorComboBox(uint32_t initial, QWidget* parent = nullptr);
    uint32_t Color() const;
    void SetColor(uint32_t bgr);

signals:
    void ColorChanged(uint32_t bgr);

private:
    void AddColor(uint32_t bgr);
};
