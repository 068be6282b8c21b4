#include "app/PrintFailure.h"
#include "app/MemoryFile.h"
#include "app/PrintedFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>
#include <utility>
#include <vector>

// What stopped a print names the output file and why it could not be written there (found there,
// or given), and that a file already there is kept; or the printer (by its name, else as the one
// chosen), at the step where it stopped.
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
    const QString there = dir.filePath(QStringLiteral("fichier"));
    const QString noRoom = QStringLiteral("plus de place dans le dossier temporaire « /tmp »");
    const struct Case {
        PrintTarget target;
        PrintFailurePoint when;
        QString told;
        QString why = {};
    } cases[] = {
        {{there, {}},
         PrintFailurePoint::Start,
         QStringLiteral("Le fichier « %1 » n'a pas pu être écrit : %2. Le fichier précédent est conservé.")
             .arg(there, noRoom),
         noRoom},
        {{writable, {}},
         PrintFailurePoint::Start,
         QStringLiteral("Le fichier « %1 » n'a pas pu être écrit : %2.").arg(writable, noRoom),
         noRoom},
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
        // A queue's document made in a full temporary folder: the folder is named, not the printer.
        {{{}, QStringLiteral("Bureau")},
         PrintFailurePoint::NewPage,
         QStringLiteral("L'imprimante « Bureau » n'a pas pu continuer l'impression : %1.").arg(noRoom),
         noRoom},
        {{{}, {}},
         PrintFailurePoint::End,
         QStringLiteral("L'imprimante choisie n'a pas pu terminer l'impression : %1.").arg(noRoom),
         noRoom},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintFailureText(c.target, c.when, c.why).toStdString(), c.told.toStdString())
            << c.target.File.toStdString() << " " << c.target.Printer.toStdString();
    // Nothing was made while telling why.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("dossier"), QStringLiteral("fichier")}));
}

// What the print system answers for a job on a print queue is told as the printer's refusal, at
// the step it was asked: a queue that refuses jobs before the job starts, or after painting ended
// when the job was handed over; with why when the answer says it. A request done is told as
// nothing, whatever the printer's name.
TEST(PrintFailure, APrintQueuesRefusalIsTold) {
    const QString office = QStringLiteral("Bureau");
    const QString refused = QStringLiteral("L'imprimante « Bureau » n'a pas accepté l'impression");
    const QString unfinished = QStringLiteral("L'imprimante « Bureau » n'a pas pu terminer l'impression");
    const struct Case {
        QString printer;
        PrintFailurePoint when;
        int status;
        QString told;
    } cases[] = {
        {office, PrintFailurePoint::Start, IppStatus::Ok, {}},
        {office, PrintFailurePoint::End, IppStatus::Ok, {}},
        {office, PrintFailurePoint::End, 0x0001, {}},  // done, some options ignored or substituted
        {{}, PrintFailurePoint::End, 0x0007, {}},
        {office, PrintFailurePoint::Start, 0x0506,
         refused + QStringLiteral(" : elle refuse les travaux d'impression pour le moment.")},
        {office, PrintFailurePoint::End, 0x0506,
         unfinished + QStringLiteral(" : elle refuse les travaux d'impression pour le moment.")},
        {{},
         PrintFailurePoint::Start,
         0x0506,
         QStringLiteral("L'imprimante choisie n'a pas accepté l'impression : elle refuse les travaux d'impression "
                        "pour le moment.")},
        {office, PrintFailurePoint::Start, 0x0406, refused + QStringLiteral(" : elle est introuvable.")},
        {office, PrintFailurePoint::End, 0x0407, unfinished + QStringLiteral(" : elle est introuvable.")},
        {office, PrintFailurePoint::End, 0x0401, unfinished + QStringLiteral(" : accès refusé.")},
        {office, PrintFailurePoint::Start, 0x0402, refused + QStringLiteral(" : accès refusé.")},
        {office, PrintFailurePoint::End, 0x0403, unfinished + QStringLiteral(" : accès refusé.")},
        {office, PrintFailurePoint::End, 0x1000, unfinished + QStringLiteral(" : accès refusé.")},
        {office, PrintFailurePoint::Start, 0x0502,
         refused + QStringLiteral(" : le service d'impression ne répond pas.")},
        {office, PrintFailurePoint::End, 0x0502,
         unfinished + QStringLiteral(" : le service d'impression ne répond pas.")},
        {office, PrintFailurePoint::End, 0x0503, unfinished + QStringLiteral(".")},  // a version it does not speak
        {office, PrintFailurePoint::End, 0x0500, unfinished + QStringLiteral(".")},  // the server failed
        {office, PrintFailurePoint::End, 0x0400, unfinished + QStringLiteral(".")},  // a request it did not read
        {office, PrintFailurePoint::End, 0x0200, unfinished + QStringLiteral(".")},  // sent elsewhere: no job
        {office, PrintFailurePoint::End, -1, unfinished + QStringLiteral(".")},      // no answer at all
        // An HTTP 413 on the document, as CUPS reads it.
        {office, PrintFailurePoint::End, 0x0409,
         unfinished + QStringLiteral(" : le document est trop volumineux pour le service d'impression.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintQueueRefusal(c.printer, c.when, c.status).toStdString(), c.told.toStdString())
            << std::hex << c.status;
}

// What a document handed to a queue came to: nothing when printed, the server's reason when it
// failed, and for a document sent whole whose outcome is not known a sentence that never says it
// failed, with why nothing told it.
TEST(PrintFailure, AHandOversOutcomeIsTold) {
    const QString office = QStringLiteral("Bureau");
    const QString sent =
        QStringLiteral("L'impression a été envoyée à l'imprimante « Bureau », mais son résultat n'est pas connu : ");
    const QString unfinished = QStringLiteral("L'imprimante « Bureau » n'a pas pu terminer l'impression");
    using Unknown = HandOverOutcome::Unknown;
    const struct Case {
        QString printer;
        HandOverOutcome outcome;
        QString told;
    } cases[] = {
        {office, HandOverOutcome::Printed(), {}},
        {{}, HandOverOutcome::Printed(), {}},
        {office, HandOverOutcome::Failure(0x0502),
         unfinished + QStringLiteral(" : le service d'impression ne répond pas.")},
        {office, HandOverOutcome::Failure(0x0401), unfinished + QStringLiteral(" : accès refusé.")},
        {office, HandOverOutcome::Failure(0x0500), unfinished + QStringLiteral(".")},
        {office, HandOverOutcome::Failure(0x0000), unfinished + QStringLiteral(".")},  // a failure said done
        {office, HandOverOutcome::SentNotKnown(Unknown::ServerSilent),
         sent + QStringLiteral("le service d'impression ne répond plus.")},
        {{},
         HandOverOutcome::SentNotKnown(Unknown::ServerSilent),
         QStringLiteral("L'impression a été envoyée à l'imprimante choisie, mais son résultat n'est pas connu : le "
                        "service d'impression ne répond plus.")},
        // A server that keeps no history of ended jobs no longer knows it.
        {office, HandOverOutcome::SentNotKnown(Unknown::JobForgotten),
         sent + QStringLiteral("le service d'impression n'en garde plus trace.")},
        {office, HandOverOutcome::SentNotKnown(Unknown::NotTold),
         sent + QStringLiteral("le service d'impression ne dit pas ce qu'elle est devenue.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HandOverText(c.printer, c.outcome).toStdString(), c.told.toStdString())
            << int(c.outcome.What()) << " " << std::hex << c.outcome.Status();
}

// A print server silent before a job starts is told for the queue chosen; before any was chosen,
// no printer is named: the print service alone.
TEST(PrintFailure, ASilentPrintServerIsToldForTheQueueChosenElseAsTheService) {
    EXPECT_EQ(PrintServerSilence(QStringLiteral("Bureau")).toStdString(),
              "L'imprimante « Bureau » n'a pas accepté l'impression : le service d'impression ne répond pas.");
    EXPECT_EQ(PrintServerSilence({}).toStdString(), "Le service d'impression ne répond pas.");
}

// A file of memory holding `pieces`, each at its offset; what lies between them is a hole that
// takes no room, so a document past 2 GiB costs nothing to make.
bool Fill(const MemoryFile& file, const std::vector<std::pair<qint64, QByteArray>>& pieces) {
    for (const auto& [at, bytes] : pieces)
        if (::pwrite(file.Descriptor(), bytes.constData(), size_t(bytes.size()), off_t(at)) != bytes.size())
            return false;
    return true;
}

// A document made for a print to a file is saved only whole: its end says where its table of
// objects is, and the table is there. One cut short anywhere, or empty, is not, nor one past
// 2 GiB whose end the PDF writer could not count, which is told as too large.
TEST(PrintFailure, APrintedDocumentIsSavedOnlyWhole) {
    const QByteArray head = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\n";
    const QByteArray table = "xref\n0 2\n0000000000 65535 f \n0000000009 00000 n \ntrailer\n<< /Root 1 0 R >>\n";
    const QByteArray whole = head + table + "startxref\n" + QByteArray::number(head.size()) + "\n%%EOF\n";
    const QByteArray streamed = head + "startxref\n9\n%%EOF\n";  // a table kept as an object
    const qint64 far = (qint64(1) << 31) + 4096;                 // past 2 GiB
    const auto end = [](qint64 at) { return "startxref\n" + QByteArray::number(at) + "\n%%EOF\n"; };
    const QString cut = QString::fromUtf8("erreur du système de fichiers");
    const QString tooLarge = QString::fromUtf8(
        "le document est trop grand (plus de 2 Go) ; imprimez moins de pages à la fois, par exemple moins de "
        "bulletins");
    const struct Case {
        const char* what;
        std::vector<std::pair<qint64, QByteArray>> pieces;
        QString fault;
    } cases[] = {
        {"whole", {{0, whole}}, {}},
        {"whole, its table an object", {{0, streamed}}, {}},
        {"empty", {}, cut},
        {"cut in its objects", {{0, whole.left(20)}}, cut},
        {"cut before its end", {{0, whole.left(whole.size() - 7)}}, cut},
        {"no header", {{0, whole.mid(1)}}, cut},
        {"an end that points nowhere", {{0, head + table + "startxref\n3\n%%EOF\n"}}, cut},
        {"an end that points past it", {{0, head + table + "startxref\n99999\n%%EOF\n"}}, cut},
        {"past 2 GiB, its end counted below 0", {{0, head}, {far, table + end(far - (qint64(1) << 32))}}, tooLarge},
        {"past 2 GiB, its end counted round to its start",
         {{0, head}, {far, table + end(far - (qint64(1) << 31))}},
         tooLarge},
        {"past 2 GiB and whole", {{0, head}, {far, table + end(far)}}, {}},
    };
    for (const Case& c : cases) {
        MemoryFile document;
        ASSERT_TRUE(document.IsOpen()) << document.Refusal().toStdString();
        ASSERT_TRUE(Fill(document, c.pieces)) << c.what;
        EXPECT_EQ(PrintedFileFault(document).toStdString(), c.fault.toStdString()) << c.what;
    }
}
