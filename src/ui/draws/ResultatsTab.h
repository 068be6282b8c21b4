#pragma once

#include "app/Scaling.h"
#include "draws/BoardModel.h"
#include "draws/DrawData.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class BoardButton;
class DialogService;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class QToolButton;
class RandomSource;
class TUpDown;

// What the board reads and writes, owned by the main window.
struct BoardContext {
    const DrawData* draws = nullptr;
    BoardState* board = nullptr;
    DialogService* dialogs = nullptr;
    RandomSource* random = nullptr;
    const ScaleFactors* scale = nullptr;           // unset: scale 1
    std::function<QString()> settingsFile;         // where the board layout is written
};

// What the board hands over to the other screens; the subsystems that own them fill these.
// Unset, each does nothing (or gives nothing to copy).
struct BoardSeams {
    std::function<void()> ShowGrilleGain;                   // gains mode: the gain of the grid shown
    std::function<void(int row)> SyncHistoryPosition;       // the history study follows the draw shown
    struct HistorySelection {
        bool multiplicateur = false;  // the study concerns the multiplier
        int item = 0;                 // the number studied, < 1 for a set of numbers
        std::vector<int> numeros;
    };
    std::function<HistorySelection()> HistorySelectionOf;  // HistoCL
    std::function<NumberMask()> SelectionAbsolue;           // GrilleCL: the Combinaisons grid
    std::function<QString()> SelectionText;                 // SelCL: the Sélections tab's selection
    std::function<void(const NumberMask&)> CopyToCombinaisons;  // CLGrille
    // CLSel (showTab true) and the closing of the free-choice mode: a line of the selections list.
    std::function<void(const QString& line, bool showTab)> CopyToSelections;
    // The free-choice mode opens or closes: the other subsystems hide or show their board controls.
    std::function<void(bool open)> FreeChoiceModeChanged;
};

// The "Résultats" tab: the board of the draw shown, its number buttons and the free choice.
class ResultatsTab : public QWidget {
    Q_OBJECT
public:
    explicit ResultatsTab(QWidget* parent = nullptr);
    static QString Caption() { return QStringLiteral("Résultats"); }

    void Attach(const BoardContext& context);
    BoardSeams& Seams() { return m_seams; }

    // Start-up and first show.
    void SetDrawCount(int count);              // UpDown2's range and position
    void SetLatestDate(const QDate& date);     // the picker's maximum and date
    void InitialVisibility();
    void DisableNumberButtons();
    void ApplyStoredLayout(bool nouvelle);
    void SelectDrawOfDayOfLatest();
    void ShowLatestDraw();
    void ColourDrawLabels();
    void ShowDrawStatus(const DrawStatus& status);

    // Handlers; sender null when another handler or screen calls them.
    void DateTimePickerChange(QObject* sender);
    void EditTirGlobChange(QObject* sender);
    void EditTirGlobEnter();
    void ComboBox3Change();
    void CommunsButtonClick(QObject* sender);
    void Button1Click(int n, bool down);
    void ReInitClick(QObject* sender);
    void DeSelectClick(QObject* sender);
    void SaveSelection();
    void RestoreSelection();
    void EnableDrawnNumbers();
    void ColourNumberButtons() { EnableDrawnNumbers(); }
    void ClearNumberHints();
    void SyncCLSelection();
    void AleatoireCLClick();
    void HistoCLClick();
    void GrilleCLClick();
    void SelCLClick();
    void CLGrilleClick();
    void CLSelClick();
    void ResetCLClick();
    void EditCLChange();
    void CheckBoxDispositionClick(QObject* sender);
    void ShowModeLabel();
    void Timer2Timer();

    // Controls, by their names.
    QPushButton* Exit() const { return m_exit; }
    QWidget* Panel1() const { return m_panel1; }
    QWidget* Panel2() const { return m_panel2; }
    BoardButton* Button(int n) const { return m_buttons[static_cast<size_t>(n - 1)]; }
    BoardButton* Box(int p) const { return m_boxes[static_cast<size_t>(p - 1)]; }
    QLineEdit* EditTirGlob() const { return m_editTirGlob; }
    TUpDown* UpDown2() const { return m_upDown2; }
    QDateEdit* DateTimePicker() const { return m_picker; }
    QComboBox* ComboBox3() const { return m_comboBox3; }
    QToolButton* CommunsButton() const { return m_communs; }
    QLineEdit* MaskEdit2() const { return m_maskEdit2; }
    QListWidget* RxCheckListBox13() const { return m_multi; }
    MultiplierForm MultiplierFormShown() const { return m_multiForm; }
    QLabel* LabelTirageNum() const { return m_labelTirageNum; }
    QLabel* LabelTirageAn() const { return m_labelTirageAn; }
    QLabel* LabelDate() const { return m_labelDate; }
    QLabel* Nsel() const { return m_nsel; }
    QLabel* Tsel() const { return m_tsel; }
    QLabel* Tcom() const { return m_tcom; }
    QLabel* RxLabelMode() const { return m_labelMode; }
    QLabel* LabelGrillesVides() const { return m_labelGrillesVides; }
    QLabel* RxLabelNbTirages() const { return m_nbTirages; }
    QTimer* Timer2() const { return m_timer2; }
    bool ModeLabelShown() const { return m_modeShown; }
    QPushButton* ReInit() const { return m_reInit; }
    QPushButton* DeSelect() const { return m_deSelect; }
    QToolButton* ResetCL() const { return m_resetCL; }
    QPushButton* HistoCL() const { return m_histoCL; }
    QPushButton* GrilleCL() const { return m_grilleCL; }
    QPushButton* SelCL() const { return m_selCL; }
    QPushButton* CLGrille() const { return m_clGrille; }
    QPushButton* CLSel() const { return m_clSel; }
    QPushButton* AleatoireCL() const { return m_aleatoireCL; }
    QLineEdit* EditCL() const { return m_editCL; }
    QCheckBox* CheckBoxDisposition() const { return m_disposition; }

signals:
    void ExitClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    bool Ready() const { return m_ctx.draws && m_ctx.board && m_ctx.draws->NbTirages() > 0; }
    double Echelle() const { return m_ctx.scale ? m_ctx.scale->EchelleEcran : 1.0; }
    void ShowRow(int row);
    void ShowEmptyBoard();
    void AfterShow(int row);
    void ShowCounters();
    void ShowMultiplier(const DrawRecord& draw);
    void RestyleNumber(int n);
    void RestyleBox(int p);
    void ApplyHints();
    void ApplyHover();
    void SetEditTirGlob(const QString& text);
    void SetComboBox3(DrawOfDay choice);
    void PressProgrammatically(int n);
    void Message(const QString& instruction, const QString& content);
    void SetModeLabelShown(QWidget* label, bool shown);
    int BoxOf(int n) const;  // 1..20, 0 when n is not drawn

    BoardContext m_ctx;
    BoardSeams m_seams;
    BoardState m_ownState;  // until Attach, so that a lone tab still works
    ModeLabelBlink m_blink;
    MultiplierForm m_multiForm = MultiplierForm::Sept;
    bool m_modeShown = true;
    bool m_grillesVidesShown = true;
    CounterHover m_hover = CounterHover::None;

    QPushButton* m_exit = nullptr;
    QWidget* m_panel1 = nullptr;
    QWidget* m_panel2 = nullptr;
    std::array<BoardButton*, 70> m_buttons{};
    std::array<BoardButton*, 20> m_boxes{};
    QLineEdit* m_editTirGlob = nullptr;
    TUpDown* m_upDown2 = nullptr;
    QDateEdit* m_picker = nullptr;
    QComboBox* m_comboBox3 = nullptr;
    QToolButton* m_communs = nullptr;
    QLineEdit* m_maskEdit2 = nullptr;
    QListWidget* m_multi = nullptr;
    QLabel* m_labelTirageNum = nullptr;
    QLabel* m_labelTirageAn = nullptr;
    QLabel* m_labelDate = nullptr;
    QLabel* m_nsel = nullptr;
    QLabel* m_tsel = nullptr;
    QLabel* m_tcom = nullptr;
    QLabel* m_labelMode = nullptr;
    QLabel* m_labelGrillesVides = nullptr;
    QLabel* m_nbTirages = nullptr;
    QTimer* m_timer2 = nullptr;
    QPushButton* m_reInit = nullptr;
    QPushButton* m_deSelect = nullptr;
    QToolButton* m_resetCL = nullptr;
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
};
