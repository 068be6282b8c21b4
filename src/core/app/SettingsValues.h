#pragma once

#include <QString>

#include <optional>

// Numbers of the settings file. Reals always use "," as decimal separator, whatever the user's
// locale, so that a value we write is always one we can read back.

// Decimal integer: optional sign and digits, surrounding blanks allowed; nothing else.
std::optional<int> ParseSettingsInt(const QString& text);

// Real with "," as decimal separator and an optional exponent ("1,5", "-2", "1,5E3").
// A "." separator, an empty text, thousands separators, "inf" or "nan" are refused.
std::optional<double> ParseSettingsDouble(const QString& text);

// Shortest general form with up to 15 significant digits and "," as separator: 2.5 -> "2,5",
// 10 -> "10". Not meant for infinities or NaN (callers check first).
QString FormatSettingsDouble(double value);
