#pragma once

#include <QColor>
#include <QLabel>

// A label whose text carries a shadow below and to the right, as the board's draw and mode labels
// have. The shadow size is in design units (1 normally, 2 while the mouse is over some labels) and
// is multiplied by the scale, at least one pixel. Size 0 draws no shadow.
class ShadowLabel : public QLabel {
    Q_OBJECT
public:
    explicit ShadowLabel(QWidget* parent = nullptr);
    explicit ShadowLabel(const QString& text, QWidget* parent = nullptr);

    QColor ShadowColor() const { return m_shadowColor; }
    void SetShadowColor(const QColor& color);
    int ShadowSize() const { return m_shadowSize; }
    void SetShadowSize(int size);
    void SetShadowScale(double scale);
    // The shadow's offset in pixels.
    int ShadowOffset() const;
    // When set, text that does not fit the label is drawn in the largest smaller size that fits.
    void SetFitText(bool on);
    bool FitsText() const { return m_fitText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool DrawsShadow() const;

    QColor m_shadowColor;
    int m_shadowSize = 1;
    double m_shadowScale = 1.0;
    bool m_fitText = false;
};
