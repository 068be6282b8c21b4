#pragma once

#include "PaintedText.h"

#include "widgets/FitTextLabel.h"
#include "widgets/ShadowLabel.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cmath>

// Where the controls of a screen stand, as the user sees them: every caption whole inside the
// rectangle its control paints it in, measured with the font actually painted; no shown control
// over a shown sibling; none beyond the edges of its parent.
namespace placement {

// A control's name and place, for the fault messages.
inline QString Describe(const QWidget* w) {
    const QRect r = w->geometry();
    QString name = w->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(b->text());
    else if (auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(l->text().left(40));
    else if (auto* g = qobject_cast<const QGroupBox*>(w); g && !g->title().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(g->title());
    const QWidget* parent = w->parentWidget();
    return QStringLiteral("%1 (%2,%3 %4x%5 dans %6 %7x%8)")
        .arg(name)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(parent ? parent->objectName() : QString())
        .arg(parent ? parent->width() : 0)
        .arg(parent ? parent->height() : 0);
}

// Where painted letters stand and the room they had, for a fault's text.
inline QString InkOutOfRoom(const QRectF& ink, const QRectF& room) {
    return QStringLiteral("encre %1,%2 %3x%4 dans %5,%6 %7x%8")
        .arg(ink.x())
        .arg(ink.y())
        .arg(ink.width())
        .arg(ink.height())
        .arg(room.x())
        .arg(room.y())
        .arg(room.width())
        .arg(room.height());
}

inline QString WithoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The extent of a caption of one or more lines.
inline QSize TextExtent(const QFontMetrics& fm, const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) width = std::max(width, fm.horizontalAdvance(line));
    return {width, fm.height() * int(lines.size())};
}

inline QString Cut(const QWidget* w, const QString& text, QSize needed, QSize room) {
    return QStringLiteral("texte coupé : \"%1\" demande %2x%3, a %4x%5 : %6")
        .arg(text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height())
        .arg(Describe(w));
}

// Whether the ink of a text whose lines are laid from `top` stays within 0..height: a line box
// taller than its control cuts nothing as long as the letters themselves are inside. The tight
// box counts the faint pixel of anti-aliasing around the letters: one is allowed on each side.
inline bool InkWithin(const QFontMetrics& fm, const QString& text, int top, int lineCount, int height) {
    const QRect ink = fm.tightBoundingRect(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    const int first = top + fm.ascent() + ink.top();
    const int last = top + (std::max(lineCount, 1) - 1) * fm.lineSpacing() + fm.ascent() + ink.bottom();
    return first >= -1 && last <= height;
}

// The same for a block of lines centred in `room`, as buttons draw their captions.
inline bool CentredInkWithin(const QFontMetrics& fm, const QString& text, const QRect& room, int height) {
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    const int block = fm.height() + (lines - 1) * fm.lineSpacing();
    return InkWithin(fm, text, room.top() + (room.height() - block) / 2, lines, height);
}

inline void CheckLabel(const QLabel* label, QStringList& faults) {
    const QString text = label->text();
    if (text.isEmpty() || !label->pixmap().isNull()) return;
    QRect box = label->contentsRect().marginsRemoved(
        QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
    QFont font = label->font();
    const int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment())) |
                      (label->wordWrap() ? int(Qt::TextWordWrap) : 0) |
                      (label->buddy() ? int(Qt::TextShowMnemonic) : 0);
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (auto* shadow = qobject_cast<const ShadowLabel*>(label); shadow && !rich) {
        const int d = shadow->ShadowOffset();
        box.adjust(0, 0, -d, -d);
        if (shadow->FitsText()) font = FittedFont(font, box.size(), flags, text);
    } else if (auto* fit = qobject_cast<const FitTextLabel*>(label)) {
        font = fit->DrawnFont(box.size());
    }
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(font);
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (label->wordWrap()) doc.setTextWidth(box.width());
        const QSize needed(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height())));
        if (needed.width() > box.width() || needed.height() > label->height())
            faults << Cut(label, text, needed, box.size());
        return;
    }
    const QFontMetrics fm(font);
    const QRect needed = fm.boundingRect(box, flags, text);
    const int lines = std::max(1, (needed.height() + fm.lineSpacing() - fm.height()) / fm.lineSpacing());
    // The text is clipped by the label's own rectangle only.
    if (needed.width() > box.width() || needed.left() < 0 || needed.right() >= label->width() ||
        !InkWithin(fm, text, needed.top(), lines, label->height()))
        faults << Cut(label, text, needed.size(), box.size());
}

// The style option a push, check or radio button paints its caption with.
inline QStyleOptionButton ButtonOption(const QAbstractButton* button) {
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    return opt;
}

// A button's caption must fit the room the style gives it, its ink within the button's height.
inline void CheckCaptionRoom(const QAbstractButton* button, const QString& text, const QRect& room, QStringList& faults) {
    const QSize needed = TextExtent(button->fontMetrics(), text);
    if (needed.width() > room.width() || !CentredInkWithin(button->fontMetrics(), text, room, button->height()))
        faults << Cut(button, text, needed, room.size());
}

inline void CheckPushButton(const QAbstractButton* button, QStringList& faults) {
    const QString text = WithoutMnemonic(button->text());
    if (text.isEmpty()) return;
    QStyleOptionButton opt = ButtonOption(button);
    if (auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->isFlat()) opt.features |= QStyleOptionButton::Flat;
        if (push->menu()) opt.features |= QStyleOptionButton::HasMenu;
        if (push->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    }
    QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
    if (!opt.icon.isNull()) room.setLeft(room.left() + opt.iconSize.width() + 4);
    if (opt.features & QStyleOptionButton::HasMenu)
        room.setRight(room.right() - button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, button));
    CheckCaptionRoom(button, text, room, faults);
}

inline void CheckToolButton(const QToolButton* button, QStringList& faults) {
    const QString text = WithoutMnemonic(button->text());
    if (text.isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
    QStyleOptionToolButton opt;
    opt.initFrom(button);
    const QRect room = button->style()->subElementRect(QStyle::SE_ToolButtonLayoutItem, &opt, button);
    const QSize needed = TextExtent(button->fontMetrics(), text);
    if (needed.width() > std::min(room.width(), button->width()) ||
        !CentredInkWithin(button->fontMetrics(), text, button->rect(), button->height()))
        faults << Cut(button, text, needed, button->size());
}

inline void CheckCheckOrRadio(const QAbstractButton* button, QStringList& faults) {
    const QString text = WithoutMnemonic(button->text());
    if (text.isEmpty()) return;
    const QStyleOptionButton opt = ButtonOption(button);
    const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
    QRect room = button->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                                 &opt, button);
    room &= button->rect();
    if (!opt.icon.isNull()) room.setLeft(room.left() + opt.iconSize.width() + 4);
    CheckCaptionRoom(button, text, room, faults);
}

// The rectangle of a group box's title.
inline QRect GroupTitleRect(const QGroupBox* box) {
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = box->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame;
    if (!box->title().isEmpty()) opt.subControls |= QStyle::SC_GroupBoxLabel;
    if (box->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat()) opt.features |= QStyleOptionFrame::Flat;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
}

inline void CheckGroupBox(const QGroupBox* box, QStringList& faults) {
    if (box->title().isEmpty()) return;
    const QRect title = GroupTitleRect(box);
    QFont bold = box->font();
    bold.setBold(true);
    const int needed = QFontMetrics(bold).horizontalAdvance(WithoutMnemonic(box->title()));
    if (!box->rect().contains(title) || needed > box->width() - 2)
        faults << Cut(box, box->title(), QSize(needed, title.height()), box->size());
}

inline void CheckComboBox(const QComboBox* combo, QStringList& faults) {
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    opt.frame = combo->hasFrame();
    opt.currentText = combo->currentText();
    opt.iconSize = combo->iconSize();
    const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    // Any item may be the one shown.
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        if (text.isEmpty()) continue;
        int needed = combo->fontMetrics().horizontalAdvance(text);
        if (!combo->itemIcon(i).isNull()) needed += opt.iconSize.width() + 4;
        if (needed > room.width() || combo->fontMetrics().height() > room.height() + 2)
            faults << Cut(combo, text, QSize(needed, combo->fontMetrics().height()), room.size());
    }
}

// A line edit's text whole in the room the edit draws it in, within `shown` (the part of the edit
// that shows: the field of a spin box clips its edit). The letters' outlines must lie inside, to
// half a pixel: a stroke cut by a pixel at a small size is a cut digit.
inline void CheckLineEdit(const QLineEdit* edit, QStringList& faults, const QWidget* owner = nullptr,
                          QRect shown = {}) {
    const QString text = edit->displayText();
    if (text.isEmpty()) return;
    if (shown.isNull()) shown = edit->rect();
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = edit->rect();
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    room = room.marginsRemoved(edit->textMargins()).marginsRemoved(edit->contentsMargins());
    const QRect clip = room & shown;
    room.adjust(2, 0, -2, 0);  // the edit's own side margins
    const QFontMetrics& fm = edit->fontMetrics();
    const QSize needed = TextExtent(fm, text);
    // The line centred in the room, as the edit lays it.
    const int lineHeight = std::max(fm.height(), fm.boundingRect(text).height());
    const int baseline = room.top() + (room.height() - lineHeight + 1) / 2 + fm.ascent();
    QPainterPath outline;
    outline.addText(QPointF(0, baseline), edit->font(), text);
    const QRectF ink = outline.boundingRect();
    if (needed.width() > (room & shown).width() || ink.top() < clip.top() - 0.5 || ink.bottom() > clip.bottom() + 1.5)
        faults << Cut(owner ? owner : edit, text, needed, clip.size());
}

// A spin box: its text whole in the part of its field that shows, in the font it is painted in.
inline void CheckSpinBox(const QAbstractSpinBox* spin, QStringList& faults) {
    const QLineEdit* edit = spin->findChild<const QLineEdit*>();
    if (!edit) return;
    CheckLineEdit(edit, faults, spin, QRect(QPoint(0, 0), spin->size()).translated(-edit->pos()) & edit->rect());
}

inline void CheckTabBar(const QTabBar* bar, QStringList& faults) {
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        const int needed = bar->fontMetrics().horizontalAdvance(WithoutMnemonic(bar->tabText(i)));
        if (!bar->rect().contains(tab) || needed > tab.width())
            faults << Cut(bar, bar->tabText(i), QSize(needed, tab.height()), tab.size());
    }
}

// The items of a list that shows choices (the numbers of a list of checks, the names of months):
// each text whole in its cell, not elided.
inline void CheckListItems(const QListView* list, QStringList& faults) {
    const QAbstractItemModel* model = list->model();
    if (!model) return;
    const QRect shown = list->viewport()->rect();
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, list->modelColumn(), list->rootIndex());
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect cell = list->visualRect(index);
        if (text.isEmpty() || list->isRowHidden(row) || !cell.intersects(shown)) continue;
        QStyleOptionViewItem opt;
        opt.initFrom(list->viewport());
        opt.rect = cell;
        opt.text = text;
        opt.font = list->font();
        const QVariant font = index.data(Qt::FontRole);
        if (font.canConvert<QFont>()) opt.font = font.value<QFont>().resolve(list->font());
        opt.fontMetrics = QFontMetrics(opt.font);
        opt.features = QStyleOptionViewItem::HasDisplay;
        const QVariant check = index.data(Qt::CheckStateRole);
        if (check.isValid()) {
            opt.features |= QStyleOptionViewItem::HasCheckIndicator;
            opt.checkState = check.value<Qt::CheckState>();
        }
        const QRect room = list->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, list);
        const int needed = opt.fontMetrics.horizontalAdvance(text) + 2 * margin;
        if (needed > room.width()) faults << Cut(list, text, QSize(needed, opt.fontMetrics.height()), room.size());
        // A list that does not scroll shows each of its items whole.
        if (list->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && !shown.contains(cell))
            faults << QStringLiteral("élément hors de la liste : \"%1\" %2").arg(text, Describe(list));
    }
}

// Whether the picture shows, inside the box, a pixel of about the colour.
inline bool ShowsColour(const QImage& picture, const QRect& box, const QColor& colour) {
    const QRect inside = box & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            const int distance = std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                                 std::abs(c.blue() - colour.blue());
            if (distance <= 60) return true;
        }
    return false;
}

// The box of a painted text's letters (their outlines), in the device's coordinates.
inline QRectF InkBox(const PaintedTextItem& item) {
    QPainterPath outline;
    outline.addText(QPointF(item.Box.left(), item.Box.top() + QFontMetricsF(item.Font).ascent()), item.Font, item.Text);
    return outline.boundingRect();
}

// A section of a header as it is painted: its caption, and the sort marks and indexes beside it.
struct PaintedSection {
    int Column = -1;
    QRect Rect;                     // in the header's viewport
    QRectF Caption;                 // the caption's letters, empty when it is not painted whole
    QList<QRectF> Marks;            // the filled triangles that mark a key of the sort
    QList<PaintedTextItem> Others;  // any other text painted in the section (a key's index)
};

// The sections of a header that are wholly in view, as painted; `picture` receives what is painted.
inline QList<PaintedSection> PaintedSections(QHeaderView* header, QStringList& faults, QImage* picture = nullptr) {
    QList<PaintedSection> sections;
    const QAbstractItemModel* model = header->model();
    if (!model || header->isHidden() || header->orientation() != Qt::Horizontal) return sections;
    TextRecorder device;
    header->viewport()->render(&device);
    const QImage painted = header->viewport()->grab().toImage();
    if (picture) *picture = painted;
    const QRect shown = header->viewport()->rect();
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column) || header->sectionSize(column) <= 0) continue;
        PaintedSection section;
        section.Column = column;
        section.Rect = QRect(header->sectionViewportPosition(column), 0, header->sectionSize(column), header->height());
        if (!shown.contains(section.Rect)) continue;  // scrolled partly out of view
        const QString caption = model->headerData(column, Qt::Horizontal).toString();
        const QString what = QStringLiteral("en-tête \"%1\" de %2").arg(caption, Describe(header->parentWidget()));
        for (const PaintedTextItem& item : device.Items) {
            if (!section.Rect.contains(item.Box.center().toPoint())) continue;
            if (item.Text == caption && section.Caption.isEmpty()) {
                // The letters inside the section and the clip they were painted under, to half a pixel.
                QRectF room = QRectF(section.Rect).adjusted(-0.5, -0.5, 0.5, 0.5);
                if (!item.Clip.isEmpty()) room &= item.Clip.adjusted(-0.5, -0.5, 0.5, 0.5);
                const QRectF ink = InkBox(item);
                section.Caption = ink;
                if (!room.contains(ink))
                    faults << QStringLiteral("texte coupé : %1, %2").arg(what, InkOutOfRoom(ink, room));
            } else {
                section.Others << item;
            }
        }
        if (!caption.isEmpty() && section.Caption.isEmpty()) {
            QStringList texts;
            for (const PaintedTextItem& item : section.Others) texts << item.Text;
            faults << QStringLiteral("texte coupé : %1 peint \"%2\"").arg(what, texts.join(QLatin1Char('|')));
        }
        for (const PaintedShape& shape : device.Shapes) {
            if (shape.Points != 3 || !section.Rect.contains(shape.Box.center().toPoint())) continue;
            section.Marks << shape.Box;
            if (!ShowsColour(painted, shape.Box.toAlignedRect(), shape.Fill))
                faults << QStringLiteral("marque de tri invisible : %1").arg(what);
        }
        sections << section;
    }
    return sections;
}

// Each caption of a table's header whole in its section, in the font it is painted in, and clear of
// the sort marks and indexes painted beside it.
inline void CheckHeaderSections(const QTableView* table, QStringList& faults) {
    QHeaderView* header = table->horizontalHeader();
    if (!header || !header->isVisible()) return;
    for (const PaintedSection& section : PaintedSections(header, faults)) {
        const QString what =
            QStringLiteral("en-tête \"%1\" de %2")
                .arg(header->model()->headerData(section.Column, Qt::Horizontal).toString(), Describe(table));
        for (const QRectF& mark : section.Marks) {
            if (!QRectF(section.Rect).adjusted(-0.5, -0.5, 1, 1).contains(mark))
                faults << QStringLiteral("marque de tri hors de sa colonne : %1").arg(what);
            if (mark.intersects(section.Caption))
                faults << QStringLiteral("marque de tri sur la légende : %1").arg(what);
        }
        for (const PaintedTextItem& other : section.Others) {
            const QRectF ink = InkBox(other);
            bool over = ink.intersects(section.Caption);
            for (const QRectF& mark : section.Marks) over |= ink.intersects(mark);
            if (over) faults << QStringLiteral("\"%1\" sur la légende ou la marque : %2").arg(other.Text, what);
        }
    }
}

// The texts painted in the cells of a table that show whole: each one's letters inside its cell
// and the clip it was painted under (a digit's curve cut by a fraction of a pixel loses its row of
// pixels), none shortened with an ellipsis.
inline void CheckCellTexts(const QTableView* table, QStringList& faults) {
    QWidget* viewport = table->viewport();
    if (!table->isVisible() || !table->model()) return;
    TextRecorder device;
    viewport->render(&device);
    for (const PaintedTextItem& item : device.Items) {
        const QModelIndex index = table->indexAt(item.Box.center().toPoint());
        if (!index.isValid()) continue;
        const QRect cell = table->visualRect(index);
        if (!viewport->rect().contains(cell)) continue;  // scrolled partly out of view
        QRectF room = cell;
        if (!item.Clip.isEmpty()) room &= item.Clip;
        const QRectF ink = InkBox(item);
        if (!room.contains(ink) || item.Text.endsWith(QChar(0x2026)))
            faults << QStringLiteral("texte coupé : \"%1\" ligne %2 colonne %3 de %4, %5")
                          .arg(item.Text)
                          .arg(index.row())
                          .arg(index.column())
                          .arg(Describe(table), InkOutOfRoom(ink, room));
    }
}

// The sections of the sort's keys (first key first) as painted: each in view, its caption whole with
// its order mark at its right and, on a sort by several keys, its index between them.
inline void CheckSortKeys(QHeaderView* header, const QList<int>& keys, QStringList& faults) {
    const QList<PaintedSection> sections = PaintedSections(header, faults);
    for (qsizetype k = 0; k < keys.size(); ++k) {
        const QString what =
            QStringLiteral("clé de tri %1 \"%2\" de %3")
                .arg(k + 1)
                .arg(header->model()->headerData(keys[k], Qt::Horizontal).toString(), Describe(header->parentWidget()));
        const auto section = std::find_if(sections.begin(), sections.end(),
                                          [&](const PaintedSection& s) { return s.Column == keys[k]; });
        if (section == sections.end()) {
            faults << QStringLiteral("hors de vue : %1").arg(what);
            continue;
        }
        if (section->Marks.size() != 1) {
            faults << QStringLiteral("%1 marques de tri : %2").arg(section->Marks.size()).arg(what);
            continue;
        }
        const QRectF mark = section->Marks.front();
        if (section->Caption.isEmpty() || mark.left() < section->Caption.right())
            faults << QStringLiteral("marque de tri pas à droite de la légende : %1").arg(what);
        if (keys.size() < 2) continue;
        const QString index = QString::number(k + 1);
        const auto painted = std::find_if(section->Others.begin(), section->Others.end(),
                                          [&](const PaintedTextItem& i) { return i.Text == index; });
        if (painted == section->Others.end()) {
            faults << QStringLiteral("index de tri absent : %1").arg(what);
            continue;
        }
        const QRectF ink = InkBox(*painted);
        if (ink.left() < section->Caption.right() || ink.right() > mark.left())
            faults << QStringLiteral("index de tri pas entre la légende et la marque : %1").arg(what);
    }
}

// The caption of one control.
inline void CheckCaption(const QWidget* w, QStringList& faults) {
    if (auto* l = qobject_cast<const QLabel*>(w))
        CheckLabel(l, faults);
    else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        CheckCheckOrRadio(static_cast<const QAbstractButton*>(w), faults);
    else if (auto* t = qobject_cast<const QToolButton*>(w))
        CheckToolButton(t, faults);
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
        CheckPushButton(b, faults);
    else if (auto* g = qobject_cast<const QGroupBox*>(w))
        CheckGroupBox(g, faults);
    else if (auto* c = qobject_cast<const QComboBox*>(w))
        CheckComboBox(c, faults);
    else if (auto* e = qobject_cast<const QLineEdit*>(w))
        CheckLineEdit(e, faults);
    else if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) CheckSpinBox(spin, faults);
    else if (auto* bar = qobject_cast<const QTabBar*>(w))
        CheckTabBar(bar, faults);
    else if (auto* list = qobject_cast<const QListView*>(w))
        CheckListItems(list, faults);
    else if (auto* table = qobject_cast<const QTableView*>(w)) {
        CheckHeaderSections(table, faults);
        CheckCellTexts(table, faults);
    }
}

// Controls whose children are their own parts, not controls of the screen.
inline bool IsWholeControl(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLabel*>(w) || qobject_cast<const QSlider*>(w);
}

// The shown children of a container that are controls of the screen.
inline QList<QWidget*> ShownChildren(const QWidget* parent) {
    QList<QWidget*> shown;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (w->width() <= 0 || w->height() <= 0) continue;
        shown << w;
    }
    return shown;
}

// Controls that slide on purpose: a drawer out of its parent's edge leaving a strip to pull it
// back, a door over what it closes, credits scrolling through their window.
struct Options {
    QStringList sliding;
};

inline void CheckTree(const QWidget* parent, const Options& options, QStringList& faults);

// The shown controls that draw something of their own, under a container that draws nothing (a
// panel that only holds them): the ones that could come over a group box's title.
inline void DrawnControls(const QWidget* w, QList<const QWidget*>& out) {
    if (IsWholeControl(w) || qobject_cast<const QGroupBox*>(w) || qobject_cast<const QFrame*>(w)) {
        out << w;
        return;
    }
    for (const QWidget* child : ShownChildren(w)) DrawnControls(child, out);
}

// Controls stacked at one place on purpose (one shows for each state), alike in all but their use.
inline bool OnePlace(const QWidget* a, const QWidget* b) {
    if (a->geometry() != b->geometry() || a->metaObject() != b->metaObject()) return false;
    auto* x = qobject_cast<const QAbstractButton*>(a);
    auto* y = qobject_cast<const QAbstractButton*>(b);
    return x && y && x->text() == y->text();
}

// The children of a container: inside it (under a group box's title), apart from one another.
inline void CheckContainer(const QWidget* parent, const QList<QWidget*>& children, const Options& options,
                           QStringList& faults) {
    QRect inside = parent->rect();
    QRect title;
    if (auto* box = qobject_cast<const QGroupBox*>(parent); box && !box->title().isEmpty()) title = GroupTitleRect(box);
    for (qsizetype a = 0; a < children.size(); ++a) {
        const QRect r = children[a]->geometry();
        const bool slides = options.sliding.contains(children[a]->objectName());
        if (!inside.contains(r) && !slides) faults << QStringLiteral("hors de son parent : %1").arg(Describe(children[a]));
        if (title.isValid() && !slides) {
            QList<const QWidget*> drawn;
            DrawnControls(children[a], drawn);
            for (const QWidget* control : drawn)
                if (QRect(control->mapTo(parent, QPoint(0, 0)), control->size()).intersects(title))
                    faults << QStringLiteral("sur le titre de son cadre : %1").arg(Describe(control));
        }
        for (qsizetype b = a + 1; b < children.size(); ++b)
            if (r.intersects(children[b]->geometry()) && !slides && !OnePlace(children[a], children[b]) &&
                !options.sliding.contains(children[b]->objectName()))
                faults << QStringLiteral("l'un sur l'autre : %1 / %2").arg(Describe(children[a]), Describe(children[b]));
    }
    for (QWidget* child : children) CheckTree(child, options, faults);
}

inline void CheckTree(const QWidget* w, const Options& options, QStringList& faults) {
    CheckCaption(w, faults);
    if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
        CheckTabBar(tabs->tabBar(), faults);
        if (QWidget* page = tabs->currentWidget()) CheckTree(page, options, faults);
        return;
    }
    if (auto* stack = qobject_cast<const QStackedWidget*>(w)) {
        if (QWidget* page = stack->currentWidget()) CheckTree(page, options, faults);
        return;
    }
    if (auto* scroll = qobject_cast<const QScrollArea*>(w)) {
        if (QWidget* content = scroll->widget()) CheckTree(content, options, faults);
        return;
    }
    if (IsWholeControl(w)) return;
    CheckContainer(w, ShownChildren(w), options, faults);
}

// Every fault of placement under root (root's own place is not judged).
inline QStringList Faults(const QWidget* root, const Options& options = {}) {
    QStringList faults;
    CheckTree(root, options, faults);
    faults.removeDuplicates();
    return faults;
}

}  // namespace placement
