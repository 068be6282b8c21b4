#pragma once

#include <QByteArray>
#include <QString>

// Text files we read may come from the Windows era: UTF-8 is tried first, and bytes that are not
// valid UTF-8 are taken as Windows-1252 (where 0x80 is the euro sign).
enum class TextEncoding { Utf8, Windows1252 };

// A leading UTF-8 byte-order mark is not part of the text.
QString DecodeText(const QByteArray& bytes, TextEncoding* detected = nullptr);
QString DecodeText(const QByteArray& bytes, TextEncoding encoding);

// Returns false (and leaves *out untouched) when a character has no byte in the encoding.
bool EncodeText(const QString& text, TextEncoding encoding, QByteArray* out);

bool IsValidUtf8(const QByteArray& bytes);

// A bad token as a message quotes it: decoded like our text files, every control or unprintable
// character shown as "?", cut to `maxChars` with "…". Binary or UTF-16 bytes stay readable and short.
QString PrintableExcerpt(const QByteArray& bytes, int maxChars = 20);
