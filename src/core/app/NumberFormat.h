#pragma once

#include <QString>

// French number texts for the whole program, whatever the system locale: decimal comma and
// U+00A0 between groups of thousands. Rounding works on the value's decimal text (at most 15
// significant digits, as the user reads it), a tie going away from zero: 2.675 -> "2,68".
namespace NumberFormat {

inline constexpr QChar DecimalSeparator = u',';
inline constexpr QChar ThousandSeparator = QChar(0x00A0);

// A number picture: '0' a digit always written, '#' a digit written when significant,
// '.' the place of the decimal separator, ',' anywhere before it turns on grouping by thousands.
// Other characters are copied as they stand (quoted text too, without its quotes); a value
// that rounds to zero with no '0' placeholder gives an empty number ("#,##" of 0 is "").
// Not supported: sections (';') and exponent pictures ('E+'). Values of 1e18 or more, NaN and
// infinities are written in the general form.
QString FormatFloatPattern(double value, const char* pattern);

// Shortest text with up to 15 significant digits: fixed notation for
// decimal exponents -5 < e < 15, else "1,5E-7" / "1E15". Integers carry no separator.
QString FormatGeneral(double value);

// The value rounded to `decimals` places on its decimal text, half away from zero.
double RoundDecimal(double value, int decimals);

}  // namespace NumberFormat
