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

TEST(FilterExtension, FirstPatternOfThePickedFilter) {
    const QString filter = QString::fromUtf8("Texte (*.txt)|*.txt|Page HTML (*.htm *.html)|*.htm;*.html|Tous|*.*");
    EXPECT_EQ(FilterExtension(filter, 1), "txt");
    EXPECT_EQ(FilterExtension(filter, 2), "htm");
    EXPECT_EQ(FilterExtension(filter, 3), "");  // names no extension
    EXPECT_EQ(FilterExtension(filter, 0), "");
    EXPECT_EQ(FilterExtension(filter, 4), "");
}

TEST(WithDefaultExtension, AddedOnlyToANameWithout) {
    const struct {
        const char* path;
        const char* extension;
        const char* expected;
    } cases[] = {
        {"/d/etude", "txt", "/d/etude.txt"},
        {"/d/etude.htm", "txt", "/d/etude.htm"},
        {"/d.v/etude", "csv", "/d.v/etude.csv"},
        {"/d/etude", "", "/d/etude"},
        {"", "txt", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WithDefaultExtension(c.path, c.extension), c.expected) << c.path;
}
}  // namespace
