#pragma once

#include "comblists/CombListView.h"
#include "comblists/NumberSelection.h"
#include "comblists/StudyKinds.h"
#include "widgets/MainWindowTab.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

class Comb2Controls;
class BufferListsPanel;
class CombDetailsDialog;
class CombListBox;
class CurrentCombPanel;
class NumberSelectionPanel;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPropertyAnimation;
class QPushButton;
class QStackedWidget;
class Session;
class StartupSequence;
class TUpDown;
class IntervalControls;
class RangsControls;
struct Services;

// The "Combinaisons" tab: the study kinds, the bound rows of the sizes 2..10, the main list box
// with its counts, the sliding options panel, the Séries switch, the sort options and "&Détails".
// Its decisions are the core's (StudyKinds, CombLists, Series); it copies their results into the
// widgets.
class CombinaisonsTab : public QWidget, public MainWindowTab {
    Q_OBJECT
public:
    CombinaisonsTab(Session& session, Services& services, QWidget* parent = nullptr);
    ~CombinaisonsTab() override;
    // Room for the controls and, below them, the title strip of the options drawer.
    QSize minimumSizeHint() const override;
    static QString Caption() { return QStringLiteral("Combinaisons"); }

    void BindStartup(StartupSequence& seq) override;
    void BindFirstShow(StartupSequence& seq) override;
    // The theme's colour of the label that names the sort in force.
    void ApplyTheme(const Themes::ControlStyles& styles) override;
    // The number selection that the kinds and the Séries switch check and validate.
    void SetNumberSelection(NumberSelection& selection) { m_selection = &selection; }

    // GroupBoxNumeros: the number selection of the searches.
    NumberSelectionPanel& SelectionPanel() { return *m_numberSelectionPanel; }
    // "&Options de Calcul" checked, and NotebookStats on its page "Stats".
    bool OptionsShown() const;
    bool StatsPageShown() const;
    // "Mode" of the selections list: kind 1, then the statistics page and the options page swapped.
    void SwitchStatsAndOptions();
    // Showing the tab first offers the focus to the selections list, which takes it when it can.
    void SetSelectionsFocus(std::function<bool()> take) { m_selectionsFocus = std::move(take); }
    // The selections list slid back: the main list, when it has lines, takes the focus and its
    // current line shows again on the statistics page. False when it has none.
    bool TakeBackMainList();

    // Sets the study kind box (ComboBox1) to a kind and runs its change handler.
    void SetStudyKind(StudyKind kind);
    StudyKind CurrentKind() const;
    void ShowCombBounds();
    // The "COMB k" button of size k = 2..10.
    QPushButton* CombSearchButton(int k) const { return m_combSearchButtons[std::size_t(k - 2)]; }
    // The bound fields of size k = 2..10 at index k - 2, and their up-downs.
    QLineEdit* BoundEdit(int index, bool lower) const { return (lower ? m_lowerBoundEdits : m_upperBoundEdits)[std::size_t(index)]; }
    TUpDown* BoundUpDown(int index, bool lower) const {
        return (lower ? m_lowerBoundUpDowns : m_upperBoundUpDowns)[std::size_t(index)];
    }
    // LabelTirages: the lines naming the interval of the statistics.
    void ShowIntervalCaption();
    // Sorts the main list by the options and shows it (the end of a bounds search, "&Tri Liste").
    void ShowSortedCombinationList(int k);
    // Writes the main list into ListBox with its two counts.
    void FillListBox();
    // The lines a most and least search writes itself into ListBox.
    void SetListBoxLines(const QStringList& lines);
    // Shows the TEA label of size k alone; any other k hides them all.
    void ShowTeaLabel(int k);
    // The "TEA" mark of size k is up: the gap rule replaces the count bounds for that size.
    bool TeaShown(int k) const;
    void ApplySortControls(const SortControlsView& view);
    // What the search controllers drive ---------------------------------------------------------
    // ComboBox1 enabled: disabled while an adaptation or a computation of bounds runs.
    bool StudyKindEnabled() const;
    void SetStudyKindEnabled(bool enabled);
    // CheckBoxSeries checked: the searches count series of consecutive draws.
    bool SeriesOn() const;
    // "Sélectionner un &Intervalle": it also stops the adaptation and the computation of bounds.
    QPushButton* IntervalButton() const { return m_intervalButton; }
    // "&Rangs", "Tri par Ecart Avancé" and "&Tri Liste" of the sort options.
    QPushButton* RangsButton() const { return m_rangsButton; }
    QPushButton* TeaButton() const { return m_teaButton; }
    QPushButton* SortButton() const { return m_sortButton; }
    // CGauge1, under the main list: the progress of the searches and of the rank fill.
    QProgressBar* ProgressGauge() const { return m_progressGauge; }
    // LabelTemps: the time the last computation took.
    void ShowElapsed(const QString& text);
    // The main list box and its count emptied; the counts alone.
    void ClearMainList();
    void ClearCountInList();
    void ClearCountInMemory();
    // The pairs' most and least search: no sort of the main list applies to its lines.
    void HidePairSortControls();
    // The fill of the lower ranks ended, `whole` when it went to the end.
    void ShowRanksFilled(bool whole);
    // A new interval switches the advanced gap sort off.
    void SwitchOffTeaSort();
    // The gap sort's state (on or off, and the "TEA" marks shown), to put back when a change of
    // interval is undone.
    struct TeaSortShown {
        bool Active = false;
        std::array<bool, 9> Marks{};  // sizes 2..10
    };
    TeaSortShown TeaSort() const;
    void ShowTeaSort(const TeaSortShown& shown);
    // What the main list box shows, with its two counts and the user's place in it, to show it
    // again when a change of interval is undone.
    struct MainListShown {
        CombListModel::Content Lines;
        QString CountInList;
        QString CountInMemory;
        CombListBox::Place Place;
    };
    MainListShown ShownMainList() const;
    void ShowMainListAgain(const MainListShown& shown);

    Comb2Controls* Comb2() const { return m_comb2; }
    // The page "Stats": the current combination.
    CurrentCombPanel* CombCourante() const { return m_combCourante; }
    // The buffer lists, the list menus, drag and drop and the sub-list tool.
    BufferListsPanel* BufferLists() const { return m_bufferLists; }
    // The interval button, the interval dialog and the imports into the statistics.
    IntervalControls* ChoixIntervalle() const { return m_intervalControls; }

signals:
    // "Sélectionner un &Intervalle": the interval dialog is the engine's.
    void IntervalleDemande();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Build();
    void BuildBoundRows();
    void BuildOptionsPanel();
    void BuildListColumn();
    void BuildNotebook();
    void BuildSortOptions(QWidget* page);
    void PlaceOptionsPanel();
    void PlaceStatsNotebook();
    QRect StatsNotebookScaled() const;
    int PanelTitleHeight() const;
    void ColourTeaLabels();

    int IntervalLength() const;
    void ApplyKindView(const StudyKindView& view);
    void SetDepthControlsVisible(bool visible);
    void SetDepthControlsEnabled(bool enabled);
    void SetRangRange(const RangRange& range);
    void ApplyMainListView(const MainListView& view);
    void ShowMainListCounts(const QString& inList, const QString& inMemory);

    void StudyKindActivated(int index);
    void StudyKindChanged(StudyKind kind);
    void TabShown();
    void ShowOptionsClicked(bool checked);
    void OptionsPanelClicked();
    void SlideOptionsPanel(bool out);
    void SlideOptionsPanelBack();
    void ShowOptionsPanelBody(bool shown);
    void OrderTabStops();
    void StorageModeClicked(int item);
    void SeriesClicked(bool checked);
    void SortOnClicked(bool checked);
    void SortClicked();
    void DepthSortClicked(bool checked);
    void GainsSortClicked(bool checked);
    void RankEdited(const QString& text);
    void DetailsClicked();
    void ModeDesBornes();

    Session& m_session;
    Services& m_services;
    HeldNumberSelection m_heldSelection;
    NumberSelection* m_selection = &m_heldSelection;
    NumberSelectionPanel* m_numberSelectionPanel = nullptr;

    QLabel* m_intervalCaption = nullptr;
    QComboBox* m_studyKindBox = nullptr;
    QCheckBox* m_seriesBox = nullptr;
    QPushButton* m_intervalButton = nullptr;
    QLabel* m_elapsedLabel = nullptr;
    std::array<QPushButton*, 9> m_combSearchButtons{};
    std::array<QLineEdit*, 9> m_lowerBoundEdits{};
    std::array<QLineEdit*, 9> m_upperBoundEdits{};
    std::array<TUpDown*, 9> m_lowerBoundUpDowns{};
    std::array<TUpDown*, 9> m_upperBoundUpDowns{};
    std::array<QLabel*, 9> m_teaLabels{};

    QFrame* m_optionsPanel = nullptr;
    QLabel* m_optionsPanelTitle = nullptr;
    QLabel* m_slideInArrow = nullptr;
    QLabel* m_slideOutArrow = nullptr;
    QGroupBox* m_storageModeBox = nullptr;
    QButtonGroup* m_storageModeGroup = nullptr;
    QPropertyAnimation* m_slide = nullptr;
    bool m_panelOut = false;
    QMetaObject::Connection m_focusFollower;
    int m_panelClosedY = 0;

    CombListBox* m_mainListBox = nullptr;
    QLabel* m_countInListLabel = nullptr;
    QLabel* m_countInMemoryLabel = nullptr;
    QProgressBar* m_progressGauge = nullptr;
    QPushButton* m_detailsButton = nullptr;
    QLabel* m_lineIndexLabel = nullptr;
    CombDetailsDialog* m_detailsDialog = nullptr;
    BufferListsPanel* m_bufferLists = nullptr;
    IntervalControls* m_intervalControls = nullptr;

    QCheckBox* m_showOptionsBox = nullptr;
    QCheckBox* m_dragBox = nullptr;
    std::function<bool()> m_selectionsFocus;  // in list handling, a click on the main list serves the drag only
    QStackedWidget* m_statsNotebook = nullptr;
    QGroupBox* m_sortGroup = nullptr;
    QGroupBox* m_numbersGroup = nullptr;
    QCheckBox* m_sortOnBox = nullptr;
    QGroupBox* m_sortCriterionBox = nullptr;
    QButtonGroup* m_sortCriterionGroup = nullptr;
    QGroupBox* m_sortOrderBox = nullptr;
    QButtonGroup* m_sortOrderGroup = nullptr;
    QPushButton* m_sortButton = nullptr;
    QLabel* m_sortKindLabel = nullptr;
    QCheckBox* m_depthSortBox = nullptr;
    QCheckBox* m_gainsSortBox = nullptr;
    QGroupBox* m_rankGroup = nullptr;
    QLineEdit* m_rankEdit = nullptr;
    TUpDown* m_rankUpDown = nullptr;
    QPushButton* m_rangsButton = nullptr;
    QGroupBox* m_sortInForceGroup = nullptr;
    QLabel* m_sortInForceLabel = nullptr;
    QPushButton* m_teaButton = nullptr;
    Comb2Controls* m_comb2 = nullptr;
    RangsControls* m_rangs = nullptr;
    CurrentCombPanel* m_combCourante = nullptr;
};
