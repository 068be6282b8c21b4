#pragma once

#include "analyses/ReportDocument.h"
#include "draws/DrawDates.h"
#include "draws/DrawTable.h"
#include "../../support/DrawTestSupport.h"

#include <QStringList>
#include <algorithm>
#include <set>
#include <vector>

namespace analysestest {



// The report as lines of plain text, the way a reader sees it: a text from a new line or centred
// starts a line, a same-line text continues it; a break is a line "----"; checkpoints add nothing.
struct Line {
    QString Text;
    bool Centered = false;
    int Style = -1;  // style of the line's first text
};

inline std::vector<Line> Lines(const ReportDocument& doc) {
    std::vector<Line> lines;
    for (const ReportItem& it : doc.Items) {
        switch (it.Kind) {
        case ReportItemKind::Checkpoint: break;
        case ReportItemKind::Break: lines.push_back({QStringLiteral("----"), false, -1}); break;
        case ReportItemKind::Bullet:
        case ReportItemKind::Hotspot:
            lines.push_back({QStringLiteral("[%1]").arg(it.Image), false, -1});
            break;
        case ReportItemKind::Text:
            if (it.Place == ReportPlacement::SameLine && !lines.empty())
                lines.back().Text += it.Text;
            else
                lines.push_back({it.Text, it.Place == ReportPlacement::Centered, it.Style});
            break;
        }
    }
    return lines;
}

// The lines after the heading of a checkpoint up to the section's closing break.
inline std::vector<Line> SectionLines(const ReportDocument& doc, const QString& checkpoint) {
    ReportDocument part;
    bool in = false;
    for (const ReportItem& it : doc.Items) {
        if (it.Kind == ReportItemKind::Checkpoint) in = it.Text == checkpoint;
        else if (in && it.Kind == ReportItemKind::Break) break;
        else if (in) part.Items.push_back(it);
    }
    std::vector<Line> lines = Lines(part);
    if (!lines.empty()) lines.erase(lines.begin());  // the heading
    return lines;
}

// One line per item, for the golden file.
inline QString Dump(const ReportDocument& doc) {
    QString out;
    const auto place = [](ReportPlacement p) {
        return QChar(p == ReportPlacement::NewLine ? u'n' : p == ReportPlacement::SameLine ? u's' : u'c');
    };
    const auto link = [&doc](const ReportItem& it) {
        if (it.Link < 0) return QString();
        const int32_t t = doc.LinkTargets[static_cast<size_t>(it.Link)];
        return QStringLiteral(" lien %1 -> %2").arg(it.Link).arg(
            t == ReportDocument::VersSommaire ? QStringLiteral("sommaire") : doc.Checkpoints[static_cast<size_t>(t)]);
    };
    for (const ReportItem& it : doc.Items) {
        switch (it.Kind) {
        case ReportItemKind::Text:
            out += QStringLiteral("T %1 %2 |%3|%4\n").arg(place(it.Place)).arg(it.Style).arg(it.Text, link(it));
            break;
        case ReportItemKind::Break: out += QStringLiteral("BREAK\n"); break;
        case ReportItemKind::Checkpoint:
            out += QStringLiteral("CHECKPOINT %1 %2\n").arg(doc.CheckpointNumber(it.Text)).arg(it.Text);
            break;
        case ReportItemKind::Bullet: out += QStringLiteral("BULLET %1\n").arg(it.Image); break;
        case ReportItemKind::Hotspot: out += QStringLiteral("HOTSPOT %1%2\n").arg(it.Image).arg(link(it)); break;
        }
    }
    return out;
}

// Draws of given numbers on consecutive days from 2010-01-01, first draw of each day.
inline DrawTable TableOf(const std::vector<std::vector<int>>& draws, int32_t firstDate = 20100101) {
    DrawTable t;
    QDate day = *IntToDate(firstDate);
    for (const std::vector<int>& numbers : draws) {
        t.Append(drawtest::MakeDraw(day.year() * 10000 + day.month() * 100 + day.day(), 1, numbers));
        day = day.addDays(1);
    }
    return t;
}

// A fixed pseudo-random table (its own generator, so that the golden file never moves).
inline DrawTable FixtureTable(int count) {
    uint32_t seed = 12345;
    std::vector<std::vector<int>> draws;
    for (int r = 0; r < count; ++r) {
        std::vector<int> d;
        while (d.size() < 20) {
            seed = seed * 1103515245u + 12345u;
            const int x = static_cast<int>((seed >> 16) % 70) + 1;
            if (std::find(d.begin(), d.end(), x) == d.end()) d.push_back(x);
        }
        draws.push_back(d);
    }
    return analysestest::TableOf(draws, 20221025);
}

}  // namespace analysestest
