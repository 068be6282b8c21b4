#pragma once

#include "comblists/ListTransfers.h"
#include "comblists/ParityFilters.h"
#include "comblists/SubLists.h"

#include <QObject>
#include <QPoint>
#include <array>

class CombinaisonsTab;
class CombListBox;
class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QWidget;
class Session;
class SpinEdit;
struct DialogMessage;
struct Services;

// The page "Manipulation" of the Combinaisons tab: the buffer lists I, II and III with their
// labels, the popup menus of the four list boxes, drag and drop between them, the parity
// filters, the buffer-list files, and the sub-list tool (its dividing button sits on the options
// panel). The decisions are the core's (ListTransfers, ParityFilters, SubLists, BufferListFile).
class BufferListsPanel : public QObject {
    Q_OBJECT
public:
    BufferListsPanel(Session& session, Services& services, CombinaisonsTab& tab, CombListBox* mainListBox,
                     QWidget* page, QWidget* optionsPanel);

    CombListBox* ListBox(ListeId id) const { return m_boxes[std::size_t(id)]; }
    QMenu* Menu(ListeId id) const { return m_menus[std::size_t(id)]; }

    // A right click on a list box: the head caption set and the menu opened when the rules allow
    // it (a list box with lines; the main list only in "Manipulation de listes"). True when opened.
    bool OpenMenu(ListeId id, const QPoint& globalPos);

    // The sub-list tool back to idle (after a change of the main list, a search start, a Séries switch...).
    void ResetSousListes();

signals:
    // Entries brought their interval into an empty main list: it is the program's interval now.
    void IntervalleChange();
    // "Copier vers Bulletins" of the main list's menu.
    void CopierVersBulletins();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The procedures of the menus and drops; each refuses while a calculation runs.
    void Transfer(bool move, ListeId source, ListeId target);
    void DeleteSelected(ListeId id);
    void Clear(ListeId id);
    void Sort(ListeId id, bool ascending);
    void RemoveOccurrences(ListeId id);
    void SelectAll(ListeId id);
    void Filter(int b, ParityFilter filter);
    // Rows of `source` dropped on `target`: copied; nothing when none is selected.
    void Drop(ListeId target, ListeId source);

    // The sub-list tool: "Diviser la liste en mémoire" and the copy of one part into buffer b.
    void DivideMainListClicked();
    void CopySubList(int b);  // Button76, Button77, Button78
    // The load button of buffer b (BitBtnWithColor9, 11, 13).
    void LoadFile(int b);

    void BuildBuffer(int b, QWidget* page);
    void BuildSubListTool(QWidget* optionsPanel);
    void BuildMenus();
    void BuildMainMenu();
    void BuildBufferMenu(int b);

    bool Refused();
    void Show(const DialogMessage& message);
    void BusyBegin(qsizetype maximum);
    void BusyEnd();
    void Apply(const TransferEffects& effects, ListeId source, ListeId target, quint64 mainRevision);
    void RefillList(ListeId id);
    void ShowInfo(int b);
    void ShowCleared(ListeId id);
    void AfterMainChange(quint64 revisionBefore);
    void ApplyToolState();
    void SnapSpin(SpinEdit* spin);

    Session& m_session;
    Services& m_services;
    CombinaisonsTab& m_tab;
    SousListes m_tool;

    std::array<CombListBox*, 4> m_boxes{};
    std::array<QMenu*, 4> m_menus{};
    std::array<QAction*, 4> m_heads{};
    std::array<QLabel*, 3> m_titles{};
    std::array<QLabel*, 3> m_counts{};
    std::array<QLabel*, 3> m_storage{};
    std::array<QLabel*, 3> m_intervals{};
    std::array<QProgressBar*, 3> m_gauges{};
    std::array<QPushButton*, 3> m_loadButtons{};
    std::array<QPushButton*, 3> m_copyButtons{};
    std::array<SpinEdit*, 3> m_subListNumbers{};
    QPushButton* m_divideButton = nullptr;
    SpinEdit* m_partSizeEdit = nullptr;
};
