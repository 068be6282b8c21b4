#include "analyses/ReportRenderer.h"

#include "analyses/ReportDocument.h"
#include "analyses/ReportNavigation.h"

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

std::array<QTextCharFormat, ReportStyle::Count> StyleSet(ReportLook look, double fontScale) {
    const ReportStyleSet& styles = ReportStyles(look);
    std::array<QTextCharFormat, ReportStyle::Count> set;
    for (int s = 0; s < ReportStyle::Count; ++s) {
        const ReportTextStyle& d = styles.Styles[static_cast<size_t>(s)];
        QTextCharFormat& f = set[static_cast<size_t>(s)];
        f.setFontFamilies({QString::fromLatin1(d.Family)});
        f.setFontPointSize(ScaledPoints(d.Points, fontScale));
        f.setForeground(QColor::fromRgb(d.Rgb));
        f.setFontWeight(d.Bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(d.Italic);
        f.setFontUnderline(d.Underline);
        f.setFontStrikeOut(d.Strike);
    }
    return set;
}

// Image 3: a four-leaf clover for the summary's bullets; image 1: a return arrow for hotspots.
QImage PictureOf(int image) {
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

void Clover(QPainter& p, QPointF centre, double r, const QColor& leaf) {
    p.setPen(Qt::NoPen);
    p.setBrush(leaf);
    for (const QPointF d : {QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)})
        p.drawEllipse(centre + d * r * 0.7, r * 0.75, r * 0.75);
}

QUrl ImageUrl(int image) { return QUrl(QStringLiteral("image%1").arg(image)); }

}  // namespace

QString ReportSummaryAnchor() { return kSummaryAnchor; }

QImage ReportPicture(int image) { return PictureOf(image); }

QImage ReportTile(ReportLook look) {
    const bool one = look == ReportLook::Style1;
    const int side = one ? 85 : 100;
    QImage tile(side, side, QImage::Format_RGB32);
    tile.fill(QColor::fromRgb(ReportStyles(look).Background));
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    if (one) {
        for (const QPointF c : {QPointF(21, 21), QPointF(63, 63), QPointF(63, 21), QPointF(21, 63)})
            Clover(p, c, 8, QColor(0x00, 0x24, 0x00));
    } else {
        Clover(p, QPointF(50, 50), 14, QColor(0xE6, 0xF5, 0xE6));
    }
    return tile;
}

QTextDocument* RenderReport(const ReportDocument& doc, ReportLook look, double fontScale, QObject* parent) {
    auto* out = new QTextDocument(parent);
    out->setUndoRedoEnabled(false);
    out->setDocumentMargin(11);
    for (int image : {ReportImage::Retour, ReportImage::Puce})
        out->addResource(QTextDocument::ImageResource, ImageUrl(image), PictureOf(image));
    const std::array<QTextCharFormat, ReportStyle::Count> styles = StyleSet(look, fontScale);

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
    const auto linkFormat = [](QTextCharFormat f, int32_t link) {
        f.setAnchor(true);
        f.setAnchorHref(ReportLinkHref(link));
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
