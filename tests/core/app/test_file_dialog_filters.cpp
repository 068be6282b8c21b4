#include "app/FileDialogService.h"

#include <gtest/gtest.h>

namespace {
struct FilterCase {
    const char* filter;
    QStringList expected;
};

TEST(DialogNameFilters, PairsBecomeNameFilters) {
    const FilterCase cases[] = {
        {"Fichiers Grilles (*.grl)|*.grl", {"Fichiers Grilles (*.grl)"}},
        {"Fichiers Grilles (*.grl)|*.grl|Fichiers Reçus (*.rdj)|*.rdj",
         {"Fichiers Grilles (*.grl)", QString::fromUtf8("Fichiers Reçus (*.rdj)")}},
        // A description that does not show its patterns gets them, several separated by blanks.
        {"Systèmes|*.syr;*.slt", {QString::fromUtf8("Systèmes (*.syr *.slt)")}},
        // A description without its pattern is dropped rather than matching everything.
        {"Fichiers Grilles (*.grl)|*.grl|Orphelin", {"Fichiers Grilles (*.grl)"}},
        {"", {}},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(DialogNameFilters(QString::fromUtf8(c.filter)), c.expected) << c.filter;
}
}  // namespace
