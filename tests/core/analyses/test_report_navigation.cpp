/*
 * Checks the navigation helpers of the analyses report. BuildAnalysesReport lays out numbered
 * links for a range of draw rows, and ReportLinkStatus, ReportLinkUrl and ReportLinkTarget look up
 * a link by its index in that document. ReportLinkHref and ReportLinkOfHref convert between an
 * index and an href string, and must round-trip. ClickedWord, CopyEnablesPaste and
 * PrintProgressText are plain text functions, each checked against a table of inputs.
 */
#include "AnalysesTestSupport.h"

#include "analyses/ReportBuilder.h"
#include "analyses/ReportNavigation.h"

#include <gtest/gtest.h>

using analysestest::FixtureTable;

namespace {

// Expected texts hold accented letters, so they are read as UTF-8 before being compared with the
// QString results.
QString T(const char* text) { return QString::fromUtf8(text); }

// The three link variants: ten summary entries (11 draws or more), nine, six (one draw).
TEST(ReportNavigation, StatusTextsAndAddressesOfEachVariant) {
    // Twelve rows, indices 0 to 11. Every report ends at row 11, so the lower bound picks the
    // variant: 0 gives 12 draws, 6 gives 6 and 11 gives 1.
    const DrawTable t = FixtureTable(12);
    const struct {
        int lower;  // rows lower..11
        // Index of the link in the document. The same index leads to different bookmarks in each
        // variant: for example, the "Rayonnement" link is 9 with ten summary entries, 8 with nine
        // and 5 with one draw.
        int link;
        const char* status;
        const char* url;
    } cases[] = {
        {0, 0, "Calcul du Maximum/Minimum des numéros en commun sur les tirages consécutifs", "#SignetKeno0"},
        {0, 3, "Numéros en commun sur les 10 derniers tirages", "#SignetKeno3"},
        {0, 4, "Statistiques sur 12 tirages", "#SignetKeno4"},
        {0, 8, "Analyse des différentes cases de sortie des numéros", "#SignetKeno8"},
        {0, 9, "Rayonnement des numéros selon les cases de sortie", "#SignetKeno29"},
        {0, 10, "Case N°1", "#SignetKeno9"},
        {0, 29, "Case N°20", "#SignetKeno28"},
        {0, 30, "Retour au choix des cases", "#SignetKeno8"},
        {0, 49, "Retour au choix des cases", "#SignetKeno8"},
        {0, 50, "Numéro 1", "#SignetKeno30"},
        {0, 51, "Numéro 11", "#SignetKeno40"},
        {0, 56, "Numéro 61", "#SignetKeno90"},
        {0, 57, "Numéro 2", "#SignetKeno31"},
        {0, 119, "Numéro 70", "#SignetKeno99"},
        {0, 121, "Retour au choix des numéros", "#SignetKeno29"},
        // The final hotspot leads to the summary, on screen and in the file.
        {0, 190, "Retour au Sommaire", "#SignetKenoSommaire"},
        // Two to ten draws.
        {6, 3, "Statistiques sur 6 tirages", "#SignetKeno3"},
        {6, 8, "Rayonnement des numéros selon les cases de sortie", "#SignetKeno28"},
        {6, 189, "Retour au Sommaire", "#SignetKenoSommaire"},
        // One draw.
        {11, 0, "Statistiques sur 1 tirage", "#SignetKeno0"},
        {11, 5, "Rayonnement des numéros selon les cases de sortie", "#SignetKeno25"},
        {11, 6, "Case N°1", "#SignetKeno5"},
        {11, 186, "Retour au Sommaire", "#SignetKenoSommaire"},
    };
    for (const auto& c : cases) {
        // A fresh report is built for each case, over rows c.lower..11.
        const ReportDocument doc = BuildAnalysesReport(t, c.lower, 11);
        SCOPED_TRACE("rows " + std::to_string(c.lower) + "..11, link " + std::to_string(c.link));
        EXPECT_EQ(ReportLinkStatus(doc, c.link), T(c.status));
        EXPECT_EQ(ReportLinkUrl(doc, c.link), T(c.url));
    }
    // No such link: the status text stays, no address.
    const ReportDocument one = BuildAnalysesReport(t, 11, 11);
    // -1 lies below the first link, 187 is one past the last link of the one-draw report (its last
    // is 186), and 1000 is far beyond.
    for (int link : {-1, 187, 1000}) {
        // A missing link gives nullopt for the status and the target, but an empty QString for the
        // address.
        EXPECT_EQ(ReportLinkStatus(one, link), std::nullopt) << link;
        EXPECT_EQ(ReportLinkUrl(one, link), QString()) << link;
        EXPECT_EQ(ReportLinkTarget(one, link), std::nullopt) << link;
    }
}

TEST(ReportNavigation, EveryLinkOfAFullReportHasAStatusAndAnAddress) {
    const ReportDocument doc = BuildAnalysesReport(FixtureTable(40), 0, 39);
    // 181 links follow the summary whatever the range. Here that makes 10 + 181 = 191 links, the
    // last at index 190 as in the first test; nine entries end at 189 and six at 186.
    ASSERT_EQ(doc.LinkCount(), doc.SummaryEntries + 181);
    for (int i = 0; i < doc.LinkCount(); ++i) {
        EXPECT_TRUE(ReportLinkStatus(doc, i)) << i;
        EXPECT_TRUE(ReportLinkUrl(doc, i).startsWith(QStringLiteral("#SignetKeno"))) << i;
        // Every index must survive the trip through its href and back.
        EXPECT_EQ(ReportLinkOfHref(ReportLinkHref(i)), i);
    }
    // Rejected hrefs: a foreign anchor, the prefix with no number, a non-numeric suffix, a
    // negative index and the empty string.
    for (const char* href : {"#cp3", "lien:", "lien:x", "lien:-2", ""})
        EXPECT_EQ(ReportLinkOfHref(QString::fromLatin1(href)), std::nullopt) << href;
}

TEST(ReportNavigation, ClickedWord) {
    // The line is 37 characters long. The table shows "N°17" and "-1" taken whole, while a
    // position on a blank, bracket, quote, comma, colon, semicolon or the final period gives an
    // empty word. Position 37 (one past the end) and -1 give an empty word too.
    const QString line = QStringLiteral("Tirage N°17 (le 2,5): \"-1\" {x;y} fin.");
    const struct {
        int position;
        const char* word;
    } cases[] = {
        {0, "Tirage"}, {5, "Tirage"}, {6, ""},  {9, "N°17"}, {10, "N°17"}, {12, ""},   {13, "le"},
        {16, "2"},     {17, ""},      {18, "5"}, {22, ""},    {23, "-1"},  {24, "-1"}, {28, "x"},
        {29, ""},      {30, "y"},     {31, ""},  {34, "fin"}, {36, ""},    {37, ""},   {-1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ClickedWord(line, c.position), T(c.word)) << c.position;
}

TEST(ReportNavigation, PasteFollowsTheClickedWord) {
    // Whole numbers enable paste, 0 and -2 included, except -1. An empty word, "N°17" and "1,5" do
    // not enable it.
    const std::pair<const char*, bool> cases[] = {{"17", true}, {"0", true}, {"-1", false}, {"-2", true},
                                                  {"", false},  {"N°17", false}, {"1,5", false}};
    for (const auto& [word, paste] : cases) EXPECT_EQ(CopyEnablesPaste(T(word)), paste) << word;
}

TEST(ReportNavigation, PrintProgressTexts) {
    // Starting ignores the page number, Proceeding puts it in the text, and Finished gives an
    // empty text at either stage.
    EXPECT_EQ(PrintProgressText(PrintStage::Pagination, PrintStep::Starting, 0), T("Pagination..."));
    EXPECT_EQ(PrintProgressText(PrintStage::Pagination, PrintStep::Proceeding, 3), T("Pagination... (page 3)"));
    EXPECT_EQ(PrintProgressText(PrintStage::Pagination, PrintStep::Finished, 7), QString());
    EXPECT_EQ(PrintProgressText(PrintStage::Impression, PrintStep::Starting, 0), T("Impression en cours..."));
    EXPECT_EQ(PrintProgressText(PrintStage::Impression, PrintStep::Proceeding, 3), T("Impression page 3..."));
    EXPECT_EQ(PrintProgressText(PrintStage::Impression, PrintStep::Finished, 7), QString());
}

}  // namespace
