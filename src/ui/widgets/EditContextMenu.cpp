#include "widgets/EditContextMenu.h"
#include "widgets/EditContextMenuNames.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

QLineEdit* LineEditOf(QWidget* field) {
    if (auto* e = qobject_cast<QLineEdit*>(field)) return e;
    if (auto* s = qobject_cast<QAbstractSpinBox*>(field)) return s->findChild<QLineEdit*>();
    return nullptr;
}

bool HasSelection(QWidget* field) {
    if (QLineEdit* e = LineEditOf(field)) return e->hasSelectedText();
    if (auto* t = qobject_cast<QPlainTextEdit*>(field)) return t->textCursor().hasSelection();
    if (auto* t = qobject_cast<QTextEdit*>(field)) return t->textCursor().hasSelection();
    return false;
}

}  // namespace

EditContextMenu::EditContextMenu(QObject* parent) : QObject(parent) {
    setObjectName(QLatin1String(EditContextMenuNames::EditContextMenu));
    m_menu = new QMenu();
    m_menu->setObjectName(QLatin1String(EditContextMenuNames::Menu));
    connect(this, &QObject::destroyed, m_menu, &QObject::deleteLater);
    m_copier = m_menu->addAction(QStringLiteral("Co&pier"));
    m_copier->setObjectName(QLatin1String(EditContextMenuNames::Copier));
    m_coller = m_menu->addAction(QStringLiteral("C&oller"));
    m_coller->setObjectName(QLatin1String(EditContextMenuNames::Coller));
    m_coller->setEnabled(false);
    connect(m_copier, &QAction::triggered, this, &EditContextMenu::CopyClicked);
    connect(m_coller, &QAction::triggered, this, &EditContextMenu::PasteClicked);
}

FieldKind EditContextMenu::KindOf(const QWidget* field) {
    if (!field) return FieldKind::Aucun;
    if (const auto* e = qobject_cast<const QLineEdit*>(field))
        return e->inputMask().isEmpty() ? FieldKind::Edit : FieldKind::MaskEdit;
    if (qobject_cast<const QAbstractSpinBox*>(field)) return FieldKind::SpinEdit;
    if (qobject_cast<const QPlainTextEdit*>(field) || qobject_cast<const QTextEdit*>(field)) return FieldKind::Memo;
    if (qobject_cast<const QAbstractItemView*>(field)) return FieldKind::StringGrid;
    return FieldKind::Autre;
}

FieldKind EditContextMenu::KindAttached(const QWidget* field) const { return m_kinds.value(field, KindOf(field)); }

void EditContextMenu::Attach(QWidget* field, std::optional<FieldKind> kind) {
    if (kind) m_kinds.insert(field, *kind);
    QWidget* target = field;
    // A spin box's menu opens on its line.
    if (auto* s = qobject_cast<QAbstractSpinBox*>(field))
        if (QLineEdit* line = s->findChild<QLineEdit*>()) target = line;
    target->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(target, &QWidget::customContextMenuRequested, this, [this, field, target](const QPoint& at) {
        QWidget* origin = target;
        // A table's menu opens on a data cell only (its position is the viewport's), whose text
        // "Co&pier" copies.
        if (auto* view = qobject_cast<QAbstractItemView*>(field)) {
            const QModelIndex cell = view->indexAt(at);
            if (!cell.isValid()) return;
            m_texteCopie = cell.data().toString();
            origin = view->viewport();
        }
        Prepare(field);
        const FieldKind k = KindAttached(field);
        if (k == FieldKind::Autre || k == FieldKind::Aucun) return;
        if (!m_copier->isVisible() && !m_coller->isVisible()) return;
        m_menu->popup(origin->mapToGlobal(at));
    });
}

void EditContextMenu::Prepare(QWidget* field) {
    m_field = field;
    const PopupItems items = PopupFor(KindAttached(field), HasSelection(field));
    if (items.Beep) QApplication::beep();
    if (KindAttached(field) == FieldKind::Memo) return;  // the items keep their state
    m_copier->setVisible(items.CopyVisible);
    m_copier->setEnabled(items.CopyEnabled);
    m_coller->setVisible(items.PasteVisible);
}

void EditContextMenu::CopyClicked() {
    QWidget* field = m_field;
    switch (EffectOf(KindAttached(field), MenuAction::Copier)) {
        case ActionEffect::CopySelection:
            if (QLineEdit* e = LineEditOf(field)) QApplication::clipboard()->setText(e->selectedText());
            if (auto* t = qobject_cast<QPlainTextEdit*>(field)) t->copy();
            if (auto* t = qobject_cast<QTextEdit*>(field)) t->copy();
            break;
        case ActionEffect::CopyCellText:
            QApplication::clipboard()->setText(m_texteCopie);
            break;
        default:
            QApplication::beep();
            return;
    }
    m_coller->setEnabled(true);
}

void EditContextMenu::PasteClicked() {
    QWidget* field = m_field;
    if (EffectOf(KindAttached(field), MenuAction::Coller) != ActionEffect::Paste) {
        QApplication::beep();
        return;
    }
    if (QLineEdit* e = LineEditOf(field)) e->paste();
}
