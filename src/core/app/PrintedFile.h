#pragma once

#include <QString>

class MemoryFile;

// Why the PDF document a print made in `document` is not whole, in French; empty when it is. It
// is read where it is, never whole: its head, its end, and the place its end points to (the
// table of its objects). A writer cut short leaves no end, or an end that points elsewhere.
QString PrintedFileFault(const MemoryFile& document);
