#include "analyses/ReportRenderer.h"

#include "analyses/ReportDocument.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cmath>

QString ReportAnchor(int checkpoint) { return QStringLiteral("cp%1").arg(checkpoint); }

namespace {

const QString kSummaryAnchor = QStringLiteral("sommaire");

// The first style set: light text on a dark green ground. Box-drawing texts use a monospace
// font that carries the box-drawing characters and arrows.
std::array<QTextCharFormat, ReportStyle::Count> StyleSet(double fontScale) {
    struct Def {
        const char* family;
        int points;
        QRgb color;
        bool bold, italic, underline;
    };
    static const Def defs[ReportStyle::Count] = {
        {"Liberation Mono", 12, 0xFFFFFF, false, false, false},     // 0 text
        {"Liberation Sans", 20, 0xFF0000, true, false, false},      // 1 titles
        {"Liberation Sans", 12, 0xFFFF00, true, true, false},       // 2 headings
        {"Liberation Serif", 12, 0xFF0000, false, true, false},     // 3
        {"Liberation Serif", 12, 0x00FF00, false, true, true},      // 4 summary links
        {"DejaVu Sans Mono", 11, 0x00FFFF, true, false, true},      // 5 grid links
        {"Liberation Mono", 12, 0xFF00FF, true, false, false},      // 6 in common
        {"Liberation Mono", 12, 0xFFFFFF, true, false, false},      // 7 count lines
        {"Liberation Mono", 12, 0xFFFFFF, false, false, true},      // 8 labels
        {"DejaVu Sans Mono", 11, 0xFFFFFF, true, false, false},     // 9 box drawing
        {"Liberation Sans", 10, 0xFFFFFF, false, false, false},     // 10 beside the hotspots
        {"Liberation Mono", 10, 0xFFFFFF, false, false, false},     // 11 statistics table
    };
    std::array<QTextCharFormat, ReportStyle::Count> set;
    for (int s = 0; s < ReportStyle::Count; ++s) {
        const Def& d = defs[s];
        QTextCharFormat& f = set[static_cast<size_t>(s)];
        f.setFontFamilies({QString::fromLatin1(d.family)});
        f.setFontPointSize(std::max(1.0, std::round(d.points * fontScale)));
        f.setForeground(QColor::fromRgb(d.color));
        f.setFontWeight(d.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(d.italic);
        f.setFontUnderline(d.underline);
    }
    return set;
}

// Image 3: a four-leaf clover for the summary's bullets; image 1: a return arrow for hotspots.
QImage Picture(int image) {
    QImage img(16, 15, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (image == ReportImage::Puce) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2E, 0xCC, 0x40));
        for (const QPointF c : {QPointF(5, 4.5), QPointF(11, 4.5), QPointF(5, 10.5), QPointF(11, 10.5)})
            p.drawEllipse(c, 3.2, 3.2);
        p.setBrush(QColor(0x1B, 0x7A, 0x26));
        p.drawEllipse(QPointF(8, 7.5), 1.6, 1.6);
    } else {
        p.setPen(QPen(QColor(0xFF, 0xD7, 0x00), 2));
        p.drawLine(QPointF(8, 13), QPointF(8, 3));
        QPainterPath head;
        head.moveTo(3, 7);
        head.lineTo(8, 1.5);
        head.lineTo(13, 7);
        p.drawPath(head);
    }
    return img;
}

QUrl ImageUrl(int image) { return QUrl(QStringLiteral("image%1").arg(image)); }

}  // namespace

QTextDocument* RenderReport(const ReportDocument& doc, double fontScale, QObject* parent) {
    auto* out = new QTextDocument(parent);
    out->setUndoRedoEnabled(false);
    out->setDocumentMargin(11);
    for (int image : {ReportImage::Retour, ReportImage::Puce})
        out->addResource(QTextDocument::ImageResource, ImageUrl(image), Picture(image));
    const std::array<QTextCharFormat, ReportStyle::Count> styles = StyleSet(fontScale);

    QTextCursor cur(out);
    cur.beginEditBlock();
    bool empty = true;
    QStringList pendingAnchors;  // checkpoints wait for the next text or image
    QTextBlockFormat left;
    left.setAlignment(Qt::AlignLeft);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    const auto newBlock = [&](const QTextBlockFormat& f) {
        if (empty) cur.setBlockFormat(f);
        else cur.insertBlock(f);
        empty = false;
    };
    const auto linkFormat = [&doc](QTextCharFormat f, int32_t link) {
        const int32_t target = doc.LinkTargets[static_cast<size_t>(link)];
        f.setAnchor(true);
        f.setAnchorHref(QLatin1Char('#') +
                        (target == ReportDocument::VersSommaire ? kSummaryAnchor : ReportAnchor(target)));
        return f;
    };
    const auto anchored = [&](QTextCharFormat f, bool firstSummaryLink) {
        if (firstSummaryLink) pendingAnchors << kSummaryAnchor;
        if (!pendingAnchors.isEmpty()) {
            f.setAnchor(true);
            f.setAnchorNames(pendingAnchors);
            pendingAnchors.clear();
        }
        return f;
    };
    for (const ReportItem& it : doc.Items) {
        switch (it.Kind) {
        case ReportItemKind::Checkpoint:
            pendingAnchors << ReportAnchor(doc.CheckpointNumber(it.Text));
            break;
        case ReportItemKind::Break: {
            QTextBlockFormat rule;
            rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
            newBlock(rule);
            break;
        }
        case ReportItemKind::Bullet:
        case ReportItemKind::Hotspot: {
            newBlock(left);
            QTextImageFormat img;
            img.setName(ImageUrl(it.Image).toString());
            img.setWidth(16);
            img.setHeight(15);
            QTextCharFormat f = anchored(img, false);
            if (it.Link >= 0) f = linkFormat(f, it.Link);
            cur.insertImage(f.toImageFormat());
            break;
        }
        case ReportItemKind::Text: {
            if (it.Place == ReportPlacement::Centered) newBlock(centred);
            else if (it.Place == ReportPlacement::NewLine || empty) newBlock(left);
            QTextCharFormat f = anchored(styles[static_cast<size_t>(it.Style)], it.Link == 0);
            if (it.Link >= 0) f = linkFormat(f, it.Link);
            cur.insertText(it.Text, f);
            break;
        }
        }
    }
    cur.endEditBlock();
    return out;
}
