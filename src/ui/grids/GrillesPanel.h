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

class QGroupBox;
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

// The grids on the Résultats board: the gains consultation mode ("Gai&ns"), the grid shown with
// its stake and gain, and the buttons "&Ouvrir" and "&Sauver". Its controls are placed on the
// board's surface, in the design units of the window beside the board's own.
class GrillesPanel : public QObject {
    Q_OBJECT
public:
    GrillesPanel(ResultatsBoard& board, Session& session, Services& services);

    // The JOKER+ part of a receipt; until the receipts are read whole, only its grids are.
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

signals:
    // The chosen grids changed: the Bulletins tab counts its slips again.
    void SlipCountsChanged(const SlipCounts& counts);
    // Outside the mode, the stake of the grid shown goes to the grid-entry controls.
    void StakeControlsChanged(const StakeControls& stake);
    // In the mode, the grid shown goes to the combination statistics.
    void ShowCombinationStats(const GrilleRecord& grille);
    // "Vérifier les gains": the gains or balance report.
    void VerifGainsRequested();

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
};
