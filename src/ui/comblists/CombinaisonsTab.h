#pragma once

#include "comblists/NumberSelection.h"
#include "comblists/StudyKinds.h"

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
class CombinaisonsTab : public QWidget {
    Q_OBJECT
public:
    CombinaisonsTab(Session& session, Services& services, QWidget* parent = nullptr);
    ~CombinaisonsTab() override;
    static QString Caption() { return QStringLiteral("Combinaisons"); }

    void BindStartup(StartupSequence& seq);
    void BindFirstShow(StartupSequence& seq);
    // The number selection that the kinds and the Séries switch check and validate.
    void SetNumberSelection(NumberSelection& selection) { m_selection = &selection; }
    NumberSelection& Selection() { return *m_selection; }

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

    // Sets ComboBox1 to a kind and runs its change handler (the callers of ComboBox1Change).
    void SetStudyKind(StudyKind kind);
    StudyKind CurrentKind() const;
    void ShowCombBounds();
    // The "COMB k" button of size k = 2..10.
    QPushButton* CombSearchButton(int k) const { return m_combSearch[std::size_t(k - 2)]; }
    // The bound fields of size k = 2..10 at index k - 2, and their up-downs.
    QLineEdit* BoundEdit(int index, bool lower) const { return (lower ? m_editInf : m_editSup)[std::size_t(index)]; }
    TUpDown* BoundUpDown(int index, bool lower) const {
        return (lower ? m_upDownInf : m_upDownSup)[std::size_t(index)];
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
    // The theme's colour of the label that names the sort in force (0xBBGGRR).
    void SetSortLabelColour(uint32_t bgr);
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
    QPushButton* IntervalButton() const { return m_bitBtnWithColor4; }
    // "&Rangs" and "Tri par Ecart Avancé" of the sort options.
    QPushButton* RangsButton() const { return m_buttonTriProfondeur; }
    QPushButton* TeaButton() const { return m_buttonTea; }
    // CGauge1, under the main list: the progress of the searches and of the rank fill.
    QProgressBar* ProgressGauge() const { return m_cGauge1; }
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

    Comb2Controls* Comb2() const { return m_comb2; }
    // The page "Stats": the current combination.
    CurrentCombPanel* CombCourante() const { return m_combCourante; }
    // The buffer lists, the list menus, drag and drop and the sub-list tool.
    BufferListsPanel* BufferLists() const { return m_bufferLists; }
    // The interval button, the interval dialog and the imports into the statistics.
    IntervalControls* ChoixIntervalle() const { return m_intervalle; }

signals:
    // "Sélectionner un &Intervalle": the interval dialog is the engine's.
    void IntervalleDemande();

protected:
    void showEvent(QShowEvent* e) override;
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
    void ClearSelectionsStrip();

    int IntervalLength() const;
    void ApplyKindView(const StudyKindView& view);
    void SetDepthControlsVisible(bool visible);
    void SetDepthControlsEnabled(bool enabled);
    void SetRangRange(const RangRange& range);
    void ApplyMainListView(const MainListView& view);
    void ShowMainListCounts(const QString& inList, const QString& inMemory);

    void ComboBox1Activated(int index);
    void ComboBox1Change(StudyKind kind);
    void Keno3Show();
    void CheckBoxOptionsClick(bool checked);
    void OptionsPanelClick();
    void RadioGroup1Click(int item);
    void CheckBoxSeriesClick(bool checked);
    void CheckBoxTriClick(bool checked);
    void ButtonTriClick();
    void CheckBoxProfondeurClick(bool checked);
    void CheckBoxGainsClick(bool checked);
    void EditRangChange(const QString& text);
    void DetailsClick();
    void ModeDesBornes();

    Session& m_session;
    Services& m_services;
    HeldNumberSelection m_heldSelection;
    NumberSelection* m_selection = &m_heldSelection;
    NumberSelectionPanel* m_numberSelectionPanel = nullptr;

    QLabel* m_labelTirages = nullptr;
    QComboBox* m_comboBox1 = nullptr;
    QCheckBox* m_checkBoxSeries = nullptr;
    QPushButton* m_bitBtnWithColor4 = nullptr;
    QLabel* m_labelTemps = nullptr;
    std::array<QPushButton*, 9> m_combSearch{};
    std::array<QLineEdit*, 9> m_editInf{};
    std::array<QLineEdit*, 9> m_editSup{};
    std::array<TUpDown*, 9> m_upDownInf{};
    std::array<TUpDown*, 9> m_upDownSup{};
    std::array<QLabel*, 9> m_teaLabels{};

    QFrame* m_optionsPanel = nullptr;
    QLabel* m_label22 = nullptr;
    QLabel* m_image6 = nullptr;
    QLabel* m_image7 = nullptr;
    QGroupBox* m_radioGroup1Box = nullptr;
    QButtonGroup* m_radioGroup1 = nullptr;
    QPropertyAnimation* m_slide = nullptr;
    bool m_panelOut = false;
    int m_panelClosedY = 0;

    CombListBox* m_listBox = nullptr;
    QLabel* m_labelCombEnListe = nullptr;
    QLabel* m_labelCombEnMemoire = nullptr;
    QProgressBar* m_cGauge1 = nullptr;
    QPushButton* m_details = nullptr;
    QLabel* m_rxLabelIndice = nullptr;
    CombDetailsDialog* m_detailsDialog = nullptr;
    BufferListsPanel* m_bufferLists = nullptr;
    IntervalControls* m_intervalle = nullptr;

    QCheckBox* m_checkBoxOptions = nullptr;
    QCheckBox* m_checkBoxDrag = nullptr;
    std::function<bool()> m_selectionsFocus;  // in list handling, a click on the main list serves the drag only
    QStackedWidget* m_notebookStats = nullptr;
    QGroupBox* m_groupBoxTri = nullptr;
    QGroupBox* m_groupBoxNumeros = nullptr;
    QCheckBox* m_checkBoxTri = nullptr;
    QGroupBox* m_radioGroupTriBox = nullptr;
    QButtonGroup* m_radioGroupTri = nullptr;
    QGroupBox* m_radioGroupOrdreBox = nullptr;
    QButtonGroup* m_radioGroupOrdre = nullptr;
    QPushButton* m_buttonTri = nullptr;
    QLabel* m_label39 = nullptr;
    QCheckBox* m_checkBoxProfondeur = nullptr;
    QCheckBox* m_checkBoxGains = nullptr;
    QGroupBox* m_groupBoxRang = nullptr;
    QLineEdit* m_editRang = nullptr;
    TUpDown* m_upDownRang = nullptr;
    QPushButton* m_buttonTriProfondeur = nullptr;
    QGroupBox* m_groupBox5 = nullptr;
    QLabel* m_label25 = nullptr;
    QPushButton* m_buttonTea = nullptr;
    Comb2Controls* m_comb2 = nullptr;
    RangsControls* m_rangs = nullptr;
    CurrentCombPanel* m_combCourante = nullptr;
};
