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

// The main window's copy and paste menu as the screens see it: each screen hands it the edit
// fields it creates. kind: for a field whose class does not say it (a masked display field).
class EditFieldMenu {
public:
    virtual ~EditFieldMenu() = default;
    virtual void Attach(QWidget* field, std::optional<FieldKind> kind = std::nullopt) = 0;
};

// Until the main window exists, and for a screen tested alone: the fields keep their own menu.
class NoEditFieldMenu final : public EditFieldMenu {
public:
    void Attach(QWidget*, std::optional<FieldKind>) override {}
};

// The one context menu of the edit fields ("Co&pier", "C&oller"), with the rules of each kind of
// field. "C&oller" is disabled until the first copy and stays enabled afterwards.
class EditContextMenu : public QObject, public EditFieldMenu {
    Q_OBJECT
public:
    explicit EditContextMenu(QObject* parent = nullptr);

    // The field's kind follows its class: a line edit with an input mask, a line edit, a spin box,
    // a multi-line text, an item view; anything else beeps.
    static FieldKind KindOf(const QWidget* field);
    void Attach(QWidget* field, std::optional<FieldKind> kind = std::nullopt) override;
    FieldKind KindAttached(const QWidget* field) const;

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
