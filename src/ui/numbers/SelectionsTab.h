#pragma once

#include "draws/BoardSources.h"
#include "numbers/NumbersModes.h"
#include "widgets/MainWindowTab.h"

#include <QWidget>
#include <memory>
#include <vector>

class NumberSelection;
class QComboBox;
class QPushButton;
class QTextEdit;
class Session;
class ShadowLabel;
class SpinEdit;
class StartupSequence;
class StatsTable;
struct Services;

// The "Sélections" tab: the statistics by rank of one selection of numbers over the
// interval of the combination statistics, the selection itself coloured by the number selection
// of the Combinaisons tab, the copy into the free choice and the index spin of the selections
// list. The selection shown lives in the text of the selection box, which "Sel" of the board reads.
class SelectionsTab : public QWidget, public SelectionTextSource, public MainWindowTab {
    Q_OBJECT
public:
    SelectionsTab(Session& session, Services& services, QWidget* parent = nullptr);
    ~SelectionsTab() override;
    // Room for the tools and for every row of the table in a readable height.
    QSize minimumSizeHint() const override;
    static QString Caption() { return QStringLiteral("Sélections"); }

    // The check states that colour the numbers (the number selection's check list).
    void SetNumberSelection(const NumberSelection& selection) { m_selection = &selection; }
    // The start-up selection: 20 to 50 random numbers, with the random tag.
    void BindFirstShow(StartupSequence& seq) override;
    void ApplyScale() override { FitRows(); }

    // Writes the selection box, the interval in words and the table for the selection over the current interval.
    void ShowSelectionStats(const std::vector<int>& numbers, bool randomTag);
    // The selection shown, as the selection box holds it; nothing while none is shown.
    std::optional<QString> SelectionText() const override;

    // The index spin mirrors the selections list: shown while it has lines, its maximum their count,
    // its value the current line + 1 (0: none).
    void ShowListState(int lines, int current);

signals:
    // The numbers go into the free choice, the Résultats tab comes to the front.
    void CopyToFreeChoiceRequested(const NumberMask& numbers);
    // Draw `draw` (from 1) shown on the board, then the numbers into the free choice.
    void JumpRequested(int draw, const NumberMask& numbers);
    // ListIndexChange: line `index` (from 0) of the selections list becomes current and shows.
    void ListIndexChosen(int index);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    class Hooks;
    // Copy: the selection shown goes into the free choice of the board.
    void CopyToFreeChoiceClick();
    // ComboBoxRNS: the selection shown again with the ratio display chosen.
    void ComboBoxRNSChange();
    // The tab comes to the front.
    void TabShown();
    bool NormalMode() const;
    void RefusedOutsideNormalMode();
    void GridDoubleClick(int key, int column);
    void ListIndexChange();
    void FitRows();

    Session& m_session;
    Services& m_services;
    const NumberSelection* m_selection = nullptr;
    std::unique_ptr<Hooks> m_hooks;
    RatioDisplay m_ratio = RatioDisplay::Graphique;
    std::vector<int> m_numbers;  // the selection shown
    bool m_randomTag = false;

    QTextEdit* m_selectionText = nullptr;    // the selection shown, coloured
    ShadowLabel* m_intervalLabel = nullptr;  // the interval in words
    QWidget* m_statsPage = nullptr;          // the table and its tool bar
    QWidget* m_toolBar = nullptr;            // ratio display, copy, index spin
    StatsTable* m_grid = nullptr;
    QComboBox* m_comboBoxRNS = nullptr;
    QPushButton* m_copy = nullptr;
    SpinEdit* m_listIndexSpin = nullptr;  // the line of the selections list
};
