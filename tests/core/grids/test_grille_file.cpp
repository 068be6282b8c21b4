#include "../../support/QtPrint.h"
#include "grids/GrilleFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const std::vector<double> kStakes = {1, 2, 3, 5, 10};

GrilleRecord Grille(double code, std::initializer_list<int> numbers) {
    GrilleRecord g;
    g.StakeCode = code;
    for (int n : numbers)
        g.Numbers[std::size_t(g.Count++)] = std::uint8_t(n);
    return g;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kGolden = QStringLiteral(KENO_TEST_DIR "/data/grilles.grl");

TEST(GrilleFile, GoldenFileRoundTripsByteForByte) {
    const QByteArray golden = ReadAll(kGolden);
    ASSERT_FALSE(golden.isEmpty());
    const auto read = ParseGrilles(golden, kStakes, "grilles.grl");
    ASSERT_TRUE(read) << read.message().toStdString();
    const GrilleList& list = read.value();
    ASSERT_EQ(list.Count(), 10);
    EXPECT_EQ(list[6], Grille(12, {3, 17, 28, 44, 69}));  // stake 2 with the multiplier option
    EXPECT_EQ(list[8].StakeCode, 101);
    EXPECT_EQ(list[9].StakeCode, 110);
    EXPECT_EQ(list[9].Count, 10);
    EXPECT_EQ(WriteGrilles(list), golden);
}

TEST(GrilleFile, WritesCountThenOneLinePerGrid) {
    EXPECT_EQ(WriteGrilles(GrilleList()), "0\r\n");
    GrilleList list;
    list.Append(Grille(20, {1, 70}));
    list.Append(Grille(11.5, {5, 6, 7}));  // a settings stake of 1,5 with the option
    EXPECT_EQ(WriteGrilles(list), "2\r\n20 2 1 70\r\n11.5 3 5 6 7\r\n");

    const std::vector<double> stakes = {1.5, 2, 3, 5, 10};
    const auto back = ParseGrilles(WriteGrilles(list), stakes, "x.grl");
    ASSERT_TRUE(back) << back.message().toStdString();
    EXPECT_TRUE(SameGrilles(list, back.value()));

    const auto empty = ParseGrilles("0\r\n", kStakes, "x.grl");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty.value().IsEmpty());
}

TEST(GrilleFile, AcceptsAnyWhiteSpaceAndLineEnd) {
    const QByteArray variants[] = {
        "2\n1 2 1 2\n12 3 4 5 6\n",
        "2\r\n1  2\t1 2\r\n\r\n12 3 4 5 6",
        "\xEF\xBB\xBF" "2\r\n1 2 1 2\r\n12 3 4 5 6\r\n",
        "2 1 2 1 2 12 3 4 5 6",
        "2\r\n1.0 2 1 2\r\n12 3.0 4 5 6\r\n",
    };
    for (const QByteArray& data : variants) {
        const auto read = ParseGrilles(data, kStakes, "x.grl");
        ASSERT_TRUE(read) << data.toStdString() << read.message().toStdString();
        ASSERT_EQ(read.value().Count(), 2);
        EXPECT_EQ(read.value()[1], Grille(12, {4, 5, 6}));
    }
}

TEST(GrilleFile, MalformedFilesNameTheLineAndChangeNothing) {
    struct Case {
        const char* data;
        const char* message;  // after "Fichier de grilles « f.grl » invalide, "
    } cases[] = {
        {"", "ligne 1 : le nombre de grilles est absent."},
        {"\r\n  \r\n", "ligne 3 : le nombre de grilles est absent."},
        {"abc\r\n", "ligne 1 : « abc » n'est pas un nombre de grilles valide."},
        {"-1\r\n", "ligne 1 : « -1 » n'est pas un nombre de grilles valide."},
        {"2.5\r\n", "ligne 1 : « 2.5 » n'est pas un nombre de grilles valide."},
        {"30001\r\n1 2 1 2\r\n", "ligne 1 : 30001 grilles dépassent la capacité de 30 000 grilles."},
        {"99999999999\r\n", "ligne 1 : 99999999999 grilles dépassent la capacité de 30 000 grilles."},
        {"2\r\n1 2 1 2\r\n", "ligne 3 : fin du fichier : 2 grilles annoncées, 1 trouvées."},
        {"1\r\n1 2 1 2\r\n3 2 5 6\r\n", "ligne 3 : données en trop après la dernière des 1 grilles annoncées."},
        {"1\r\n4 2 1 2\r\n", "ligne 2 : la grille 1 a un code de mise inconnu (4)."},
        {"2\r\n1 2 1 2\r\n16 2 1 2\r\n", "ligne 3 : la grille 2 a un code de mise inconnu (16)."},
        {"1\r\n109 2 1 2\r\n", "ligne 2 : la grille 1 a un code de mise inconnu (109)."},
        {"1\r\n0 2 1 2\r\n", "ligne 2 : la grille 1 a un code de mise inconnu (0)."},
        {"1\r\nx 2 1 2\r\n", "ligne 2 : « x » n'est pas un nombre."},
        {"1\r\nnan 2 1 2\r\n", "ligne 2 : « nan » n'est pas un nombre."},
        {"1\r\n1 1 5\r\n", "ligne 2 : la grille 1 annonce « 1 » numéros ; il en faut de 2 à 10."},
        {"1\r\n1 0\r\n", "ligne 2 : la grille 1 annonce « 0 » numéros ; il en faut de 2 à 10."},
        {"1\r\n1 11 1 2 3 4 5 6 7 8 9 10 11\r\n", "ligne 2 : la grille 1 annonce « 11 » numéros ; il en faut de 2 à 10."},
        {"1\r\n1 2.5 5 7\r\n", "ligne 2 : la grille 1 annonce « 2.5 » numéros ; il en faut de 2 à 10."},
        {"1\r\n1 2 0 5\r\n", "ligne 2 : la grille 1 contient « 0 », qui n'est pas un numéro de 1 à 70."},
        {"1\r\n1 2 5 71\r\n", "ligne 2 : la grille 1 contient « 71 », qui n'est pas un numéro de 1 à 70."},
        {"1\r\n1 2 5 6.5\r\n", "ligne 2 : la grille 1 contient « 6.5 », qui n'est pas un numéro de 1 à 70."},
        {"1\r\n1 3 5 x 7\r\n", "ligne 2 : « x » n'est pas un nombre."},
        {"1\r\n1 2 5 5\r\n", "ligne 2 : les numéros de la grille 1 doivent être croissants et distincts (5 après 5)."},
        {"1\r\n1 2 6 5\r\n", "ligne 2 : les numéros de la grille 1 doivent être croissants et distincts (5 après 6)."},
        {"1\r\n1 3 5 6\r\n", "ligne 3 : la grille 1 est incomplète : le fichier se termine avant ses numéros."},
        {"1\r\n1", "ligne 2 : la grille 1 est incomplète : le fichier se termine avant ses numéros."},
        // A short line takes the next line's values: the fault shows where it is found.
        {"2\r\n1 3 5 6\r\n1 2 7 8\r\n", "ligne 3 : les numéros de la grille 1 doivent être croissants et distincts (1 après 6)."},
        {"2\n1 2 1 2\n\n2 2 3 99\n", "ligne 4 : la grille 2 contient « 99 », qui n'est pas un numéro de 1 à 70."},
    };
    for (const auto& c : cases) {
        const auto read = ParseGrilles(c.data, kStakes, "f.grl");
        EXPECT_FALSE(read) << c.data;
        EXPECT_EQ(read.message(), QString::fromUtf8("Fichier de grilles « f.grl » invalide, ") + QString::fromUtf8(c.message))
            << c.data;
    }
}

TEST(GrilleFile, ReadsUpToCapacity) {
    QByteArray data = "30000\r\n";
    for (int i = 0; i < 30000; ++i)
        data += "1 2 1 2\r\n";
    const auto read = ParseGrilles(data, kStakes, "x.grl");
    ASSERT_TRUE(read) << read.message().toStdString();
    EXPECT_EQ(read.value().Count(), 30000);
}

TEST(GrilleFile, ReceiptReaderContinuesAfterTheGridSection) {
    GrlTokenReader in("1\r\n1 2 1 2\r\n2\r\n1234567 1\r\n");
    ASSERT_TRUE(ReadGrilles(in, kStakes, "r.rdj"));
    QByteArray token;
    ASSERT_TRUE(in.Next(token));
    EXPECT_EQ(token, "2");
    EXPECT_EQ(in.Line(), 3);
}

TEST(GrilleFile, SaveAndLoadThroughFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("mes grilles.grl");
    GrilleList list;
    list.Append(Grille(15, {2, 4, 6, 8}));
    const Outcome saved = SaveGrillesFile(path, list);
    ASSERT_TRUE(saved) << saved.message().toStdString();
    EXPECT_EQ(ReadAll(path), "1\r\n15 4 2 4 6 8\r\n");

    list.Append(Grille(1, {1, 2}));
    ASSERT_TRUE(SaveGrillesFile(path, list));  // replaces the old content whole
    const auto back = LoadGrillesFile(path, kStakes);
    ASSERT_TRUE(back) << back.message().toStdString();
    EXPECT_TRUE(SameGrilles(back.value(), list));

    QFile bad(dir.filePath("abime %2.grl"));  // a "%2" in the name must not take the line number
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("2\r\n1 2 1 2\r\n");
    bad.close();
    const auto invalid = LoadGrillesFile(bad.fileName(), kStakes);
    EXPECT_FALSE(invalid);
    EXPECT_TRUE(invalid.message().startsWith(QString::fromUtf8("Fichier de grilles « abime %2.grl » invalide, ligne 3 : ")))
        << invalid.message().toStdString();

    const auto absent = LoadGrillesFile(dir.filePath("absent.grl"), kStakes);
    EXPECT_FALSE(absent);
    EXPECT_TRUE(absent.message().contains("absent.grl")) << absent.message().toStdString();
}

TEST(GrilleFile, FailedSaveIsReportedAndKeepsWhatIsThere) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    GrilleList list;
    list.Append(Grille(1, {1, 2}));
    const QString missingFolder = dir.filePath("absent/grilles.grl");
    const Outcome failed = SaveGrillesFile(missingFolder, list);
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.message(), QString::fromUtf8("Impossible d'enregistrer les grilles dans le fichier « %1 » : le dossier "
                                       "n'existe pas.")
                         .arg(missingFolder));
    // A folder in the way of the file is left as it is.
    ASSERT_TRUE(QDir(dir.path()).mkdir("dossier.grl"));
    EXPECT_FALSE(SaveGrillesFile(dir.filePath("dossier.grl"), list));
    EXPECT_TRUE(QFileInfo(dir.filePath("dossier.grl")).isDir());

    // The backup creates its grids folder; a file standing where the folder should be stops it.
    const QString gridsFolder = dir.filePath("donnees/Grilles");
    ASSERT_TRUE(SaveGrillesBackup(gridsFolder, list));
    EXPECT_EQ(ReadAll(gridsFolder + "/Grlbak.grl"), "1\r\n1 2 1 2\r\n");
    QFile blocker(dir.filePath("fichier"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Outcome blocked = SaveGrillesBackup(dir.filePath("fichier/Grilles"), list);
    EXPECT_FALSE(blocked);
    EXPECT_TRUE(blocked.message().contains("ne peut pas être créé")) << blocked.message().toStdString();
}

}  // namespace
