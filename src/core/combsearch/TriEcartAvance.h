#pragma once

#include <QChar>
#include <QString>

// The values of the gap-sort dialog (TTriEcartAvanceBox) and the rules of its fields, without
// widgets: the combination size the sort applies to (ComboBox3), the rank B (RxSpinEditStats),
// the gap threshold A (RxSpinEdit1) and whether the sort is on (CheckBoxTri).
class TriEcartAvanceModel {
public:
    // One spin field: its text is what the starters read.
    struct Field {
        int Min = 0;
        int Max = 0;
        QString Text;
        // The text as a number, Min when empty.
        int Value() const;
    };

    static constexpr int ItemCount = 9;  // "COMB2" .. "COMB10"
    static constexpr int DefaultItem = 3;

    TriEcartAvanceModel();

    // FormShow: while the sort is off, every showing starts again from "COMB5", rank 4 (at most 5)
    // and gap 0 (at most the interval's length).
    void Show(int intervalLength);
    // ComboBox3Change: item i is size i + 2, which becomes the rank and its maximum.
    void ChooseItem(int item);
    // The change handlers of the two spin fields: an integer text is clamped into the field's
    // range and written back; an empty text stays empty. A text that is not an integer (a paste)
    // is refused: the field keeps its former text. False when refused.
    bool EditRang(const QString& text) { return Edit(m_rang, text); }
    bool EditEcart(const QString& text) { return Edit(m_ecart, text); }
    void SetActive(bool on) { m_active = on; }

    int Item() const { return m_item; }
    int Size() const { return m_item + 2; }
    const Field& Rang() const { return m_rang; }
    const Field& Ecart() const { return m_ecart; }
    bool Active() const { return m_active; }

    // The key rules of both spin fields: the field turns read-only for the key going down when it
    // is Delete (editable for any other), and for the character typed when it is backspace, "+"
    // or "-" (editable for any other). So these keys never change the text.
    static bool ReadOnlyAfterKeyDown(int key);
    static bool ReadOnlyAfterChar(QChar c);

    static QString ItemText(int item);

private:
    static bool Edit(Field& field, const QString& text);

    int m_item = DefaultItem;
    Field m_rang;
    Field m_ecart;
    bool m_active = false;
};
