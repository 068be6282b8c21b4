#pragma once

#include "app/Scaling.h"
#include "draws/BoardModel.h"
#include "draws/BoardSources.h"
#include "draws/DrawData.h"
#include "widgets/FrozenPanel.h"
#include "widgets/MainWindowTab.h"
#include "widgets/ShadowLabel.h"
#include "widgets/TUpDown.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class BoardButton;
class BoardFreeze;
class Session;
struct Services;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class ShadowLabel;
class StartupSequence;
class QToolButton;
class TUpDown;

// What the other panels on the board may ask of it: they place their own controls on its surface
// and never touch its widgets.
class ResultatsBoard {
public:
    virtual ~ResultatsBoard() = default;
    virtual QWidget* Surface() = 0;
    // Stops the painting of the number buttons and of the drawn boxes while many of them change;
    // they are painted once when the returned guard ends.
    virtual std::unique_ptr<BoardFreeze> Freeze() = 0;
    // The draw shown follows the date given; the latest date the picker offers.
    virtual void ShowDate(const QDate& date) = 0;
    virtual QDate LatestDate() const = 0;
    // Shows again the draw of the date in the picker (after a mode ends).
    virtual void ShowPickedDate() = 0;
    virtual void PressNumbers(const NumberMask& numbers) = 0;
    virtual void ReleaseAllNumbers() = 0;
    // The free choice is put aside while a grid mode presses its own numbers, then brought back.
    virtual void SaveSelection() = 0;
    virtual void RestoreSelection() = 0;
    virtual void SetNumbersEnabled(bool enabled) = 0;
    // Texts and hints of the counters of pressed and matched numbers.
    virtual void ShowMatchedCount(const QString& text) = 0;
    virtual void SetCounterHints(const QString& nselHint, const QString& tselHint) = 0;
    virtual void ShowModeLabel() = 0;
    // A number of another tab toggled in the free choice: the free choice opens when closed, the
    // number changes, and the free choice closes again, validated, without the copy to the
    // selections list that only its button makes.
    virtual void ToggleFreeChoiceNumber(int number) = 0;
    // Only `number` (none for 0) left in the free choice, closed validated, and draw `draw`
    // (from 1) shown.
    virtual void ShowDrawWithNumber(int draw, int number) = 0;
    // The same with several numbers left in the free choice.
    virtual void ShowDrawWithNumbers(int draw, const NumberMask& numbers) = 0;
    // Draw `draw` (from 1) written into EditTirGlob, whose change shows it.
    virtual void ShowDraw(int draw) = 0;
    // The free choice left when open, without the copy to the selections list, then draw `draw`
    // (from 1) shown.
    virtual void ShowDrawOutsideFreeChoice(int draw) = 0;
    // Grid entry: "Désélectionner les boutons" stands at the left of the given control of the
    // surface while the mode lasts, also once the board is laid out again, and may be hidden or
    // disabled; LabelGrillesVides is shown (blinking) or hidden.
    virtual void PlaceDeSelectBefore(QWidget* neighbour) = 0;
    virtual void SetDeSelectState(bool shown, bool enabled) = 0;
    virtual void ShowGrillesVides(bool shown) = 0;
    // A receipt's participation date is taken on the board's date picker. While it is lent its
    // changes show no draw; it offers dates up to `maximum`, carries `hint` and stands centred under
    // `field` (surface coordinates), its bottom on the field's bottom. Given back, it has its
    // handler, hint, maximum, place and visibility of before.
    virtual void LendDatePicker(const QDate& maximum, const QString& hint, const QRect& field) = 0;
    virtual QDate PickedDate() const = 0;
    virtual void GiveBackDatePicker() = 0;
    // The places of the draw status (RxLabelNbTirages) and of "&Quitter" on the surface, which
    // the gains consultation hides and lends to other controls.
    virtual QRect DrawStatusPlace() const = 0;
    virtual QRect ExitPlace() const = 0;
};

// The "Résultats" tab: the board of the draw shown, its number buttons and the free choice.
class ResultatsTab : public QWidget, public ResultatsBoard, public MainWindowTab {
    Q_OBJECT
public:
    ResultatsTab(Session& session, Services& services, QWidget* parent = nullptr);
    ~ResultatsTab() override;
    // Room for every control of every mode of the board.
    QSize minimumSizeHint() const override;
    static QString Caption() { return QStringLiteral("Résultats"); }

    // Where "His", "Grl" and "Sel" copy from; the empty sources until their tabs exist.
    void SetSources(const HistorySelectionSource& history, const CombinationGridSource& grid,
                    const SelectionTextSource& selection);
    void SetHistorySource(const HistorySelectionSource& history) { m_historySource = &history; }

    // The board's own phases of the start-up and of the first show.
    void BindStartup(StartupSequence& seq) override;
    void BindFirstShow(StartupSequence& seq) override;
    void ApplyScale() override;

    // ResultatsBoard
    QWidget* Surface() override { return this; }
    std::unique_ptr<BoardFreeze> Freeze() override;
    void ShowDate(const QDate& date) override;
    QDate LatestDate() const override;
    void ShowPickedDate() override { DateTimePickerChange(BoardPainting::AsIs); }
    void PressNumbers(const NumberMask& numbers) override;
    void ReleaseAllNumbers() override { DeSelectClick(BoardPainting::AsIs); }
    void SetNumbersEnabled(bool enabled) override;
    void ShowMatchedCount(const QString& text) override;
    void SetCounterHints(const QString& nselHint, const QString& tselHint) override;
    void ToggleFreeChoiceNumber(int number) override;
    void ShowDrawWithNumber(int draw, int number) override;
    void ShowDrawWithNumbers(int draw, const NumberMask& numbers) override;
    void ShowDraw(int draw) override;
    void ShowDrawOutsideFreeChoice(int draw) override;
    void PlaceDeSelectBefore(QWidget* neighbour) override;
    void SetDeSelectState(bool shown, bool enabled) override;
    void ShowGrillesVides(bool shown) override;
    void LendDatePicker(const QDate& maximum, const QString& hint, const QRect& field) override;
    QDate PickedDate() const override;
    void GiveBackDatePicker() override;
    QRect DrawStatusPlace() const override;
    QRect ExitPlace() const override;

    // Start-up and first show.
    void SetDrawCount(int count);              // the range and position of the draw number's arrows
    void SetLatestDate(const QDate& date);     // the picker's maximum and date
    void InitialVisibility();
    void FitScaledLabels();
    void ScaleDrawStatusFont();
    void DisableNumberButtons();
    void ApplyStoredLayout(bool nouvelle);
    void SelectDrawOfDayOfLatest();
    void ShowLatestDraw();

    // Every number of the free choice released and the free choice closed, as "ReInit" closes it.
    void ResetCLClick();
    void SaveSelection() override;
    void RestoreSelection() override;
    void ShowModeLabel() override;

    // What the blinking label and the multiplier list show.
    bool ModeLabelShown() const { return m_modeShown; }
    MultiplierForm MultiplierFormShown() const { return m_multiForm; }

signals:
    void ExitClick();
    // A draw is on the board (row), or none (-1); cause: Communs when the same draw is painted
    // again with its common numbers.
    void DrawShown(int row, DrawShowCause cause);
    // "Grl" of the free choice: the pressed numbers go to the Combinaisons grid.
    void CopyToCombinaisons(const NumberMask& numbers);
    // "Sel" of the free choice (showTab true) and its closing: a line for the selections list.
    void CopyToSelections(const QString& line, bool showTab);
    // A number button went down or up (the board state holds the pressed set).
    void NumbersChanged();
    // In the normal mode, a number button changed: the free choice has pressed numbers, or none.
    void FreeChoicePressed(bool any);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BoardButton* Button(int n) const { return m_buttons[static_cast<size_t>(n - 1)]; }
    BoardButton* Box(int p) const { return m_boxes[static_cast<size_t>(p - 1)]; }
    void ColourDrawLabels();
    void ShowDrawStatus(const DrawStatus& status);

    // What closing the free choice does with the numbers chosen: "&Valider" copies them to the
    // Sélections list; a screen that only passes through the free choice leaves the list alone.
    enum class FreeChoiceCopy { ToSelections, None };
    // Whether a change of layout is a choice of the user, kept in the settings file.
    enum class DispositionSave { Save, Keep };

    // Handlers; BoardPainting::Freeze when the user runs them from their own control.
    void DateTimePickerChange(BoardPainting painting);
    void EditTirGlobChange(BoardPainting painting, DrawShowCause cause = DrawShowCause::NewDraw);
    void EditTirGlobEnter();
    void DrawOfDayChange();  // "Premier" or "Second" chosen
    void CommunsButtonClick(BoardPainting painting);
    void NumberButtonClick(int n, bool down);
    void ReInitClick(FreeChoiceCopy copy);
    void DeSelectClick(BoardPainting painting);
    void EnableDrawnNumbers();
    void ClearNumberHints();
    void SyncCLSelection();
    void AleatoireCLClick();
    void HistoCLClick();
    void GrilleCLClick();
    void SelCLClick();
    void CLGrilleClick();
    void CLSelClick();
    void EditCLChange();
    void CheckBoxDispositionClick(DispositionSave save);
    void BlinkTimerTick();

    void Build();
    bool Ready() const;
    double Echelle() const;
    void BoardModeChanged(BoardMode mode);
    void EnterGrilleEntry();
    void MoveDeSelectBesideNeighbour();
    void LeaveGrilleEntry();
    void ShowRow(int row);
    void ShowEmptyBoard();
    void AfterShow(int row, DrawShowCause cause);
    void ShowCounters();
    void ShowMultiplier(const DrawRecord& draw);
    void RestyleNumber(int n);
    void RestyleBox(int p);
    void ApplyHints();
    void ApplyHover();
    void SetEditTirGlob(const QString& text);
    void SetDrawOfDay(DrawOfDay choice);
    void PressProgrammatically(int n);
    void Message(const QString& instruction, const QString& content);
    void SetModeLabelShown(QWidget* label, bool shown);
    int BoxOf(int n) const;  // 1..20, 0 when n is not drawn

    Session& m_session;
    Services& m_services;
    const HistorySelectionSource* m_historySource;
    const CombinationGridSource* m_gridSource;
    const SelectionTextSource* m_selectionSource;
    BoardMode m_mode = BoardMode::Normal;
    ModeLabelBlink m_blink;
    MultiplierForm m_multiForm = MultiplierForm::Sept;
    bool m_modeShown = true;
    bool m_grillesVidesShown = true;
    CounterHover m_hover = CounterHover::None;

    QPushButton* m_exit = nullptr;
    QWidget* m_numbersPanel = nullptr;  // Panel1: the 70 number buttons
    QWidget* m_drawnPanel = nullptr;    // Panel2: the 20 boxes of the draw shown
    std::array<BoardButton*, 70> m_buttons{};  // number n at n - 1
    std::array<BoardButton*, 20> m_boxes{};    // box p at p - 1
    QLineEdit* m_editTirGlob = nullptr;
    TUpDown* m_drawNumberUpDown = nullptr;
    QDateEdit* m_picker = nullptr;
    QComboBox* m_drawOfDayCombo = nullptr;  // "Premier" or "Second"
    QToolButton* m_communs = nullptr;
    QLineEdit* m_jokerEdit = nullptr;
    QListWidget* m_multiplierList = nullptr;
    ShadowLabel* m_labelTirageNum = nullptr;
    ShadowLabel* m_labelTirageAn = nullptr;
    ShadowLabel* m_labelDate = nullptr;
    ShadowLabel* m_nsel = nullptr;
    ShadowLabel* m_tsel = nullptr;
    ShadowLabel* m_tcom = nullptr;
    ShadowLabel* m_labelMode = nullptr;
    ShadowLabel* m_labelGrillesVides = nullptr;
    QLabel* m_nbTirages = nullptr;
    int m_nbTiragesSizeClass = 0;    // of the draw status shown, 0 before the first
    QTimer* m_blinkTimer = nullptr;  // the mode label and "Plus de Grilles en mémoire..." blink
    QPushButton* m_reInit = nullptr;
    QPushButton* m_deSelect = nullptr;
    QPushButton* m_histoCL = nullptr;
    QPushButton* m_grilleCL = nullptr;
    QPushButton* m_selCL = nullptr;
    QPushButton* m_clGrille = nullptr;
    QPushButton* m_clSel = nullptr;
    QPushButton* m_aleatoireCL = nullptr;
    QLineEdit* m_editCL = nullptr;
    TUpDown* m_upDownCL = nullptr;
    QLabel* m_labelNCL = nullptr;
    QCheckBox* m_disposition = nullptr;
    std::vector<QWidget*> m_freeChoiceTools;
    QLabel* m_labelJoker = nullptr;
    QLabel* m_labelMulti = nullptr;
    std::vector<QWidget*> m_hiddenForEntry;  // the board's controls that grid entry put aside
    QRect m_deSelectPlace;                   // its place outside grid entry
    QPointer<QWidget> m_deSelectNeighbour;   // the control it stands beside in grid entry
    QMetaObject::Connection m_pickerChange;  // detached while the picker is lent
    struct PickerState {
        QDate Maximum;
        QRect Place;
        bool Hidden = false;
        bool Enabled = true;
    };
    std::optional<PickerState> m_pickerLent;  // what the picker had before it was lent
};
