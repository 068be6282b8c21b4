/*
 * Checks the file dialog helpers. DialogNameFilters turns "description|patterns" pairs into Qt
 * name filters, and FilterExtension gives the first extension of the filter picked by its index.
 * WithDefaultExtension adds that extension to a bare file name, and FileTypeText names a folder
 * entry in French.
 */
#include "app/FileDialogService.h"
#include "../../support/FileNodes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// One filter string and the name filters it must give.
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
    // The index counts from 1, so 1 is the first pair. "*.htm;*.html" gives htm and "*.*" gives no
    // extension, while 0 and 4 lie outside the three pairs.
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
    // An extension is added only when the last part of the path has none. The dot in "/d.v"
    // belongs to a folder name and is ignored, and an empty extension or an empty path leaves the
    // path as it is.
    for (const auto& c : cases) EXPECT_EQ(WithDefaultExtension(c.path, c.extension), c.expected) << c.path;
}

// Folders, files by their extension, links by what they lead to, and what is neither.
TEST(FileTypeText, FrenchNamesOfWhatAFolderHolds) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir d(dir.path());
    ASSERT_TRUE(d.mkdir(QStringLiteral("Mes grilles")));
    // Names with no extension, a mixed-case one, a double suffix and a leading dot.
    for (const char* name : {"a.grl", "b.Txt", "sans", "archive.tar.gz", ".cache"}) {
        QFile f(d.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Links to a file, to a folder and to a missing target.
    ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("a.grl")), d.filePath(QStringLiteral("lien.grl"))));
    ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("Mes grilles")), d.filePath(QStringLiteral("lien"))));
    ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("absent")), d.filePath(QStringLiteral("rompu.grl"))));
    // A named pipe, which is neither a folder nor a regular file.
    ASSERT_TRUE(filenodes::MakePipe(d.filePath(QStringLiteral("tube"))));
    const struct {
        QString path;
        const char* expected;
    } cases[] = {
        {d.filePath(QStringLiteral("Mes grilles")), "Dossier"},
        {d.filePath(QStringLiteral("a.grl")), "Fichier GRL"},
        {d.filePath(QStringLiteral("b.Txt")), "Fichier TXT"},
        {d.filePath(QStringLiteral("sans")), "Fichier"},
        {d.filePath(QStringLiteral("archive.tar.gz")), "Fichier GZ"},
        {d.filePath(QStringLiteral(".cache")), "Fichier CACHE"},
        {d.filePath(QStringLiteral("lien.grl")), "Fichier GRL"},
        {d.filePath(QStringLiteral("lien")), "Dossier"},
        {d.filePath(QStringLiteral("rompu.grl")), "Raccourci"},
        {d.filePath(QStringLiteral("tube")), "Inconnu"},
        {QDir::rootPath(), "Disque"},
    };
    // The type comes from the last suffix, upper-cased: archive.tar.gz gives GZ and .cache gives
    // CACHE. Links are named after their target, a broken link is "Raccourci", the pipe "Inconnu"
    // and the root "Disque".
    for (const auto& c : cases)
        EXPECT_EQ(FileTypeText(QFileInfo(c.path)), QString::fromUtf8(c.expected)) << c.path.toStdString();
}
}  // namespace
