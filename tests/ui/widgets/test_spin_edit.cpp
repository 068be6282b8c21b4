/*
 * Replays table-driven scripts of user and code actions on a SpinEdit and checks three results:
 * the final text, the text seen at each Changed signal, and Value(). Each Script sets the range,
 * the maximum length and the key guard, and seeds the starting text. Its Act list is then replayed
 * through QTest key events, the clipboard or direct calls. Two further tests check that a click
 * selects the whole text when asked, and that narrowing the range rewrites an out-of-range text
 * with a single Changed.
 */
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QToolButton>
#include <QtTest>

namespace {

// One user action on the edit.
struct Act {
    // Kind picks which field the replay loop reads: text for Type, Paste and SetText, key for Key,
    // value for SetValue; SelectAll and Up read none.
    enum Kind { Type, Key, Paste, SelectAll, SetValue, SetText, Up } kind;
    QString text = {};
    Qt::Key key = Qt::Key_unknown;
    int value = 0;
};
// The helpers fill Act in declaration order, so Press passes an empty text to reach key, and Value
// passes Qt::Key_unknown to reach value.
Act Type(const char* t) { return {Act::Type, QString::fromUtf8(t)}; }
Act Press(Qt::Key k) { return {Act::Key, {}, k}; }
Act Paste(const char* t) { return {Act::Paste, QString::fromUtf8(t)}; }
Act SelectAll() { return {Act::SelectAll}; }
Act Value(int v) { return {Act::SetValue, {}, Qt::Key_unknown, v}; }
Act Text(const char* t) { return {Act::SetText, QString::fromUtf8(t)}; }
Act ClickUp() { return {Act::Up}; }

struct Script {
    const char* name;
    int min, max, maxLength;
    bool guard;
    const char* start;
    std::vector<Act> acts;
    const char* text;        // the text at the end
    QStringList changes;     // the text at each Changed, in order
    int value;               // Value() at the end
};

}  // namespace

class TestSpinEdit : public QObject {
    Q_OBJECT
private slots:
    void keystrokes() {
        // Example, "past the maximum": after select-all, typing 1, 5 and 0 records "1" and "15",
        // then "150" exceeds 100 and is rewritten to "100", which is the third recorded change.
        const Script scripts[] = {
            {"typed digit by digit", 1, 100, 5, true, "20", {SelectAll(), Type("45")}, "45", {"4", "45"}, 45},
            // Past the maximum: the last key gives the maximum, never a refused key.
            {"past the maximum", 1, 100, 5, true, "20", {SelectAll(), Type("150")}, "100", {"1", "15", "100"}, 100},
            {"pasted past the maximum", 1, 100, 5, true, "20", {SelectAll(), Paste("999")}, "100", {"100"}, 100},
            // Below the minimum stays as typed: the owner decides; the value reads as the minimum.
            {"below the minimum", 1, 100, 5, true, "20", {SelectAll(), Type("0")}, "0", {"0"}, 1},
            {"leading zeros", 1, 100, 5, true, "20", {SelectAll(), Type("007")}, "007", {"0", "00", "007"}, 7},
            // The guard: Delete, Backspace, + and - change nothing; the next digit types again.
            {"guard Delete", 1, 100, 5, true, "20", {Press(Qt::Key_Home), Press(Qt::Key_Delete)}, "20", {}, 20},
            {"guard Backspace", 1, 100, 5, true, "20", {Press(Qt::Key_End), Press(Qt::Key_Backspace)}, "20", {}, 20},
            {"guard signs", 1, 100, 5, true, "20", {Press(Qt::Key_End), Type("+"), Type("-")}, "20", {}, 20},
            {"guard then digit", 1, 100, 5, true, "2", {Press(Qt::Key_End), Press(Qt::Key_Backspace), Type("5")}, "25",
             {"25"}, 25},
            {"no guard Backspace", 1, 100, 5, false, "20", {Press(Qt::Key_End), Press(Qt::Key_Backspace)}, "2", {"2"}, 2},
            // Empty reads as the minimum.
            {"emptied", 1, 100, 5, false, "2", {Press(Qt::Key_End), Press(Qt::Key_Backspace)}, "", {""}, 1},
            // Only digits get in, typed or pasted.
            {"letters typed", 1, 100, 5, true, "20", {Press(Qt::Key_End), Type("a")}, "20", {}, 20},
            {"abc pasted", 1, 100, 5, true, "20", {SelectAll(), Paste("abc")}, "20", {}, 20},
            {"max length", 0, 99999, 3, false, "", {Type("12345")}, "123", {"1", "12", "123"}, 123},
            // Set from code: the change follows, clamped.
            {"SetValue", 1, 70, 3, true, "1", {Value(80)}, "70", {"70"}, 70},
            {"SetValue same", 1, 70, 3, true, "70", {Value(70)}, "70", {}, 70},
            {"setText past maximum", 0, 99, 3, true, "0", {Text("150")}, "99", {"99"}, 99},
            // Arrows, keys and buttons step inside the range.
            {"arrow keys", 1, 100, 5, true, "99", {Press(Qt::Key_Up), Press(Qt::Key_Up), Press(Qt::Key_Down)}, "99",
             {"100", "99"}, 99},
            {"up button", 1, 100, 5, true, "", {ClickUp()}, "2", {"2"}, 2},
        };
        for (const Script& s : scripts) {
            SpinEdit edit;
            edit.SetRange(s.min, s.max);
            edit.setMaxLength(s.maxLength);
            edit.SetKeyGuard(s.guard);
            edit.setText(QString::fromUtf8(s.start));
            edit.show();
            // Key clicks are sent to a shown, exposed widget, so the test waits for that before
            // any action.
            QVERIFY(QTest::qWaitForWindowExposed(&edit));
            QStringList changes;
            // The handler is connected only after the starting setText, so the seed text never
            // shows up in changes; "SetValue same" expects an empty list because setting the
            // current value emits nothing.
            connect(&edit, &SpinEdit::Changed, &edit, [&] { changes << edit.text(); });
            for (const Act& a : s.acts) {
                switch (a.kind) {
                case Act::Type: QTest::keyClicks(&edit, a.text); break;
                case Act::Key: QTest::keyClick(&edit, a.key); break;
                case Act::Paste:
                    // paste() reads the system clipboard, so the text must be placed there first.
                    QApplication::clipboard()->setText(a.text);
                    edit.paste();
                    break;
                case Act::SelectAll: edit.selectAll(); break;
                case Act::SetValue: edit.SetValue(a.value); break;
                case Act::SetText: edit.setText(a.text); break;
                case Act::Up: edit.UpButton()->click(); break;
                }
            }
            QVERIFY2(edit.text() == QString::fromUtf8(s.text), s.name);
            // On failure the message lists the recorded texts joined by '|', for comparison with
            // the expected list.
            QVERIFY2(changes == s.changes, qPrintable(QStringLiteral("%1: %2").arg(s.name, changes.join('|'))));
            QVERIFY2(edit.Value() == s.value, s.name);
        }
    }

    void clickSelectsTheWholeText() {
        SpinEdit edit;
        edit.SetRange(1, 100);
        edit.SetSelectAllOnClick(true);
        edit.setText("42");
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        // Clicks five pixels from the left edge at half height, which lands inside the text area
        // rather than on the step buttons.
        QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(5, edit.height() / 2));
        QCOMPARE(edit.selectedText(), QString("42"));
        // With the whole text selected, a typed digit replaces it instead of being appended.
        QTest::keyClicks(&edit, "7");
        QCOMPARE(edit.text(), QString("7"));
    }

    void narrowerRangeRewritesTheText() {
        SpinEdit edit;
        edit.SetRange(0, 100);
        edit.setText("90");
        int changes = 0;
        connect(&edit, &SpinEdit::Changed, &edit, [&] { ++changes; });
        // The text 90 lies outside the new range 0 to 70, so it is clamped to "70" and Changed
        // fires exactly once.
        edit.SetRange(0, 70);
        QCOMPARE(edit.text(), QString("70"));
        QCOMPARE(changes, 1);
    }
};

// QTEST_MAIN supplies main, creating the application object before the private slots run in order.
QTEST_MAIN(TestSpinEdit)
#include "test_spin_edit.moc"
