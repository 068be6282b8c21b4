#pragma once

#include <QString>

// `text` with a no-break space (U+00A0, as the program's numbers group their thousands) in place
// of the space before "?", "!", ":", ";" and "»" and after "«": French typography keeps those
// signs with their words, so that a text that wraps never starts a line with one of them.
QString WithNoBreakSpaces(const QString& text);
