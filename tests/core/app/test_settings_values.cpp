#include "app/SettingsValues.h"
#include "app/TextEncoding.h"

#include <gtest/gtest.h>

#include <limits>

#include <QLocale>

#include <optional>

TEST(SettingsValues, DecimalParsingIsStrictAndUsesTheComma) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"1,5", 1.5},     {"1.5", std::nullopt}, {"", std::nullopt},     {" 2,5 ", 2.5},
        {"-0,25", -0.25}, {"+3", 3.0},           {",5", 0.5},            {"5,", 5.0},
        {"6,55957", 6.55957}, {"1,5E3", 1500.0}, {"2e-1", 0.2},          {"1e", std::nullopt},
        {"-", std::nullopt},  {",", std::nullopt}, {"1 000", std::nullopt}, {"1,5,0", std::nullopt},
        {"abc", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e400", std::nullopt},
        {"0x10", std::nullopt}, {"1;2", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = ParseSettingsDouble(QString::fromUtf8(c.text));
        ASSERT_EQ(value.has_value(), c.expected.has_value());
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.expected);
        }
    }
}

TEST(SettingsValues, IntegerParsingIsStrict) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"5", 5}, {"-3", -3}, {" 7 ", 7}, {"+0", 0}, {"-2147483648", -2147483647 - 1}, {"2147483647", 2147483647},
        {"2147483648", std::nullopt}, {"99999999999999999999", std::nullopt}, {"", std::nullopt},
        {"x", std::nullopt}, {"5,0", std::nullopt}, {"0x10", std::nullopt}, {"1 2", std::nullopt}, {"-", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseSettingsInt(QString::fromUtf8(c.text)), c.expected);
    }
}

TEST(SettingsValues, WritingAlwaysUsesTheCommaAndReadsBack) {
    // A locale with "." must not leak into the file: the reader would then refuse the value.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        double value;
        const char* text;
    };
    // Fifteen digits when they give the value back, the shortest exact form otherwise.
    const Case cases[] = {{2.5, "2,5"},
                          {-1.5, "-1,5"},
                          {10, "10"},
                          {0.1 + 0.2, "0,30000000000000004"},
                          {6.55957, "6,55957"},
                          {-0.0, "0"},
                          {1e20, "1e+20"},
                          {0.0001, "0,0001"},
                          {std::numeric_limits<double>::max(), "1,7976931348623157e+308"},
                          {-std::numeric_limits<double>::max(), "-1,7976931348623157e+308"},
                          {std::numeric_limits<double>::denorm_min(), "4,94065645841247e-324"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = FormatSettingsDouble(c.value);
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        const auto back = ParseSettingsDouble(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, c.value);
    }
    QLocale::setDefault(QLocale::c());
}

TEST(TextEncoding, Utf8FirstThenWindows1252) {
    struct Case {
        QByteArray bytes;
        TextEncoding encoding;
        QString text;
    };
    const Case cases[] = {
        {"Devise=\xE2\x82\xAC", TextEncoding::Utf8, QString::fromUtf8("Devise=€")},
        {"\xEF\xBB\xBF[G]", TextEncoding::Utf8, "[G]"},
        {"Devise=\x80", TextEncoding::Windows1252, QString::fromUtf8("Devise=€")},
        {"\xE9t\xE9 \x9C \x81", TextEncoding::Windows1252, QString::fromUtf8("été œ \u0081")},
        {"plain", TextEncoding::Utf8, "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        TextEncoding detected{};
        EXPECT_EQ(DecodeText(c.bytes, &detected), c.text);
        EXPECT_EQ(detected, c.encoding);
        QByteArray encoded;
        ASSERT_TRUE(EncodeText(c.text, c.encoding, &encoded));
        EXPECT_EQ(DecodeText(encoded, c.encoding), c.text);
    }
    QByteArray out = "unchanged";
    EXPECT_FALSE(EncodeText(QString::fromUtf8("中"), TextEncoding::Windows1252, &out));
    EXPECT_EQ(out, "unchanged");
}

TEST(TextEncoding, BadTokensAreQuotedPrintableAndShort) {
    const struct {
        QByteArray bytes;
        const char* expected;
    } cases[] = {
        {"12a", "12a"},
        {QByteArray("\x01\x02z", 3), "??z"},
        {QByteArray("1\0" "2\0", 4), "1?2?"},
        {"\xE9t\xE9", "été"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst…"},
        {QByteArray(10000, 'x'), "xxxxxxxxxxxxxxxxxxxx…"},
    };
    for (const auto& c : cases) EXPECT_EQ(PrintableExcerpt(c.bytes), QString::fromUtf8(c.expected)) << c.expected;
}
