#pragma once

#include <QByteArray>
#include <QString>

// Why a PDF document made for a print to a file is not whole, in French (a writer cut short
// leaves no end, or an end that points outside the document); empty when it is whole.
QString PrintedFileFault(const QByteArray& document);
