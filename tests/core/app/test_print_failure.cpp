#include "app/PrintFailure.h"
#include "app/PrintedFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// What stopped a print names the output file and why it could not be written there, or the
// printer (by its name, else as the one chosen), at the step where it stopped.
TEST(PrintFailure, NamesTheFileOrThePrinterAndTheStep) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("fichier")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("dossier")));
    const QString absent = dir.filePath(QStringLiteral("absent/sortie.pdf"));
    const QString underAFile = dir.filePath(QStringLiteral("fichier/sortie.pdf"));
    const QString aFolder = dir.filePath(QStringLiteral("dossier"));
    const QString writable = dir.filePath(QStringLiteral("sortie.pdf"));
    const struct Case {
        PrintTarget target;
        PrintFailurePoint when;
        QString told;
    } cases[] = {
        {{absent, {}},
         PrintFailurePoint::Start,
         QStringLiteral("Le fichier « %1 » n'a pas pu être écrit : le dossier n'existe pas.").arg(absent)},
        {{underAFile, QStringLiteral("Bureau")},
         PrintFailurePoint::Start,
         QStringLiteral("Le fichier « %1 » n'a pas pu être écrit : le dossier n'existe pas.").arg(underAFile)},
        {{aFolder, {}},
         PrintFailurePoint::Start,
         QStringLiteral("Le fichier « %1 » n'a pas pu être écrit : c'est un dossier, pas un fichier.").arg(aFolder)},
        {{writable, {}},
         PrintFailurePoint::NewPage,
         QStringLiteral("L'écriture du fichier « %1 » s'est arrêtée en cours d'impression : erreur du système de "
                        "fichiers.")
             .arg(writable)},
        {{writable, {}},
         PrintFailurePoint::End,
         QStringLiteral("Le fichier « %1 » n'a pas pu être terminé : erreur du système de fichiers.").arg(writable)},
        {{{}, QStringLiteral("Bureau")},
         PrintFailurePoint::Start,
         QStringLiteral("L'imprimante « Bureau » n'a pas accepté l'impression.")},
        {{{}, {}},
         PrintFailurePoint::NewPage,
         QStringLiteral("L'imprimante choisie a refusé une nouvelle page : l'impression est arrêtée.")},
        {{{}, QStringLiteral("Bureau")},
         PrintFailurePoint::End,
         QStringLiteral("L'imprimante « Bureau » n'a pas pu terminer l'impression.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintFailureText(c.target, c.when).toStdString(), c.told.toStdString())
            << c.target.File.toStdString() << " " << c.target.Printer.toStdString();
    // Nothing was made while telling why.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("dossier"), QStringLiteral("fichier")}));
}

// A document made for a print to a file is saved only whole: its end says where its table of
// objects is, and the table is there. One cut short anywhere, or empty, is not.
TEST(PrintFailure, APrintedDocumentIsSavedOnlyWhole) {
    const QByteArray head = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\n";
    const QByteArray table = "xref\n0 2\n0000000000 65535 f \n0000000009 00000 n \ntrailer\n<< /Root 1 0 R >>\n";
    const QByteArray whole = head + table + "startxref\n" + QByteArray::number(head.size()) + "\n%%EOF\n";
    const QByteArray streamed = head + "startxref\n9\n%%EOF\n";  // a table kept as an object
    EXPECT_EQ(PrintedFileFault(whole), QString());
    EXPECT_EQ(PrintedFileFault(streamed), QString());
    const QString cut = QString::fromUtf8("erreur du système de fichiers");
    const struct Case {
        const char* what;
        QByteArray document;
    } cases[] = {
        {"empty", {}},
        {"cut in its objects", whole.left(20)},
        {"cut before its end", whole.left(whole.size() - 7)},
        {"no header", whole.mid(1)},
        {"an end that points nowhere", head + table + "startxref\n3\n%%EOF\n"},
        {"an end that points past it", head + table + "startxref\n99999\n%%EOF\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintedFileFault(c.document).toStdString(), cut.toStdString()) << c.what;
}
