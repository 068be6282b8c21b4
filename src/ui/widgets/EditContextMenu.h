#pragma once

#include "app/ShellRules.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class QAction;
class QMenu;
class QWidget;

// The one context menu of the edit fields ("Co&pier", "C&oller"), with the rules of each kind of
// field. "C&oller" is disabled until the first copy and stays enabled afterwards.
class EditContextMenu : public QObject {
    Q_OBJECT
public:
    explicit EditContextMenu(QObject* parent = nullptr);

    // The field's kind follows its class: a line edit with an input mask, a line edit, a spin box,
    // a multi-line text, an item view; anything else beeps.
    static FieldKind KindOf(const QWidget* field);
    // kind: for a field whose class does not say it (a masked display field).
    void Attach(QWidget* field, std::optional<FieldKind> kind = std::nullopt);
    FieldKind KindAttached(const QWidget* field) const;
    // The fields of `root` with these object names.
    void AttachNamed(QWidget* root, const QStringList& names, std::optional<FieldKind> kind = std::nullopt);

    // Prepares the items for `field` (the popup's opening), without showing the menu.
    void Prepare(QWidget* field);

    QMenu* Popup() const { return m_menu; }
    QAction* CopyAction() const { return m_copier; }
    QAction* PasteAction() const { return m_coller; }
    // The text of the table cell right-clicked last, which "Co&pier" copies from a table.
    const QString& TexteCopie() const { return m_texteCopie; }

private:
    void CopyClicked();
    void PasteClicked();

    QMenu* m_menu;
    QAction* m_copier;
    QAction* m_coller;
    QPointer<QWidget> m_field;
    QString m_texteCopie;
    QHash<const QWidget*, FieldKind> m_kinds;
};
