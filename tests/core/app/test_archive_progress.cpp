/*
 * Checks how zip progress is shown and reported. ArchiveProgress takes each ZipProgress event with
 * its size and returns an ArchiveDisplay holding the status text and bar position; between calls
 * it keeps the batch total and the bytes counted so far. ArchiveBatch, given a listener and a
 * total size, brackets one batch. ReadInChunks and WriteInChunks move the bytes in pieces and tell
 * each piece to that listener. The tests read the events only after the batch's scope closes,
 * where its end is told.
 */
#include "app/ArchiveProgress.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <optional>
#include <vector>

namespace {

using P = ZipProgress;

// One event fed to ArchiveProgress, with the display it should give. An empty optional means the
// event must leave that part of the display unset.
struct Step {
    P type;
    qint64 size;
    std::optional<QString> text;  // panel 0 after the event, when it sets it
    std::optional<int> bar;
};

// Status text of an extraction batch; a compression batch shows its total instead (see Zip).
const QString kUnzip = QString::fromUtf8("Décompression en cours...");
// Kilobytes are counted whole: Zip(5) is expected for 5*1024+1023 bytes, and Zip(0) for 1023.
QString Zip(int kb) { return QStringLiteral("Taille totale: %1 Kb, Compression en cours...").arg(kb); }

// Listener that keeps every event with its size, in order, so the sequence can be compared with
// the expected one.
class Recorder final : public ZipProgressEvents {
public:
    std::vector<std::pair<P, qint64>> events;
    void ZipBuilderProgress(ZipProgress type, qint64 size) override { events.emplace_back(type, size); }
};

}  // namespace

// Each batch of events gives the status bar's text and bar position of the progress handler.
TEST(ArchiveProgress, EventsGiveTheTextAndTheBar) {
    // none and same name the unset text and bar, so the tables read as "no change".
    const std::optional<QString> none;
    const std::optional<int> same;
    // The bar runs from 1 to 10001, following 1 + 10000 × bytes done / total: 1500 of 3000 gives
    // 5001. The bytes done add up across the files of a batch, so 100 then 600 of 1000 give 7001.
    // With no batch total, the current file's size is the base (100 of 400 gives 2501), and an
    // empty file goes straight to 10001. FinDeLot clears the text and sets the bar to 0.
    struct Case {
        const char* what;
        bool extraction;
        std::vector<Step> steps;
    } cases[] = {
        {"extraction of one file in two halves",
         true,
         {{P::TailleTotale, 3000, kUnzip, 1},
          {P::NombreDeFichiers, 1, none, same},
          {P::NouveauFichier, 3000, none, 1},
          {P::Progression, 1500, none, 5001},
          {P::Progression, 1500, none, 10001},
          {P::FinDeLot, 0, QString(), 0}}},
        {"compression: the total in whole kilobytes",
         false,
         {{P::TailleTotale, 5 * 1024 + 1023, Zip(5), 1}, {P::NouveauFichier, 5 * 1024 + 1023, none, 1}}},
        {"compression of less than a kilobyte", false, {{P::TailleTotale, 1023, Zip(0), 1}}},
        {"the batch's share wins over the file's",
         true,
         {{P::TailleTotale, 1000, kUnzip, 1},
          {P::NouveauFichier, 400, none, 1},
          {P::Progression, 100, none, 1001},
          {P::NouveauFichier, 600, none, 1},
          {P::Progression, 600, none, 7001}}},
        {"no batch size: the file's share",
         true,
         {{P::NouveauFichier, 400, none, 1}, {P::Progression, 100, none, 2501}}},
        {"an empty file with no batch size", true, {{P::NouveauFichier, 0, none, 1}, {P::Progression, 0, none, 10001}}},
        {"sizes beyond 32 bits",
         true,
         {{P::TailleTotale, 6'000'000'000, kUnzip, 1},
          {P::NouveauFichier, 6'000'000'000, none, 1},
          {P::Progression, 3'000'000'000, none, 5001}}},
        {"a new batch starts its count again",
         false,
         {{P::TailleTotale, 100, Zip(0), 1},
          {P::Progression, 100, none, 10001},
          {P::FinDeLot, 0, QString(), 0},
          {P::TailleTotale, 200, Zip(0), 1},
          {P::Progression, 50, none, 2501}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh ArchiveProgress for each case, so no count carries over from one table to the
        // next.
        ArchiveProgress progress;
        // Chooses the extraction text over the compression total.
        progress.DecompressionZip = c.extraction;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const Step& s = c.steps[i];
            const ArchiveDisplay d = progress.ZipBuilderProgress(s.type, s.size);
            EXPECT_EQ(d.StatusText, s.text);
            EXPECT_EQ(d.Bar, s.bar);
        }
    }
}

// A batch reads or writes in a few pieces, each told, and always ends, also after a failed write.
TEST(ArchiveProgress, BatchesReportTheirPiecesAndAlwaysEnd) {
    // Ten bytes, few enough that every event of the batch can be listed.
    const QByteArray data(10, 'x');
    {
        Recorder r;
        QBuffer in;
        in.setData(data);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray read;
        {
            // The inner scope closes the batch before the events are compared, so FinDeLot is
            // among them.
            ArchiveBatch batch(r, in.size());
            read = ReadInChunks(in, 100, batch);
        }
        EXPECT_EQ(read, data);
        // One file of ten bytes, read in pieces of 3, 3, 3 and 1, each told as a Progression.
        const std::vector<std::pair<P, qint64>> expected = {{P::TailleTotale, 10}, {P::NombreDeFichiers, 1},
                                                            {P::NouveauFichier, 10}, {P::Progression, 3},
                                                            {P::Progression, 3}, {P::Progression, 3},
                                                            {P::Progression, 1}, {P::FinDeLot, 0}};
        EXPECT_EQ(r.events, expected);
    }
    {
        // A read stops at its limit: the caller sees more than it allows and refuses the file.
        Recorder r;
        QBuffer in;
        in.setData(data);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        ArchiveBatch batch(r, in.size());
        // Ten bytes offered with a limit of 4: the read returns 4 bytes.
        EXPECT_EQ(ReadInChunks(in, 4, batch).size(), 4);
    }
    {
        Recorder r;
        QByteArray target;
        QBuffer out(&target);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        {
            ArchiveBatch batch(r, data.size());
            EXPECT_TRUE(WriteInChunks(out, data, batch));
        }
        EXPECT_EQ(target, data);
        // The sizes told as progress must add up to the bytes written.
        qint64 told = 0;
        for (const auto& [type, size] : r.events)
            if (type == P::Progression) told += size;
        EXPECT_EQ(told, data.size());
        EXPECT_EQ(r.events.back().first, P::FinDeLot);
    }
    {
        Recorder r;
        QBuffer closed;  // never opened: every write fails
        {
            ArchiveBatch batch(r, data.size());
            EXPECT_FALSE(WriteInChunks(closed, data, batch));
        }
        ASSERT_FALSE(r.events.empty());
        EXPECT_EQ(r.events.back().first, P::FinDeLot);
        // A write that fails tells no piece as progress, yet the batch still ends.
        for (const auto& e : r.events) EXPECT_NE(e.first, P::Progression);
    }
}
