#pragma once

#include <QString>

// `text` with a no-break space (U+00A0, as the program's numbers group their thousands) in place
// of the space before "?", "!", ":", ";" and "»" and after "«": French typography keeps those
// signs with their words, so that a text that wraps never starts a line with one of them.
QString WithNoBreakSpaces(const QString& text);

// `text` with a break opportunity (a zero-width space, U+200B) after each "/" inside a path (a run
// of letters that starts with "/"), so that a path longer than its line wraps between its folders
// instead of running past the edge; dates and fractions keep theirs. For the text shown only: the
// break is invisible, but it is a character of the string.
QString WithBreaksInPaths(const QString& text);
