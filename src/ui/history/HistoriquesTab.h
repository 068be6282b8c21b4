#pragma once

#include "history/HistoryCellStyle.h"
#include "history/HistoryNavigation.h"
#include "numbers/HistoryStudyRequest.h"
#include "history/HistoryRun.h"
#include "history/HistoryViews.h"
#include "widgets/MainWindowTab.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class HistoryCellDelegate;
class HistoryTableModel;
class HistoryTableProxy;
class Session;
class SpinEdit;
struct Services;

// The "Historiques" tab: the draw-by-draw history of the item of the last study.
class HistoriquesTab : public QWidget, public HistoryNavigation, public MainWindowTab {
    Q_OBJECT
public:
    HistoriquesTab(Session& session, Services& services, QWidget* parent = nullptr);
    ~HistoriquesTab() override;
    static QString Caption() { return QStringLiteral("Historiques"); }

    // The study of a request of the Numéros tab (a user's study or the start-up example).
    void StudyRequested(const HistoryStudyRequest& request);
    // "&Histo" of the Résultats board: the draw (from 1) put in relief in the table.
    void ShowBoardDraw(int draw);

    std::array<QString, 10> HeaderLabels() const override;
    void ListGapReached(int gap) override;
    void ListGapBroken(int gap) override;
    void PutDrawInView(std::optional<int> draw, bool showPerfectRuns) override;
    int FocusedDraw() const override;
    void AddBesideTirage(QPushButton* button) override;
    void ApplyScale() override;

    // The draw (from 1) of the current row; 0 for none.
    int CurrentDraw() const;
    // The draw of the table row shown at `row` (from 0).
    int DrawAtRow(int row) const;
    HistoryListing Listing() const;

signals:
    // The end of a study: what the Étude Écarts tab shows and studies.
    void GapStudyReady(const GapStudyHandOver& handOver);
    // "Tirage": draw (from 1) to show on the board with `number` alone in the free choice (none
    // for 0).
    void TirageRequested(int draw, int number);
    // The listing in force changed (a view, a study): the board's position field follows it.
    void ListingChanged();
    // The status bar's first panel: "En traitement..." while a study runs, cleared at its end.
    void StatusText(const QString& text);
    // The focused draw was typed or followed the current row.
    void FocusedDrawChanged();
    // The divide key of the keypad in the table: the Pointage chart of the focused draw.
    void ChartKeyPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ApplyStudyLook();
    void MeasureColumns();
    // "Tirage": the focused draw shown on the Résultats board, with the studied number.
    void ShowFocusedDrawOnBoard();
    // "OK" (also Enter in the focused draw): the focused draw put in view.
    void PutFocusedDrawInView();
    // The "Tout" listing on draw `draw` (the current row's draw for 0).
    void ListAllDraws(int draw);
    // The "Sortis" and "Brisés" listings of the gap listed; keep: the current draw stays current
    // when the listing shows it.
    void ShowSortis(bool keep);
    void ShowBrises(bool keep);
    // The row lists and the listing captions of the gap to list.
    void FilterByGapToList();
    // Lists the gap of the gap-to-list field in the "Sortis" view.
    void ListChosenGap(bool keep);
    // The gap-to-list field takes the item's gap on the draw row.
    void SetGapToListFromRow(int row);
    // Double clicks of the header figures.
    void CurrentGapDoubleClicked();
    void MaxGapDoubleClicked();
    void MaxRunDoubleClicked();
    void ApplyListing();
    void ShowView(HistoryListing view, bool keep);
    void ApplyHeader(const HistoryHeader& header);
    void ApplyCaptions(const HistoryListingCaptions& captions);
    void ShowViewButton(HistoryListing view);
    void SwitchOffRP();
    void RPChanged();
    void EnterBrises();
    void ApplyColumns();
    // The columns share the table's width, each with its texts whole and the sorted one with its
    // mark beside its caption.
    void FitColumns();
    // The table sorted by the column, its mark on its header.
    void SortTable(int column, Qt::SortOrder order);
    void OptionsChanged();
    void HeaderClicked(int column);
    void SelectDraw(int draw);
    void EnterScroll();
    void TableKey(int key, Qt::KeyboardModifiers modifiers);
    void FocusDrawEdited();
    void ShowHint(const QPoint& viewportPos, const QPoint& globalPos);
    void ShowHeaderHint(const QPoint& pos, const QPoint& globalPos);
    void MouseMoved(const QPoint& viewportPos);
    int ShownPosition(int column) const;

    Session& m_session;
    Services& m_services;
    HistoryViewOptions m_options;
    HistoryBorderWidths m_borders;
    bool m_studied = false;  // a study's table is shown, in the look of the screen's scale
    HistoryTableModel* m_model = nullptr;
    HistoryTableProxy* m_proxy = nullptr;
    HistoryCellDelegate* m_delegate = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_headingLabel = nullptr;
    QLabel* m_descriptionLabel = nullptr;
    QRadioButton* m_sortisRadio = nullptr;
    QRadioButton* m_toutRadio = nullptr;
    QRadioButton* m_brisesRadio = nullptr;
    QCheckBox* m_previousGapCheck = nullptr;
    QCheckBox* m_perfectRunsCheck = nullptr;
    QCheckBox* m_relativePreviousCheck = nullptr;
    QCheckBox* m_selectionCheck = nullptr;
    QLabel* m_figures[5] = {};
    QLabel* m_captions[5] = {};
    QGroupBox* m_listingGroup = nullptr;
    SpinEdit* m_gapToListEdit = nullptr;
    QPushButton* m_listGapButton = nullptr;
    SpinEdit* m_focusDrawEdit = nullptr;
    QPushButton* m_validateFocusButton = nullptr;
    QPushButton* m_tirageButton = nullptr;
    QHBoxLayout* m_focusRow = nullptr;  // the focused draw, "OK", "Tirage"
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
    // The width of each column's figures, measured at each study (empty before the first); the
    // least width of a column of its own and that of "N° T", at the study's scale.
    std::vector<int> m_columnContent;
    int m_columnBase = 0;
    int m_tirageWidth = 0;
};
