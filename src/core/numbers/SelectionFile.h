#pragma once

#include "app/Outcome.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The number-selection file ".slt", written and read by the Combinaisons and Systèmes tabs:
// 71 whitespace-separated decimal integers, a count then one value per number 1..70
// (1 green, 2 grey, anything else not selected).
namespace SelectionFile {

inline constexpr int NumberCount = 70;
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t Green = 1;
inline constexpr std::uint8_t Grey = 2;
// A selection file is 71 short numbers; anything much larger is not one.
inline constexpr qint64 MaxFileSize = 64 * 1024;

// Value of number n at index n - 1: None, Green or Grey.
using Values = std::array<std::uint8_t, NumberCount>;

struct Contents {
    qint64 Count = 0;  // the first value as written; readers that rebuild the selection ignore it
    Values Marks{};    // values other than Green and Grey read as None
};

// Exactly 71 integers (optional sign, up to 9 digits), separated by any white space; CR LF or LF.
OutcomeOf<Contents> Parse(const QByteArray& data, const QString& fileName);
OutcomeOf<Contents> Load(const QString& path);

// The first value is the count given, by default the count of marked numbers (green and grey);
// the Combinaisons tab gives its green count. The Systèmes tab puts a blank after every value;
// the Combinaisons tab none after the last. One line, no line end.
enum class Layout { BlankAfterEach, NoFinalBlank };
QByteArray Format(const Values& marks, Layout layout, std::optional<qint64> count = std::nullopt);
// A failed save keeps the old file whole.
Outcome Save(const QString& path, const Values& marks, Layout layout, std::optional<qint64> count = std::nullopt);

}  // namespace SelectionFile
