#pragma once

#include "draws/IntervalSource.h"
#include "numbers/HistoryStudyRequest.h"
#include "numbers/NumbersModes.h"
#include "numbers/NumbersTableRules.h"
#include "numbers/NumerosInterval.h"
#include "widgets/MainWindowTab.h"

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QStackedWidget;
class QToolButton;
class Session;
class ShadowLabel;
class SpinEdit;
class StartupSequence;
class StatsTable;
struct Services;

// The "Numéros" tab: statistics of each number, or of each multiplier value, over an interval of
// draws of its own, in five modes. The interval, the mode and the options are held as values
// (NumerosInterval, NumbersOptions); the widgets only show them.
class NumerosTab : public QWidget, public IntervalSource, public MainWindowTab {
    Q_OBJECT
public:
    NumerosTab(Session& session, Services& services, QWidget* parent = nullptr);
    ~NumerosTab() override;
    static QString Caption() { return QStringLiteral("Numéros"); }

    // The tab's own phases of the start-up and of the first show.
    void BindStartup(StartupSequence& seq) override;
    void BindFirstShow(StartupSequence& seq) override;

    // The board's free choice has pressed numbers, or none: the reset can serve, or not.
    void FreeChoicePressed(bool any);

    const NumerosInterval& Interval() const { return m_interval; }
    // The values of the two bound spins, as the draw filter copies them.
    int IntervalInf() const override { return m_interval.Value(NumerosInterval::Lower); }
    int IntervalSup() const override { return m_interval.Value(NumerosInterval::Upper); }
    // The row of an item of a table (a number, or a multiplier value); null when not filled.
    const NumbersRow* RowOf(NumbersTable table, int value) const;

signals:
    // The history study of an item, with what its row counted.
    void HistoryStudyRequested(const HistoryStudyRequest& request);
    // A click on the position of a number: the number goes in or out of the board's free choice.
    void FreeChoiceToggleRequested(int number);
    // A draw (from 1) to show on the Résultats board with `number` alone in the free choice (none
    // for 0).
    void DrawJumpRequested(int draw, int number);
    // The free choice's reset: every number of the board's free choice released, the free choice closed.
    void FreeChoiceResetRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class Hooks;

    // Handlers.
    void LowerBoundChange();
    void UpperBoundChange();
    void UpperBoundKeyUp(int key);
    void ComboBoxMultiEnter();
    void ComboBoxMultiChange();
    void CheckBoxInvNuClick();
    void CheckBoxInvTuClick();
    void CheckBoxInvAfClick();
    void MultiClick();           // "Multi"
    void OldMultipliersClick();  // "1, 4 et 10"
    void RxSpinEditAnnonceChange();
    void CheckBoxAnnonciateurClick();
    void RxSpinEditEcartChange();
    void CheckBoxBrisesClick();
    void ComboBoxRatioChange();
    void ResetCLClick();
    // The table of the current mode over the interval in force.
    void RecomputeNumbersMode();
    // The start-up example of the history study: the number of display row r (1..70) of the
    // numbers table.
    void StudyExampleRow(int r);
    // The board's normal mode, as the tables read it: not in grid selection, not in gains.
    bool NormalMode() const;

    void Build();
    void ApplyScale() override;
    void FitColumns(StatsTable* table);
    void BoundChanged(NumerosInterval::Bound bound);
    void ShowInterval(const NumerosInterval::Effect& effect);
    void WriteSpinTexts();
    void ShowModeControls(NumbersMode mode);
    void FillNumbersGrid(const NumbersModeSet& set);
    void FillMultipliersGrid(const NumbersModeSet& set);
    void LayOutOldMultipliers(int remembered);
    void CellClicked(NumbersTable table, int value, int column);
    void CellDoubleClicked(NumbersTable table, int value, int column);
    void TableKey(NumbersTable table, int key);
    void EnterScroll();
    NumbersMode Mode() const { return m_interval.Mode(); }

    Session& m_session;
    Services& m_services;
    NumerosInterval m_interval{1};
    NumbersOptions m_options;
    RatioDisplay m_ratio = RatioDisplay::Graphique;
    std::unique_ptr<NumbersModeSet> m_set;  // SortiesNumeros, or a whole-table set lent
    std::vector<NumbersRow> m_numberRows;   // by number - 1
    std::vector<NumbersRow> m_multiplierRows;  // by slot of MultiplierValues
    bool m_writing = false;  // the tab writes a spin's text itself
    std::unique_ptr<Hooks> m_numbersHooks;
    std::unique_ptr<Hooks> m_multipliersHooks;

    SpinEdit* m_lower = nullptr;
    SpinEdit* m_upper = nullptr;
    QLabel* m_labelLower = nullptr;
    QLabel* m_labelUpper = nullptr;
    ShadowLabel* m_label = nullptr;
    QComboBox* m_comboMulti = nullptr;
    QComboBox* m_comboRatio = nullptr;
    QCheckBox* m_invNu = nullptr;
    QCheckBox* m_invTu = nullptr;
    QCheckBox* m_invAf = nullptr;
    QCheckBox* m_multi = nullptr;  // "Multi": the guard of the interval in mode 1
    QCheckBox* m_oldMultipliers = nullptr;
    SpinEdit* m_annonce = nullptr;
    QLabel* m_labelAnnonce = nullptr;
    QCheckBox* m_annonciateur = nullptr;
    SpinEdit* m_ecart = nullptr;
    QLabel* m_labelEcart = nullptr;
    QCheckBox* m_brises = nullptr;
    QToolButton* m_resetCL = nullptr;
    QStackedWidget* m_notebook = nullptr;
    StatsTable* m_numbersGrid = nullptr;      // one row per number
    StatsTable* m_multipliersGrid = nullptr;  // one row per multiplier value
    // By table (numbers, multipliers): the scaled design widths of the columns and the widths their
    // headers need.
    std::array<std::vector<int>, 2> m_columnDesign;
    std::array<std::vector<int>, 2> m_columnFit;
};
