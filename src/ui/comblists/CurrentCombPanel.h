#pragma once

#include "comblists/CurrentComb.h"
#include "comblists/GrillesFromComb.h"
#include "draws/NumberMask.h"
#include "widgets/StatsTable.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class CombListBox;
class GrillesPanel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QToolButton;
class Session;
class ShadowLabel;
struct GrilleRecord;
struct Services;

// The page "Stats" of the Combinaisons tab: the current combination's caption (Label), its
// statistics by number of matches (AdvStringGrid2) with the grid's colours, hints and double-clicks,
// and the tools beside it: "rangs", the ratio switch "S"/"G", "&Pos", "&Ajouter", printing, "Auto".
// It also answers a click on a line of the main list box and its menu's "Copier vers Bulletins".
class CurrentCombPanel : public QWidget, private StatsTableHooks {
    Q_OBJECT
public:
    CurrentCombPanel(Session& session, Services& services, CombListBox& listBox, QLabel& lineIndexLabel,
                     QWidget* parent);
    ~CurrentCombPanel() override;

    // Where "&Ajouter" and "Copier vers Bulletins" put their grids: the grids panel's entry.
    void SetGrillesPanel(GrillesPanel& grilles) { m_grilles = &grilles; }

    // Computes and shows the statistics of a combination of 2 to 10 numbers.
    void ShowCombinationStats(const std::vector<int>& numbers);
    // The gains consultation shows one of its grids; statsDeListe: it is an entry of the main list.
    void ShowConsultationGrille(const GrilleRecord& grille, bool statsDeListe);
    // A line of the selections list in statistics mode: shown as a combination outside the main list.
    void ShowSelectionLineStats(const std::vector<int>& numbers);
    // A line of the main list box became current.
    void ListBoxClick();
    // While `locked` answers true, a line made current only shows its index, for the drag and drop.
    void SetClickLock(std::function<bool()> locked) { m_clickLocked = std::move(locked); }
    // After a search or a sorted display: the first line is shown, with the row of the compared rank.
    void AutoShowFirstCombination();
    // After a change of the interval: the combination shown again over the new one while its page
    // shows; otherwise when the page is next shown or printed.
    void RefreshCombi();
    // "Copier vers Bulletins" of the main list's menu: its selected lines go to the slips.
    void CopyToBulletins();
    // The print itself, on a printer already set up. False, after its message, when it fails.
    bool Imprimer(QPrinter& printer);

    QToolButton* AddCombi() const { return m_addCombiButton; }
    StatsTable* Grid() const { return m_grid; }
    QString Caption() const;

signals:
    // The statistics are shown: the notebook turns to this page.
    void StatsShown();
    // Draw `draw` shown on the Résultats board with these numbers as its free choice, that tab in front.
    void DrawJumpRequested(int draw, const NumberMask& numbers);
    // "AddCombi": the combination shown goes to the selections list, in its order.
    void AddCombiRequested(const std::vector<int>& numbers);
    // "Impression en cours...", "Impression terminée", or empty when the printing failed.
    void PrintStatus(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // StatsTableHooks
    std::optional<StatsGradient> Gradient(const StatsRow& row, int column) const override;
    std::optional<QColor> TextColor(const StatsRow& row, int column) const override;
    QString ToolTip(const StatsRow& row, int column) const override;
    QString HeaderToolTip(int column) const override;
    std::optional<QCursor> Cursor(const StatsRow& row, int column) const override;

    void Build();
    // The statistics of `numbers` over the current interval, in the grid sized for them.
    void FillGrid(const std::vector<int>& numbers);
    // The grid computed again when it holds the figures of another interval than the current one.
    void RefreshIfStale();
    // "&Pos", "rangs", the ratio "S"/"G", "&Ajouter" and the printer button.
    void PositionClicked();
    void AllRanksClicked(bool checked);
    void RatioDisplayChanged(int index);
    void AddToGrillesClicked();
    void PrintClicked();
    void ShowTools();
    void SizeGrid(int rowHeight, int dataRows);
    void PlaceTools();
    void GridDoubleClick(int rank, int column);
    void HeaderDoubleClick(int column);
    void ShowGains(const QString& message);
    void SetListLine(int line);
    std::vector<int> RanksShown() const;
    std::vector<RankCount> CountsShown() const;
    bool AddToGrilles(const GrillesFromCombResult& result);
    bool SaisieChoixLibre() const;

    Session& m_session;
    Services& m_services;
    CombListBox& m_listBox;
    QLabel& m_lineIndexLabel;
    GrillesPanel* m_grilles = nullptr;
    bool m_settingLine = false;         // a line made current by the program, not by the user
    std::function<bool()> m_clickLocked;
    std::vector<int> m_lastDraws;       // by rank: the draw of its latest occurrence, 0 if none
    Intervalle m_gridInterval{0, 0};    // the interval whose figures the grid holds
    int m_gridRowHeight = 0;            // the grid's row height and data rows, kept for the resizes
    int m_gridRows = 0;
    bool m_showing = false;  // inside ShowCombinationStats

    ShadowLabel* m_caption = nullptr;
    StatsTable* m_grid = nullptr;
    QCheckBox* m_allRanksBox = nullptr;
    QComboBox* m_ratioDisplayBox = nullptr;
    QPushButton* m_positionButton = nullptr;
    QPushButton* m_addToGrillesButton = nullptr;
    QToolButton* m_printButton = nullptr;
    QToolButton* m_addCombiButton = nullptr;
    QCheckBox* m_autoRankBox = nullptr;
};
