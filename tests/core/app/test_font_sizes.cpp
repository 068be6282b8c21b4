#include "app/FontSizes.h"

#include <gtest/gtest.h>

#include <map>

// Each control has one nominal size, and the table holds the design's sizes tab by tab.
TEST(FontSizes, OneNominalSizePerControl) {
    std::map<QString, int> sizes;
    for (const NominalFont& n : NominalFontSizes()) {
        const auto [it, added] = sizes.emplace(n.Name, n.Size);
        EXPECT_TRUE(added) << n.Name.toStdString();
    }
    const std::pair<const char*, int> samples[] = {
        {"Theme", 5},      {"ButtonApropos", 6}, {"RBut7", 10},     {"Button70", 13},   {"Label20", 13},
        {"LabelDate", 14}, {"CGauge4", 4},       {"Edit19", 9},     {"Label", 13},      {"ComboBoxRNS", 6},
        {"RxLabel3", 12},  {"LabelC", 5},        {"Label49", 13},   {"RxLabel32", 11},  {"Edit23", 9},
        {"CGauge5", 4},    {"Label79", 14},      {"MaskEdit2", 12}, {"RadioButton5", 5}, {"EditRang", 9},
    };
    for (const auto& [name, size] : samples) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(sizes.count(QString::fromLatin1(name)));
        EXPECT_EQ(sizes[QString::fromLatin1(name)], size);
    }
    EXPECT_FALSE(sizes.count(QStringLiteral("Button71")));
    EXPECT_FALSE(sizes.count(QStringLiteral("Label21")));
}
