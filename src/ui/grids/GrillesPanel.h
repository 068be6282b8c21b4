#pragma once

#include "app/Folders.h"
#include "grids/GainsConsultation.h"
#include "grids/GrilleFileFlows.h"
#include "widgets/TUpDown.h"

#include <QObject>
#include <QString>
#include <array>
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

    // Handlers; sender null when another handler or screen calls them.
    void ConsultationClick(QObject* sender);
    void RadioButtonJeuMouseDown();
    void RadioButtonSimpleMouseDown();
    void ShowGrille();
    void ShowGrilleGain();
    void Edit1Change();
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
    void Edit24Change();
    // The board's numbers changed: in grid entry, Panel3 and the count follow the ticked numbers.
    void NumbersChanged();
    // The JOKER+ numbers of the receipt being entered are done: the mode ends.
    void RecuTermine();
    // The stake buttons take the amounts and the currency of the settings.
    void ApplyStakeCaptions();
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

    // Controls, by their names.
    QPushButton* Consultation() const { return m_consultation; }
    QPushButton* ChargerGrilles() const { return m_charger; }
    QPushButton* ButtonSauverGrilles() const { return m_sauver; }
    QPushButton* VerifGains() const { return m_verifGains; }
    QGroupBox* GroupBoxConsultation() const { return m_groupBox; }
    QRadioButton* RadioButtonJeu() const { return m_jeu; }
    QRadioButton* RadioButtonSimple() const { return m_simple; }
    QLabel* LabelGrilles() const { return m_labelGrilles; }
    QLineEdit* Edit1() const { return m_edit1; }
    TUpDown* UpDown1() const { return m_upDown1; }
    QLabel* LabelNumeros() const { return m_labelNumeros; }
    QLabel* LabelNumComb() const { return m_labelNumComb; }
    QLabel* LabelSortis() const { return m_labelSortis; }
    QLabel* LabelNumSortis() const { return m_labelNumSortis; }
    QLabel* LabelMise() const { return m_labelMise; }
    QLabel* LabelMiseF() const { return m_labelMiseF; }
    QLabel* LabelGain() const { return m_labelGain; }
    QLabel* LabelGainF() const { return m_labelGainF; }
    QLabel* LabelGainFE() const { return m_labelGainFE; }
    QWidget* Panel3() const { return m_panel3; }
    QLabel* LabelComb(int j) const { return m_labelComb[static_cast<size_t>(j - 1)]; }
    QPushButton* SelectGrilles() const { return m_selectGrilles; }
    QPushButton* NormalMode() const { return m_normalMode; }
    QPushButton* AddGrille() const { return m_addGrille; }
    QPushButton* SupprGrille() const { return m_supprGrille; }
    QPushButton* SupprAllGrilles() const { return m_supprAllGrilles; }
    QGroupBox* GroupBox1() const { return m_groupBox1; }
    // 0..4: RadioButton1, RadioButton2, RadioButton55, RadioButton6, RadioButton7.
    QRadioButton* StakeRadio(int s) const { return m_stakeButtons[static_cast<size_t>(s)]; }
    QCheckBox* CheckBox6() const { return m_checkBox6; }
    QLabel* LabelSelection() const { return m_labelSelection; }
    QGroupBox* GroupBox2() const { return m_groupBox2; }
    // The size of the random grids, 2..10.
    QRadioButton* SizeRadio(int size) const { return m_sizeButtons[static_cast<size_t>(size - 2)]; }
    QLineEdit* Edit24() const { return m_edit24; }
    TUpDown* UpDown22() const { return m_upDown22; }
    QPushButton* ButtonAleatoire() const { return m_buttonAleatoire; }

signals:
    // The chosen grids changed: the Bulletins tab counts its slips again.
    void SlipCountsChanged(const SlipCounts& counts);
    // Outside the mode, the stake of the grid shown goes to the grid-entry controls.
    void StakeControlsChanged(const StakeControls& stake);
    // In the mode, the grid shown goes to the combination statistics; statsDeListe: it is an
    // entry of the main combination list.
    void ShowCombinationStats(const GrilleRecord& grille, bool statsDeListe);
    // "Vérifier les gains": the gains or balance report.
    void VerifGainsRequested();
    // The grids of a receipt are entered: its JOKER+ numbers come next. Whoever takes them calls
    // RecuTermine at the end; with nobody connected, the receipt ends at once.
    void RecuJokerEntryRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    const DrawRecord* DrawShown() const;
    void Enter(const EnterResult& entered);
    void Leave(const LeaveResult& left);
    void ApplyList(const GrilleListView& list);
    void ApplyGrille(const GrilleView& view);
    void ApplyGain(const GainView& gain);
    void ApplySourceButtons();
    void SetEdit1(int number);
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
    void EndSaisie();
    bool Edit1KeyPress(const QKeyEvent* key);
    bool UpDown1Changing();

    ResultatsBoard& m_board;
    Session& m_session;
    Services& m_services;
    RecuJokerReader* m_recuJokers = nullptr;

    QPushButton* m_consultation = nullptr;
    QPushButton* m_charger = nullptr;
    QPushButton* m_sauver = nullptr;
    QPushButton* m_verifGains = nullptr;
    QGroupBox* m_groupBox = nullptr;
    QRadioButton* m_jeu = nullptr;
    QRadioButton* m_simple = nullptr;
    QLabel* m_labelGrilles = nullptr;
    QLineEdit* m_edit1 = nullptr;
    TUpDown* m_upDown1 = nullptr;
    QLabel* m_labelNumeros = nullptr;
    QLabel* m_labelNumComb = nullptr;
    QLabel* m_labelSortis = nullptr;
    QLabel* m_labelNumSortis = nullptr;
    QLabel* m_labelMise = nullptr;
    QLabel* m_labelMiseF = nullptr;
    QLabel* m_labelGain = nullptr;
    QLabel* m_labelGainF = nullptr;
    QLabel* m_labelGainFE = nullptr;
    QWidget* m_panel3 = nullptr;
    std::array<QLabel*, 10> m_labelComb{};

    QPushButton* m_selectGrilles = nullptr;
    QPushButton* m_normalMode = nullptr;
    QPushButton* m_addGrille = nullptr;
    QPushButton* m_supprGrille = nullptr;
    QPushButton* m_supprAllGrilles = nullptr;
    QGroupBox* m_groupBox1 = nullptr;
    std::array<QRadioButton*, 5> m_stakeButtons{};
    QCheckBox* m_checkBox6 = nullptr;
    QLabel* m_labelSelection = nullptr;
    QGroupBox* m_groupBox2 = nullptr;
    std::array<QRadioButton*, 9> m_sizeButtons{};
    QLineEdit* m_edit24 = nullptr;
    TUpDown* m_upDown22 = nullptr;
    QLabel* m_label61 = nullptr;
    QLabel* m_label62 = nullptr;
    QPushButton* m_buttonAleatoire = nullptr;
    bool m_edit1Guard = false;  // Edit1 rewritten by a handler: its change does nothing
};
