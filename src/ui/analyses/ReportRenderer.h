#pragma once

#include <QString>

class QObject;
class QTextDocument;
struct ReportDocument;

// Renders the report into a new rich-text document in the report's first style set: checkpoint
// k is the anchor ReportAnchor(k), a link points at its target's anchor (the first summary entry
// is the anchor "sommaire"). The styles' point sizes are multiplied by fontScale.
QTextDocument* RenderReport(const ReportDocument& doc, double fontScale, QObject* parent);
QString ReportAnchor(int checkpoint);
