#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>

#include <vector>

class QPainter;
class QWidget;

// The ground a widget paints under its children in place of its palette's window colour: a
// vertical gradient, row by row from `top` to `bottom`. Declared here, it is the ground the texts
// on the widget are made readable on, and the widget's texts that take its colour are given black
// or white, whichever reads on it.
void SetPaintedGround(QWidget* widget, const QColor& top, const QColor& bottom);
// Paints over all of `widget` the ground declared for it.
void PaintGround(QWidget* widget, QPainter& painter);
// The colours `widget` is painted over: the two ends of its rows on a declared gradient, else the
// ground of the nearest widget that fills its own; none when a style sheet paints that ground.
std::vector<QColor> GroundsUnder(const QWidget* widget);

// A text (label, check box, radio button, group box title) given a colour of its own that does
// not read on the ground it is painted on takes the nearest shade of that colour that does; each
// later pass starts again from the colour it was given. A text that only inherits its colour
// keeps following its window's palette (the theme's, or the one its painted ground gives). A text
// in its ground's own colour is hidden on purpose and stays so; a text coloured by a style sheet,
// or over a ground that a style sheet paints, is left to that sheet.
void MakeTextReadable(QWidget* text);
// The same for `root` and every text under it.
void MakeTextsReadable(QWidget* root);
// The colour `text` was given in `group` (Active stands for Inactive too): its own, also where a
// readable shade of it is painted in its place; invalid when it only inherits its colour.
QColor GivenTextColour(const QWidget* text, QPalette::ColorGroup group);

// Keeps every coloured text of the program readable on its ground, whatever palette the theme
// gives: each window's texts as it shows, each text again when its colours or its state change.
class ReadableTexts final : public QObject {
    Q_OBJECT
public:
    // Watches the whole application for as long as it lives.
    explicit ReadableTexts(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_adjusting = false;
};
