#pragma once

#include "app/Outcome.h"
#include "widgets/PrintJob.h"

#include <QStringList>

class QPrinter;

// Prints lines of text with the markup of CombStatsPrint (<CENTER>, <RIGHT>, <BR>) in one job:
// margins of 15 mm on the left, 5 mm on the right, 4 mm at the top and 2 mm at the bottom, one
// monospace font, a new page when one is full. A printer that fails gives the French message of
// what failed.
PrintEnd PrintTaggedLines(QPrinter& printer, const QStringList& lines, const QString& jobTitle);
