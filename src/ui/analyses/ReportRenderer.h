#pragma once

#include "analyses/ReportStyles.h"

#include <QImage>
#include <QString>

class QObject;
class QTextDocument;
struct ReportDocument;

// Renders the report into a new rich-text document in a style set: checkpoint k is the anchor
// ReportAnchor(k), the first summary entry the anchor "sommaire"; link i carries the address
// ReportLinkHref(i). The styles' point sizes are multiplied by fontScale.
QTextDocument* RenderReport(const ReportDocument& doc, ReportLook look, double fontScale, QObject* parent);
QString ReportAnchor(int checkpoint);
QString ReportSummaryAnchor();

// The report's pictures (ReportImage), on a transparent ground.
QImage ReportPicture(int image);
// The background tile of a style: dark green clovers (Style 1), one pale clover on white (Style 2).
QImage ReportTile(ReportLook look);
