/*
 * Tests how Folders picks its data folder and builds paths from the program folder and the data
 * folder. The first test swaps FileExists and FolderWritable for lambdas, so Resolve never touches
 * the disk. The last test uses SystemInputs inside a temporary directory to check real file checks
 * and folder creation.
 */
#include "app/Folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

// When LocalAppData is set, only its KenoEtudes marker moves data away from a writable program
// folder, and the XDG marker is then ignored. When it is empty, the XDG marker counts instead. A
// read-only program folder falls back to the per-user folder, or to itself when neither base is
// set.
TEST(Folders, DataFolderFollowsTheMarkerRule) {
    struct Case {
        const char* name;
        const char* localAppData;
        const char* xdg;
        // FileExists matches these exact strings. The trailing-separator case passes
        // "/home/u/local/" yet still hits varMarker, so Resolve must strip the separator before
        // joining.
        QSet<QString> markers;  // bounds-cache files that exist
        bool exeWritable;
        const char* exeFolder;
        const char* expectedExe;
        const char* expectedData;
    };
    // A marker is the base, plus KenoEtudes, plus the same bornes.dat name that BoundsCacheFile
    // uses.
    const QString varMarker = "/home/u/local/KenoEtudes/bornes.dat";
    const QString xdgMarker = "/home/u/.local/share/KenoEtudes/bornes.dat";
    const Case cases[] = {
        {"variable set, marker there", "/home/u/local", "/home/u/.local/share", {varMarker}, true, "/opt/keno",
         "/opt/keno", "/home/u/local/KenoEtudes"},
        {"variable set, first run", "/home/u/local", "/home/u/.local/share", {}, true, "/opt/keno", "/opt/keno",
         "/opt/keno"},
        {"variable set, marker only in the XDG folder", "/home/u/local", "/home/u/.local/share", {xdgMarker}, true,
         "/opt/keno", "/opt/keno", "/opt/keno"},
        {"variable unset, marker in the XDG folder", "", "/home/u/.local/share", {xdgMarker}, true, "/opt/keno",
         "/opt/keno", "/home/u/.local/share/KenoEtudes"},
        {"variable unset, first run", "", "/home/u/.local/share", {}, true, "/opt/keno", "/opt/keno", "/opt/keno"},
        {"trailing separators removed", "/home/u/local/", "", {varMarker}, true, "/opt/keno/", "/opt/keno",
         "/home/u/local/KenoEtudes"},
        {"executable at the root", "", "", {}, true, "/", "/", "/"},
        {"read-only program folder: the per-user folder", "", "/home/u/.local/share", {}, false, "/usr/lib/keno",
         "/usr/lib/keno", "/home/u/.local/share/KenoEtudes"},
        {"read-only program folder, no per-user base", "", "", {}, false, "/usr/lib/keno", "/usr/lib/keno",
         "/usr/lib/keno"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folders::Inputs in;
        in.ExeFolder = c.exeFolder;
        in.LocalAppData = c.localAppData;
        in.XdgDataFolder = c.xdg;
        in.FileExists = [&](const QString& p) { return c.markers.contains(p); };
        // Every folder asked about reports the same writability, the one the case gives for the
        // program folder.
        in.FolderWritable = [&](const QString&) { return c.exeWritable; };
        const Folders f = Folders::Resolve(in);
        EXPECT_EQ(f.ExeFolder(), QString(c.expectedExe));
        EXPECT_EQ(f.DataFolder(), QString(c.expectedData));
    }
}

TEST(Folders, PathsAreBuiltFromTheTwoFolders) {
    // SettingsFile and HelpFile come from the first folder; every other path comes from the
    // second.
    const Folders f("/opt/keno", "/home/u/d");
    using D = Folders::FileDialog;
    const std::pair<D, QString> dialogs[] = {
        {D::SaveDialog1, "/home/u/d/Grilles"},   {D::OpenDialog1, "/home/u/d/Grilles"},
        {D::SaveDialog2, QString::fromUtf8("/home/u/d/Sélections")}, {D::OpenDialog2, QString::fromUtf8("/home/u/d/Sélections")},
        {D::SaveDialog3, "/home/u/d"},
        {D::SaveDialog4, "/home/u/d/Listes"},    {D::OpenDialog3, "/home/u/d/Listes"},
        {D::SaveDialog5, QString::fromUtf8("/home/u/d/Systèmes")}, {D::OpenDialog4, QString::fromUtf8("/home/u/d/Systèmes")},
    };
    // Save and open dialogs of one kind share a sub-folder, while SaveDialog3 starts in the data
    // folder itself.
    for (const auto& [dialog, folder] : dialogs) EXPECT_EQ(f.InitialFolder(dialog), folder);
    EXPECT_EQ(f.SettingsFile(), "/opt/keno/keno.ini");
    EXPECT_EQ(f.HelpFile(), "/opt/keno/keno-aide.html");
    EXPECT_EQ(f.BoundsCacheFile(), "/home/u/d/bornes.dat");
    EXPECT_EQ(f.FiltersFolder(), "/home/u/d/Filtres");
    EXPECT_EQ(f.DataFile("Bilan.dat"), "/home/u/d/Bilan.dat");

    // The root case checks that joining to "/" gives "/keno.ini", not "//keno.ini".
    const Folders root("/", "/");
    EXPECT_EQ(root.SettingsFile(), "/keno.ini");
    EXPECT_EQ(root.GridsFolder(), "/Grilles");
}

TEST(Folders, RealFileSystemChecksAndFolderCreation) {
    QTemporaryDir dir;
    Folders::Inputs in = Folders::SystemInputs();
    in.ExeFolder = dir.filePath("prog");
    in.LocalAppData = dir.filePath("local");
    ASSERT_TRUE(QDir().mkpath(in.ExeFolder));
    // No marker exists yet and the new program folder is writable, so the first-run rule keeps
    // data there.
    EXPECT_EQ(Folders::Resolve(in).DataFolder(), in.ExeFolder);

    const Folders perUser(in.ExeFolder, Folders::PerUserFolder(in));
    ASSERT_TRUE(perUser.EnsureDataFolder());
    // The file dialogs start in the sub-folders: they are there from the first run on.
    for (const QString& sub : {perUser.GridsFolder(), perUser.SelectionsFolder(), perUser.ListsFolder(),
                               perUser.SystemsFolder()})
        EXPECT_TRUE(QFileInfo(sub).isDir()) << sub.toStdString();
    // Creating the marker on disk is what makes the next Resolve switch to local/KenoEtudes.
    QFile marker(perUser.BoundsCacheFile());
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_EQ(Folders::Resolve(in).DataFolder(), dir.filePath("local/KenoEtudes"));

    // A data folder below a regular file cannot be created.
    const Outcome made = Folders(in.ExeFolder, perUser.BoundsCacheFile() + "/sous").EnsureDataFolder();
    EXPECT_FALSE(made);
    EXPECT_TRUE(made.message().contains("sous")) << made.message().toStdString();
}
