#pragma once

#include "app/Folders.h"
#include "grids/GainsConsultation.h"
#include "grids/GrilleFileFlows.h"
#include "widgets/FrozenPanel.h"
#include "widgets/TUpDown.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class ResultatsBoard;
class Session;
class StartupSequence;
class TUpDown;
struct DrawRecord;
struct Services;

// The grids on the Résultats board: the gains consultation mode ("Gai&ns"), grid entry
// ("&Sélection"), the grid shown with its stake and gain, and the buttons "&Ouvrir" and "&Sauver".
// Its controls are placed on the board's surface, in the design units of the window beside the
// board's own.
class GrillesPanel : public QObject {
    Q_OBJECT
public:
    GrillesPanel(ResultatsBoard& board, Session& session, Services& services);

    // The JOKER+ part of a receipt: the session's entries unless a test gives another reader.
    void SetRecuJokers(RecuJokerReader* jokers) { m_recuJokers = jokers; }

    // The gain follows the draw shown while the consultation is on.
    void ShowGrilleGain(DrawShowCause cause);
    // The board's numbers changed: in grid entry, the grid's number labels and the count follow
    // the ticked numbers.
    void NumbersChanged();
    // The JOKER+ numbers of the receipt being entered are done: the mode ends.
    void RecuTermine();
    // Grids made on another tab replace the chosen grids, as "&Ouvrir" a ".grl" does. False, after
    // the refusal message, while grids are entered or the free choice is open. unsaved: grids not
    // yet in any file, so "&Sauver" is enabled.
    bool ImportGrilles(const GrilleList& grilles, bool unsaved = false);
    // Combinations appended to the chosen grids (AjouterGrillesChoix): false when nothing changed.
    bool AjouterGrilles(const GrilleList& choix);

    // A stake set on a slip changed the chosen grids: "&Sauver" is offered, and the grid consulted
    // shows its new stake and gain.
    void GrillesChoixChangedOnSlips();
    // The chosen grids changed since they were last saved or loaded.
    bool GrillesChoixNonSauvees() const;
    // The close saves the chosen grids through the save dialog; false when they were not saved.
    bool SauverGrillesChoix();

    // "Vérifier les gains" / "&Bilan": the reports disable it while a balance runs.
    QPushButton* VerifyGainsButton() const { return m_verifyGainsButton; }

signals:
    // The chosen grids changed: the Bulletins tab counts its slips again.
    void SlipCountsChanged(const SlipCounts& counts);
    // Outside the mode, the stake of the grid shown goes to the grid-entry controls.
    void StakeControlsChanged(const StakeControls& stake);
    // In the mode, the grid shown goes to the combination statistics; statsDeListe: it is an
    // entry of the main combination list.
    void ShowCombinationStats(const GrilleRecord& grille, bool statsDeListe);
    // "VerifGains": the gains report of the draw shown for the receipt's grids, the balance for the
    // chosen grids (the list shown says which).
    void VerifGainsRequested(ConsultationSource source);
    // The grids of a receipt are entered: its JOKER+ numbers come next. Whoever takes them calls
    // RecuTermine at the end; with nobody connected, the receipt ends at once.
    void RecuJokerEntryRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Handlers; BoardPainting::Freeze when the user runs them from their own control.
    void ConsultationClick(BoardPainting painting);
    void RadioButtonJeuMouseDown();
    void RadioButtonSimpleMouseDown();
    void ShowGrille();
    void GrilleNumberChanged();
    void ButtonSauverGrillesClick();
    void ChargerGrillesClick();
    void VerifGainsClick();
    // Grid entry (GrillesPanelSaisie.cpp).
    void SelectGrillesClick();
    void AddGrilleClick();
    void SupprGrilleClick();
    void SupprAllGrillesClick();
    void NormalModeClick();
    void ButtonAleatoireClick();
    void RandomGridCountChanged();
    // The stake buttons take the amounts and the currency of the settings.
    void ApplyStakeCaptions();

    void Build();
    const DrawRecord* DrawShown() const;
    void Enter(const EnterResult& entered);
    void Leave(const LeaveResult& left);
    void ApplyList(const GrilleListView& list);
    void ApplyGrille(const GrilleView& view);
    void ApplyGain(const GainView& gain);
    void ApplySourceButtons();
    void SetGrilleNumber(int number);
    void Show(const DialogMessage& message);
    bool SaveTo(const GrilleList& grilles);
    void AfterLoad(AfterOpen next);
    std::vector<QWidget*> GrilleControls() const;
    void BoardModeChanged(BoardMode mode);
    void BuildSaisie();
    std::vector<QWidget*> SaisieControls() const;
    std::vector<QWidget*> AleatoireControls() const;
    void ShowSaisieGrille(int number);
    void SetEntryEmpty(bool empty);
    void UpdateLimits();
    void EmitSlips();
    void ApplyStakeControls(const StakeControls& stake);
    StakeControls StakeControlsShown() const;
    int RandomSizeChosen() const;
    void EndSaisie();
    bool GrilleNumberKeyPress(const QKeyEvent* key);
    bool GrilleNumberStepping();
    // The style of the grid's number labels: the font brought to a readable shade on their ground.
    static QString NumberLabelStyle(uint32_t font);

    ResultatsBoard& m_board;
    Session& m_session;
    Services& m_services;
    RecuJokerReader* m_recuJokers = nullptr;

    // The consultation and the grid files, beside the board's numbers.
    QPushButton* m_consultationButton = nullptr;
    QPushButton* m_openButton = nullptr;  // "&Ouvrir"
    QPushButton* m_saveButton = nullptr;  // "&Sauver"
    QPushButton* m_verifyGainsButton = nullptr;
    ConsultationSource m_listSource = ConsultationSource::Recu;  // the grids the list shows
    QGroupBox* m_sourceGroup = nullptr;
    QRadioButton* m_recuSourceRadio = nullptr;   // the game receipt
    QRadioButton* m_choixSourceRadio = nullptr;  // the chosen grids
    // The grid shown or being entered.
    QLabel* m_grilleCaption = nullptr;
    QLineEdit* m_grilleNumberEdit = nullptr;  // which grid of the list, 1..count
    TUpDown* m_grilleNumberUpDown = nullptr;
    QLabel* m_numberCountCaption = nullptr;
    QLabel* m_numberCountLabel = nullptr;
    QLabel* m_matchedCaption = nullptr;
    QLabel* m_matchedCountLabel = nullptr;
    QLabel* m_stakeCaption = nullptr;
    QLabel* m_stakeLabel = nullptr;
    QLabel* m_gainCaption = nullptr;
    QLabel* m_gainLabel = nullptr;
    QLabel* m_annuityLabel = nullptr;
    QWidget* m_grilleNumbersPanel = nullptr;
    std::array<QLabel*, 10> m_grilleNumberLabels{};

    // Grid entry.
    QPushButton* m_entryButton = nullptr;     // "&Sélection"
    QPushButton* m_endEntryButton = nullptr;  // "Terminer"
    QPushButton* m_addGrilleButton = nullptr;
    QPushButton* m_deleteGrilleButton = nullptr;
    QPushButton* m_deleteAllGrillesButton = nullptr;
    QGroupBox* m_stakeGroup = nullptr;
    // The stake table's first five amounts.
    std::array<QRadioButton*, 5> m_stakeButtons{};
    QCheckBox* m_multiplicateurCheck = nullptr;
    QLabel* m_entryTitleLabel = nullptr;
    QGroupBox* m_randomSizeGroup = nullptr;
    std::array<QRadioButton*, 9> m_randomSizeButtons{};  // sizes 2..10
    QLineEdit* m_randomGridCountEdit = nullptr;          // how many random grids to make
    TUpDown* m_randomGridCountUpDown = nullptr;
    QLabel* m_randomGenerateCaption = nullptr;  // "Générer"
    QLabel* m_randomGridsCaption = nullptr;     // "Grille(s)"
    QPushButton* m_randomGridsButton = nullptr;
    bool m_grilleNumberGuard = false;  // the grid number rewritten by a handler: its change does nothing
};
