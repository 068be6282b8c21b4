/*
 * Turns hand-built and full ReportDocuments into HTML and plain text, then checks the bytes, the
 * picture requests and the saving of files. RecordingPictures implements ReportPictureFiles: it
 * hands out numbered picture names in the order asked, counts background requests and can fail on
 * demand. SmallDocument packs every item kind into a few items. Output is compared byte for byte
 * with golden files; the helpers for box characters, escaping and font sizes are checked on fixed
 * inputs; full reports are checked so that every href has a matching anchor.
 */
#include "AnalysesTestSupport.h"

#include "analyses/ReportBuilder.h"
#include "analyses/ReportFiles.h"
#include "analyses/ReportNavigation.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

using analysestest::FixtureTable;

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// Names the pictures in the order asked, and counts the asks.
struct RecordingPictures : ReportPictureFiles {
    std::vector<int> Asked;
    int Backgrounds = 0;
    bool Fail = false;
    // A failing ask returns before recording, so Asked holds only the successful asks, and the
    // names are numbered from 1 in that order.
    OutcomeOf<QString> PictureFile(int image) override {
        if (Fail) return OutcomeOf<QString>::Failure(QStringLiteral("disque plein"));
        Asked.push_back(image);
        return QStringLiteral("analyses%1.bmp").arg(Asked.size());
    }
    OutcomeOf<QString> BackgroundFile() override {
        ++Backgrounds;
        return QStringLiteral("analyses fond.bmp");
    }
};

ReportItem Text(const QString& text, int style, ReportPlacement place = ReportPlacement::NewLine, int link = -1) {
    ReportItem it;
    it.Text = text;
    it.Style = static_cast<int8_t>(style);
    it.Place = place;
    it.Link = link;
    return it;
}

ReportItem Item(ReportItemKind kind, int image = -1, int link = -1, const QString& name = {}) {
    ReportItem it;
    it.Kind = kind;
    it.Image = static_cast<int8_t>(image);
    it.Link = link;
    it.Text = name;
    return it;
}

// Every kind of item: a centred title with characters to escape, a summary link after its
// bullet, a checkpoint, a box grid with a grid link, arrows, accents and degrees, a hotspot back
// to the summary.
ReportDocument SmallDocument() {
    using S = ReportPlacement;
    ReportDocument doc;
    doc.SummaryEntries = 1;
    doc.Checkpoints = {QStringLiteral("premier")};
    // Link 0 is the summary entry and link 1 the grid cell, both to checkpoint 0; link 2 is the
    // hotspot back to the summary.
    doc.LinkTargets = {0, 0, ReportDocument::VersSommaire};
    doc.Items = {
        Text(T("Analyses <du> 1 & 2"), ReportStyle::Titre, S::Centered),
        Item(ReportItemKind::Break),
        Item(ReportItemKind::Bullet, ReportImage::Puce),
        Text(T("   1.  "), ReportStyle::Ordinaire, S::SameLine),
        Text(T("Première entrée"), ReportStyle::LienSommaire, S::SameLine, 0),
        Item(ReportItemKind::Break),
        Item(ReportItemKind::Checkpoint, -1, -1, T("premier")),
        Text(T("Écarts à 5°"), ReportStyle::Rubrique, S::Centered),
        Text(T("┌────┬──┐"), ReportStyle::Cadre),
        Text(T("│ "), ReportStyle::Cadre),
        Text(T("CASE N°1"), ReportStyle::LienGrille, S::SameLine, 1),
        Text(T(" │"), ReportStyle::Cadre, S::SameLine),
        Text(T("├────┼──┤"), ReportStyle::Cadre),
        Text(T("└────┴──┘"), ReportStyle::Cadre),
        Text(T("17 ↑ 3 ↓ À Ù ´ ³ ¿"), ReportStyle::Ordinaire),
        Text(T("Détail"), ReportStyle::Libelle),
        Item(ReportItemKind::Hotspot, ReportImage::Retour, 2),
        Text(T(" Retour au Sommaire"), ReportStyle::Retour, S::SameLine),
        Item(ReportItemKind::Break),
    };
    return doc;
}

void CompareGolden(const QByteArray& bytes, const char* name) {
    const QString path = QStringLiteral(KENO_TEST_DIR "/golden/") + QLatin1String(name);
    if (qEnvironmentVariableIsSet("KENO_UPDATE_GOLDEN")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_TRUE(in.readAll() == bytes) << "the file differs from " << path.toStdString();
}

TEST(ReportFiles, GoldenHtmlOfASmallDocument) {
    RecordingPictures pictures;
    ReportHtmlOptions options;
    options.Title = T("ANALYSES <1 & 2>");
    const OutcomeOf<QByteArray> html = ReportHtml(SmallDocument(), ReportStyles(ReportLook::Style1), options, pictures);
    ASSERT_TRUE(html);
    CompareGolden(html.value(), "rapport-petit.htm");
    // Each distinct picture once, and the background once.
    EXPECT_EQ(pictures.Asked, (std::vector<int>{ReportImage::Puce, ReportImage::Retour}));
    EXPECT_EQ(pictures.Backgrounds, 1);
}

TEST(ReportFiles, GoldenTextOfASmallDocument) {
    CompareGolden(ReportText(SmallDocument(), 40), "rapport-petit.txt");
}

TEST(ReportFiles, ReplacementKeepsAccentsAndDegrees) {
    // Box-drawing characters map to ASCII, and the up and down arrows map to P and M.
    EXPECT_EQ(ReplaceBoxCharacters(T("┌─┬─┐│├┼┤└┴┘↑↓")), T("+-+-+|++++++PM"));
    const QString accents = T("À Á Â Ã Ä Å Ù Ú ´ ³ ¿ ° é N°1");
    EXPECT_EQ(ReplaceBoxCharacters(accents), accents);
    // The four characters <, >, & and the double quote become entities.
    EXPECT_EQ(HtmlEscaped(T("a<b>&\"c\"")), T("a&lt;b&gt;&amp;&quot;c&quot;"));
}

TEST(ReportFiles, BackgroundLinesFollowTheOptions) {
    RecordingPictures pictures;
    ReportHtmlOptions options;
    // Without a background, the page gets a white bgcolor and the background file is never
    // requested.
    options.Background = false;
    const QString none =
        QString::fromUtf8(ReportHtml(SmallDocument(), ReportStyles(ReportLook::Style2), options, pictures).value());
    EXPECT_FALSE(none.contains(QStringLiteral("background=")));
    EXPECT_TRUE(none.contains(QStringLiteral("bgcolor=\"#FFFFFF\"")));
    EXPECT_EQ(pictures.Backgrounds, 0);
    options.Background = true;
    options.BackgroundScrolls = true;
    const QString scrolls =
        QString::fromUtf8(ReportHtml(SmallDocument(), ReportStyles(ReportLook::Style2), options, pictures).value());
    EXPECT_TRUE(scrolls.contains(QStringLiteral("background=\"analyses fond.bmp\"")));
    EXPECT_FALSE(scrolls.contains(QStringLiteral("bgproperties")));
    // A picture that cannot be written fails the page.
    pictures.Fail = true;
    const OutcomeOf<QByteArray> failed = ReportHtml(SmallDocument(), ReportStyles(ReportLook::Style1), options, pictures);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.message(), QStringLiteral("disque plein"));
}

TEST(ReportFiles, FontSizesByPoints) {
    // Point sizes fall into HTML sizes 1..7: up to 8 gives 1, 9-10 gives 2, 11-12 gives 3, 13-14
    // gives 4, 15-18 gives 5, 19-24 gives 6, and 25 up gives 7.
    const std::pair<int, int> cases[] = {{1, 1},  {8, 1},  {9, 2},  {10, 2}, {11, 3}, {12, 3}, {13, 4},
                                         {14, 4}, {15, 5}, {18, 5}, {19, 6}, {24, 6}, {25, 7}, {72, 7}};
    for (const auto& [points, size] : cases) EXPECT_EQ(HtmlFontSize(points), size) << points;
    // 12 × 1.19 = 14.28 rounds to 14; 1 × 0.1 still gives 1, not 0.
    EXPECT_EQ(ScaledPoints(12, 1.19), 14);
    EXPECT_EQ(ScaledPoints(10, 1.25), 13);  // 12.5 rounds up
    EXPECT_EQ(ScaledPoints(1, 0.1), 1);
}

// Every address of a full report points at an anchor of the page.
TEST(ReportFiles, EveryHrefOfAFullReportHasItsAnchor) {
    // Over a 40-draw table these intervals hold 40, 6 and 1 draws.
    for (int lower : {0, 34, 39}) {
        const ReportDocument doc = BuildAnalysesReport(FixtureTable(40), lower, 39);
        RecordingPictures pictures;
        const QString html = QString::fromUtf8(
            ReportHtml(doc, ReportStyles(ReportLook::Style1), ReportHtmlOptions{}, pictures).value());
        std::set<QString> anchors, hrefs;
        const QRegularExpression name(QStringLiteral("<A name=\"([^\"]+)\">"));
        const QRegularExpression href(QStringLiteral("<A href=\"#([^\"]+)\">"));
        for (auto m = name.globalMatch(html); m.hasNext();) anchors.insert(m.next().captured(1));
        for (auto m = href.globalMatch(html); m.hasNext();) hrefs.insert(m.next().captured(1));
        // One anchor per checkpoint plus the summary anchor SignetKenoSommaire.
        EXPECT_EQ(anchors.size(), doc.Checkpoints.size() + 1) << lower;
        EXPECT_EQ(static_cast<int>(html.count(QStringLiteral("<A href="))), doc.LinkCount()) << lower;
        for (const QString& h : hrefs) EXPECT_TRUE(anchors.count(h)) << lower << ' ' << h.toStdString();
        EXPECT_TRUE(hrefs.count(QStringLiteral("SignetKenoSommaire"))) << lower;
        // Two pictures, whatever their number of uses; the degree sign as UTF-8.
        EXPECT_EQ(pictures.Asked.size(), 2u) << lower;
        EXPECT_TRUE(html.contains(T("CASE N°1"))) << lower;
        // Neither output keeps raw box-drawing characters, while the degree sign survives.
        EXPECT_FALSE(html.contains(QChar(0x2500))) << lower;
        const QString text = QString::fromUtf8(ReportText(doc, 100));
        EXPECT_TRUE(text.contains(T("CASE N°1"))) << lower;
        EXPECT_FALSE(text.contains(QChar(0x2502))) << lower;
    }
}

TEST(ReportFiles, SaveReplacesTheFileOrKeepsTheOldOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Analyses.txt"));
    // The second save must replace the first file's content.
    ASSERT_TRUE(SaveReportFile(path, "ancien"));
    ASSERT_TRUE(SaveReportFile(path, "nouveau"));
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), QByteArray("nouveau"));
    in.close();
    // A folder that does not exist: a French message naming the file.
    const QString missing = dir.filePath(QStringLiteral("absent/Analyses.txt"));
    const Outcome failed = SaveReportFile(missing, "x");
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.message().startsWith(T("Impossible d'écrire le fichier « %1 » : ").arg(missing)))
        << failed.message().toStdString();
    // A failed save leaves no file behind.
    EXPECT_FALSE(QFile::exists(missing));
}

}  // namespace
