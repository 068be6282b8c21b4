#pragma once

#include <QString>

// `text` with a no-break space (U+00A0, as the program's numbers group their thousands) in place
// of the space before "?", "!", ":", ";" and "»" and after "«": French typography keeps those
// signs with their words, so that a text that wraps never starts a line with one of them.
QString WithNoBreakSpaces(const QString& text);

// `text` with the first "/" of each path (a "/" at its start or after a space, before a letter)
// joined to the folder after it by a word joiner (U+2060), so that a path that wraps never leaves
// its "/" alone at the end of a line. For the text shown only: the joiner is invisible, but it is
// a character of the string.
QString WithPathRootsJoined(const QString& text);

// `text` where a path (a run of letters that holds a "/" before a letter, a "." or a "_") breaks
// after its "/" only, the first excepted: a zero-width space (U+200B) after each other "/", a word
// joiner (U+2060) at each other place where a line could break in it (after a hyphen, say). A
// path's name keeps its hyphens whole. For the text shown only, as above.
QString WithPathsBrokenAtSlashes(const QString& text);
