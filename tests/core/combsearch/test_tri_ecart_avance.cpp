/*
 * Exercises TriEcartAvanceModel, which holds an item choice named COMB followed by its size, a
 * rank field and a gap field, each field being a text with a 0-based range. The tests show when
 * Show resets the fields and when it keeps them, depending on SetActive. They show how ChooseItem
 * ties the rank to the item size, how typed texts are clamped or refused, and which keys and
 * characters the static filters report as read-only.
 */
#include "combsearch/TriEcartAvance.h"

#include <QtCore/qnamespace.h>

#include <gtest/gtest.h>

namespace {

// Every field in these tests starts its range at 0; only the maximum and the text vary.
void ExpectField(const TriEcartAvanceModel::Field& f, int max, const char* text) {
    EXPECT_EQ(f.Min, 0);
    EXPECT_EQ(f.Max, max);
    EXPECT_EQ(f.Text, QString::fromUtf8(text));
}

TEST(TriEcartAvance, ShowingWithTheSortOffStartsFromCombFiveRankFourGapZero) {
    TriEcartAvanceModel m;
    m.Show(100);
    m.ChooseItem(0);
    ASSERT_TRUE(m.EditEcart(QStringLiteral("40")));
    // With the sort off, Show drops the earlier choice and gap: item 3, rank 4 of 5, and gap 0
    // with the new maximum 250.
    m.Show(250);
    EXPECT_EQ(m.Item(), 3);
    EXPECT_EQ(TriEcartAvanceModel::ItemText(m.Item()), QStringLiteral("COMB5"));
    ExpectField(m.Rang(), 5, "4");
    ExpectField(m.Ecart(), 250, "0");

    // With the sort on, the values stay from one showing to the next.
    m.ChooseItem(7);
    ASSERT_TRUE(m.EditEcart(QStringLiteral("12")));
    m.SetActive(true);
    // Show(30) leaves both the gap text and its maximum of 250 untouched. Item 7 is COMB9, so the
    // size and rank are 9.
    m.Show(30);
    EXPECT_EQ(m.Size(), 9);
    ExpectField(m.Rang(), 9, "9");
    ExpectField(m.Ecart(), 250, "12");
}

TEST(TriEcartAvance, EachItemSetsTheRankAndItsMaximumToItsSize) {
    TriEcartAvanceModel m;
    m.Show(100);
    for (int item = 0; item < TriEcartAvanceModel::ItemCount; ++item) {
        m.ChooseItem(item);
        EXPECT_EQ(TriEcartAvanceModel::ItemText(item), QStringLiteral("COMB%1").arg(item + 2));
        // ChooseItem sets the rank text to the item's size, which is also its maximum.
        ExpectField(m.Rang(), item + 2, QString::number(item + 2).toUtf8().constData());
    }
}

TEST(TriEcartAvance, TextsAreClampedIntoTheRangeOfTheirField) {
    struct Case {
        int item;
        bool rang;  // else the gap (at most 100 here)
        const char* typed;
        bool accepted;
        const char* text;
    };
    const Case cases[] = {
        {0, true, "7", true, "2"},         // "COMB2": typing 7 in the rank gives 2
        {3, true, "3", true, "3"},
        {3, true, "0", true, "0"},
        {8, true, "11", true, "10"},
        {3, true, "-2", true, "0"},
        {3, true, "", true, ""},           // an emptied field stays empty
        {3, false, "101", true, "100"},
        {3, false, "99999", true, "100"},
        {3, false, "57", true, "57"},
        {3, false, "12a", false, "0"},     // a pasted text that is no number is refused
        {3, true, "abc", false, "5"},
    };
    // Each case uses a fresh model after Show(100), so the gap maximum is 100 and the rank maximum
    // is item + 2. A refused text leaves the field as Show and ChooseItem set it: "0" for the gap
    // and "5" for COMB5's rank.
    for (const Case& c : cases) {
        TriEcartAvanceModel m;
        m.Show(100);
        m.ChooseItem(c.item);
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(c.rang ? m.EditRang(typed) : m.EditEcart(typed), c.accepted) << c.typed;
        EXPECT_EQ((c.rang ? m.Rang() : m.Ecart()).Text, QString::fromUtf8(c.text)) << c.typed;
    }
}

TEST(TriEcartAvance, DeleteBackspacePlusAndMinusNeverChangeTheText) {
    // Among the tested keys only Delete reports read-only; the character filter reports backspace,
    // plus and minus.
    EXPECT_TRUE(TriEcartAvanceModel::ReadOnlyAfterKeyDown(Qt::Key_Delete));
    for (int key : {Qt::Key_Backspace, Qt::Key_5, Qt::Key_Up, Qt::Key_Left, Qt::Key_Plus})
        EXPECT_FALSE(TriEcartAvanceModel::ReadOnlyAfterKeyDown(key)) << key;
    for (char16_t c : {u'\b', u'+', u'-'}) EXPECT_TRUE(TriEcartAvanceModel::ReadOnlyAfterChar(QChar(c))) << int(c);
    for (char16_t c : {u'0', u'7', u'a', u' '}) EXPECT_FALSE(TriEcartAvanceModel::ReadOnlyAfterChar(QChar(c))) << int(c);
}

}  // namespace
