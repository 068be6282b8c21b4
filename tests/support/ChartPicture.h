#pragma once

#include "DpiRun.h"
#include "PrintedPages.h"

#include "graphs/GraphesTab.h"
#include "graphs/KenoChartView.h"

#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <vector>

// A chart as the user sees it, on the screen or on the sheet the tab prints, with where the view's
// pixels lie on it.
struct ChartPicture {
    QImage Image;
    QPointF Origin;    // the view's top left
    double Scale = 1;  // the picture's pixels to one of the view

    // The picture's pixels whose middles lie in `r`, given in the view's pixels.
    QRect Area(const QRectF& r) const {
        const auto first = [](double from) { return int(std::ceil(from - 0.5)); };
        const QPoint from(first(Origin.x() + r.left() * Scale), first(Origin.y() + r.top() * Scale));
        const QPoint to(first(Origin.x() + r.right() * Scale) - 1, first(Origin.y() + r.bottom() * Scale) - 1);
        return QRect(from, to).intersected(Image.rect());
    }
};

// The chart's viewport as shown.
inline ChartPicture ShownChart(const KenoChartView& chart) { return {chart.viewport()->grab().toImage(), {}, 1}; }

// The chart shown by the tab, printed by the tab's own print on a sheet drawn at `dpi`: the chart
// is scaled to the sheet's printable width or height and centred across it, at its top.
inline ChartPicture PrintedChart(GraphesTab& tab, const KenoChartView& chart, double dpi = 300) {
    ChartPicture picture;
    QRectF printable;
    PageImagePrinter printer(
        [&](const QImage& sheet, const QRectF& area, const std::vector<PrintedText>&) {
            if (!picture.Image.isNull()) return;
            picture.Image = sheet;
            printable = area;
        },
        dpi);
    if (!tab.PrintChart(printer) || picture.Image.isNull()) return {};
    const QSizeF view = chart.viewport()->size();
    picture.Scale = std::min(printable.width() / view.width(), printable.height() / view.height());
    picture.Origin = printable.topLeft() + QPointF((printable.width() - view.width() * picture.Scale) / 2, 0);
    return picture;
}

// The first and the last row (or column) of an area where some pixel matches, and how many that spans.
struct Span {
    int First = -1;
    int Last = -1;
    int Length() const { return First < 0 ? 0 : Last - First + 1; }
};

template <class Match>
bool RowMatches(const QImage& image, const QRect& area, int y, Match match) {
    for (int x = area.left(); x <= area.right(); ++x)
        if (match(image.pixel(x, y))) return true;
    return false;
}

template <class Match>
Span RowsWith(const QImage& image, const QRect& area, Match match) {
    Span span;
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (RowMatches(image, area, y, match)) {
            if (span.First < 0) span.First = y;
            span.Last = y;
        }
    return span;
}

// The lowest run of rows of `area` where some pixel matches.
template <class Match>
Span LowestRowsWith(const QImage& image, const QRect& area, Match match) {
    Span span;
    for (int y = area.bottom(); y >= area.top(); --y) {
        const bool hit = RowMatches(image, area, y, match);
        if (hit) {
            if (span.Last < 0) span.Last = y;
            span.First = y;
        } else if (span.Last >= 0) {
            break;
        }
    }
    return span;
}

// The columns of `area` where some pixel matches, as a span of columns.
template <class Match>
Span ColumnsWith(const QImage& image, const QRect& area, Match match) {
    Span span;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (match(image.pixel(x, y))) {
                if (span.First < 0) span.First = x;
                span.Last = x;
                break;
            }
    return span;
}

// A pixel of another colour than the given ones.
inline auto NoneOf(std::initializer_list<QRgb> colours) {
    return [list = std::vector<QRgb>(colours)](QRgb p) {
        return std::none_of(list.begin(), list.end(), [p](QRgb c) { return (p & 0xFFFFFF) == (c & 0xFFFFFF); });
    };
}

// The rows the number written on a point takes: what is much darker than the point's fill inside
// its square, kept clear of the outline (the pen widens with a print's scale).
inline int PointNumberInk(const ChartPicture& pic, QPointF centre, int half, QRgb fill) {
    const double inside = half - 3;
    const QRectF square(centre.x() - inside, centre.y() - inside, 2 * inside + 1, 2 * inside + 1);
    const int ground = qGray(fill);
    return RowsWith(pic.Image, pic.Area(square), [ground](QRgb p) { return ground - qGray(p) > 40; }).Length();
}

// A run's report (see DpiRun.h): its resolution, then for each text of the table how many rows
// it takes on the screen, and on the printed sheet in the chart's pixels.
template <class Texts, class Places>
QByteArray TextsReport(const Texts& texts, const ChartPicture& shown, const ChartPicture& printed, const Places& at) {
    QByteArray out =
        "ppp\t" + QByteArray::number(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch())) + '\n';
    for (const auto& t : texts)
        out += QByteArray(t.name) + '\t' + QByteArray::number(t.measure(shown, at)) + '\t' +
               QByteArray::number(t.measure(printed, at) / printed.Scale, 'f', 2) + '\n';
    return out;
}

// What differs between the runs' reports: a text that takes other rows than at 96 pixels per inch,
// or whose print is not as high as on the screen at the chart's scale (the sheet's pixels round
// otherwise than the screen's, within a pixel and a half).
template <class Texts>
QStringList TextsFaults(const Texts& texts, const std::vector<DpiRunResult>& runs) {
    QStringList faults;
    std::map<int, std::map<QString, std::pair<int, double>>> found;
    for (const DpiRunResult& r : runs) {
        if (!r.Ok) faults << r.Failure;
        for (const QByteArray& line : r.Output.split('\n')) {
            const QList<QByteArray> f = line.split('\t');
            if (f.size() == 2 && f[1].toInt() != r.Dpi)
                faults << QStringLiteral("écran de %1 ppp lu à %2 ppp").arg(r.Dpi).arg(QString::fromLatin1(f[1]));
            if (f.size() == 3) found[r.Dpi][QString::fromUtf8(f[0])] = {f[1].toInt(), f[2].toDouble()};
        }
    }
    for (const auto& t : texts) {
        const QString name = QString::fromUtf8(t.name);
        const int at96 = found[96][name].first;
        if (at96 <= 0) faults << QStringLiteral("%1 : rien à 96 ppp").arg(name);
        for (const DpiRunResult& r : runs) {
            const auto [shown, printed] = found[r.Dpi][name];
            if (shown != at96)
                faults
                    << QStringLiteral("%1 : %2 px à 96 ppp, %3 px à %4 ppp").arg(name).arg(at96).arg(shown).arg(r.Dpi);
            if (std::abs(printed - shown) > 1.5)
                faults << QStringLiteral("%1 à %2 ppp : %3 px à l'écran, %4 imprimés")
                              .arg(name)
                              .arg(r.Dpi)
                              .arg(shown)
                              .arg(printed);
        }
    }
    return faults;
}
