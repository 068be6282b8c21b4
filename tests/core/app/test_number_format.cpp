#include "app/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace NumberFormat;

namespace {

// Expected texts are written with '_' for the no-break space between thousands.
QString Nb(const char* text) {
    return QString::fromUtf8(text).replace(u'_', QChar(0x00A0));
}

struct PatternCase {
    double value;
    const char* pattern;
    const char* expected;
};

const PatternCase kPatternCases[] = {
    // Ties round away from zero on the decimal text, not on the binary double.
    {0.125, "#,##0.00", "0,13"},
    {2.675, "#,##0.00", "2,68"},
    {1.005, "#,##0.00", "1,01"},
    {-2.675, "#,##0.00", "-2,68"},
    {0.115, "0.00", "0,12"},
    {1234.5, "#,##0.00", "1_234,50"},
    {1234567.891, "#,##0.00", "1_234_567,89"},
    {999.995, "#,##0.00", "1_000,00"},
    {0, "#,##0.00", "0,00"},
    {-0.001, "#,##0.00", "0,00"},  // no minus on a value that rounds to zero
    // "#,##": no decimals; a value that rounds to zero gives an empty text.
    {0, "#,##", ""},
    {0.49, "#,##", ""},
    {0.5, "#,##", "1"},
    {999, "#,##", "999"},
    {1000, "#,##", "1_000"},
    {99999999, "#,##", "99_999_999"},
    {100000000, "#,##", "100_000_000"},
    {1500.5, "#,##", "1_501"},
    {-1234567, "#,##", "-1_234_567"},
    {2500.4999, "#,##", "2_500"},
    // Leading zeros and optional decimals.
    {5.5, "00.00", "05,50"},
    {123.456, "00.00", "123,46"},
    {7, "00", "07"},
    {0.5, "#.##", ",5"},
    {1.10, "0.##", "1,1"},
    {3, "0.0#", "3,0"},
    {12.3456, "0.0#", "12,35"},
    {1234.5, "0.00", "1234,50"},  // no grouping without ','
    // Literal text around the number.
    {12.5, "#,##0.00 FRF", "12,50 FRF"},
    {12.5, "\"Total : \"0.0", "Total : 12,5"},
    // Beyond the 15 significant digits the value's text is filled with zeros.
    {123456789012345678.0, "#,##", "123_456_789_012_346_000"},
};

TEST(NumberFormat, PatternTable) {
    for (const auto& c : kPatternCases)
        EXPECT_EQ(FormatFloatPattern(c.value, c.pattern), Nb(c.expected))
            << "value " << c.value << " pattern " << c.pattern;
}

struct GeneralCase {
    double value;
    const char* expected;
};

const GeneralCase kGeneralCases[] = {
    {0, "0"},
    {-0.0, "0"},
    {1, "1"},
    {-3, "-3"},
    {149.5, "149,5"},
    {0.1 + 0.2, "0,3"},  // 15 significant digits hide the binary noise
    {1.0 / 3.0, "0,333333333333333"},
    {2.0 / 3.0, "0,666666666666667"},
    {100000000, "100000000"},
    {123456789012345.0, "123456789012345"},
    {1e15, "1E15"},
    {1.5e20, "1,5E20"},
    {0.0001, "0,0001"},
    {0.00001, "1E-5"},
    {-1.25e-7, "-1,25E-7"},
    {1234.5678, "1234,5678"},
    {std::numeric_limits<double>::quiet_NaN(), "NAN"},
    {std::numeric_limits<double>::infinity(), "INF"},
    {-std::numeric_limits<double>::infinity(), "-INF"},
};

TEST(NumberFormat, GeneralTable) {
    for (const auto& c : kGeneralCases)
        EXPECT_EQ(FormatGeneral(c.value), QString::fromUtf8(c.expected)) << "value " << c.value;
}

TEST(NumberFormat, HugeOrNonFiniteValuesFallBackToGeneralForm) {
    EXPECT_EQ(FormatFloatPattern(1e20, "#,##0.00"), "1E20");
    EXPECT_EQ(FormatFloatPattern(std::nan(""), "#,##"), "NAN");
}

TEST(NumberFormat, RoundDecimalHalfAwayFromZeroOnDecimalText) {
    struct Case {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {2.675, 2, 2.68}, {-2.675, 2, -2.68}, {0.125, 2, 0.13}, {1.005, 2, 1.01},
        {12.34449, 2, 12.34}, {6.559575, 4, 6.5596}, {99.995, 2, 100.0}, {5, 2, 5.0},
        {0.0049, 2, 0.0}, {1e16, 2, 1e16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundDecimal(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
}

}  // namespace
