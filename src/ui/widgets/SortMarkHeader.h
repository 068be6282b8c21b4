#pragma once

#include <QColor>
#include <QFont>
#include <QHeaderView>

#include <optional>
#include <vector>

// A horizontal header whose sort keys carry the mark of their order at the right of their section
// and, on a sort by several columns, their index among the keys beside the mark (1 for the first);
// the caption keeps the rest of the section, so that neither covers it. A section's size hint
// holds its caption whole, with the room of the marks when its column is a key of the sort.
class SortMarkHeader : public QHeaderView {
public:
    struct Key {
        int Column = -1;
        Qt::SortOrder Order = Qt::AscendingOrder;
    };

    explicit SortMarkHeader(QWidget* parent);
    // The font the captions are painted in, when a style sheet gives them another than the
    // header's own: the marks take their size from it.
    void SetCaptionFont(const QFont& font);
    // The colour of the marks and indexes; the palette's button text (the captions' colour) when
    // none is set.
    void SetMarkColor(const QColor& color);
    // Where the order mark of a key is drawn, in the header's coordinates; empty when the column
    // is not a key of the sort.
    QRect SortMarkRect(int column) const;
    // Where the index of a key is drawn; empty when the column is not a key of a sort by several
    // columns.
    QRect SortIndexRect(int column) const;
    // The width a column's index takes beside its mark.
    int SortIndexWidth() const;
    // The room the marks of a key take at the right of its section, index included or not.
    int SortMarksWidth(bool withIndex) const;

protected:
    // The keys of the sort, first key first: by default the section of the sort indicator.
    virtual std::vector<Key> Keys() const;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    int KeyIndex(int column) const;  // -1 when not a key of a sort by several columns
    int KeyOf(int column) const;     // -1 when not a key of the sort
    int MarkSize() const;
    QRect MarkRect(const QRect& section) const;
    QRect IndexRect(const QRect& section) const;
    QFont IndexFont() const;

    std::optional<QFont> m_captionFont;
    std::optional<QColor> m_markColor;
};
