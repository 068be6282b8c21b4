#pragma once

#include "app/DialogMessage.h"
#include "draws/BoardState.h"
#include "grids/GainsConsultation.h"
#include "grids/GrilleFileFlows.h"
#include "grids/GrilleStore.h"

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

class RandomSource;

// Grid entry on the Résultats board ("&Sélection"): the user ticks 2 to 10 numbers per grid on
// the board, chooses its stake and steps through the grids with the grid number (Edit1). The
// model works on the grids in memory and reads the ticked numbers from the board state; the
// screen asks the questions, shows the messages and copies the results into its controls.

enum class SaisieKind { ChoixLibre, Recu };

// The five stake buttons: the amount in its shortest form (decimal comma), a blank, the currency.
std::array<QString, 5> StakeButtonCaptions(std::span<const double> stakeTable, const QString& devise);

// The stake code of the current choices: the amount of the checked stake button, plus 10 with
// "Multiplicateur".
double StakeCodeOfChoices(const StakeControls& controls, std::span<const double> stakeTable);

// The slips hold the grids six by six.
inline SlipCounts SlipCountsOf(int count) { return {count, ComputeNbBulletins(count)}; }

class SaisieGrilles {
public:
    SaisieGrilles(GrilleStore& store, BoardState& board, GainsConsultation& consultation);

    bool IsOn() const { return !m_board.ModeNormal; }
    SaisieKind Kind() const { return m_kind; }
    int NbGrilles() const { return m_store.Grilles.Count(); }
    // The grid number (Edit1), 1..NbGrilles; 0 in the empty state.
    int Number() const { return m_store.Courante.Number(); }
    int NumberMax() const { return std::max(1, NbGrilles()); }
    // The random grid count's maximum (Edit24): the grids that the list can still take, the grid
    // being entered counted as free while it holds fewer than 2 numbers (at least 1, for the field).
    int RandomLimit() const;
    QString LabelSelection() const;
    QString TerminerHint() const;

    static DialogMessage EntrerQuestion();
    static DialogMessage RecuQuestion();
    static DialogMessage CocherDeuxNumeros();
    static DialogMessage AjoutQuestion();
    static DialogMessage SupprimerToutQuestion();
    static DialogMessage SauverNouvellesQuestion();
    static DialogMessage CapaciteAtteinte();

    // The stake buttons and "Multiplicateur" as the screen shows them.
    const StakeControls& Choices() const { return m_choices; }
    // The user changed them: from now on the grid takes the stake they show.
    void ChoicesChangedByUser(const StakeControls& choices);
    double StakeCodeOfChoices() const;

    // A grid of no number yet, with the stake of the current choices.
    GrilleRecord NewGrille() const;
    // Slot `index` of the grids in memory takes the ticked numbers of the board, with the stake of
    // the grid shown while the user left its stake alone, else the stake of the choices.
    void CommitGrille(int index);

    // "&Sélection", once both questions are answered. A receipt starts empty, the free choice
    // goes on with the chosen grids; an empty grid is appended while the list has room. True: the
    // list was full, so the last grid is shown (ShowGrille) instead of an empty one.
    bool Entrer(SaisieKind kind);

    // Shows grid `number` (brought into 1..NbGrilles) and takes its stake into the choices.
    std::optional<GrilleView> ShowGrille(int number);

    // Going to another grid (a digit typed in the grid number, one of its arrows): the grid is
    // committed when 2 or more numbers are ticked; false, the move is refused.
    bool LeaveCurrent();
    // The grid number's text brought into 1..NbGrilles (empty counts as 1).
    int LimitNumber(const QString& text) const;

    // "Ajouter &Grille": refused with a message while the grid has fewer than 2 numbers (unless
    // there is no grid at all); then the question; then Ajouter.
    std::optional<DialogMessage> AjoutRefuse() const;
    struct Ajout {
        std::optional<DialogMessage> Capacite;  // the list is full: nothing was added
        bool LeftEmptyState = false;            // there was no grid: the entry controls come back
        bool Appended = false;                  // an empty grid is the one being entered
    };
    Ajout Ajouter();

    // SupprGrille: the grid shown goes, the later ones move down. True: grids are left, and the
    // one now at that place (or the new last one) is to be shown; false: the empty state.
    bool SupprimerGrille();

    // SupprAllGrilles: refused while fewer than 2 numbers are ticked; else the grid is committed
    // (PreparerSuppressionTout), the question asked, and for changed free-choice grids the offer
    // to save them first.
    std::optional<DialogMessage> SuppressionToutRefusee() const { return AjoutRefuseToujours(); }
    void PreparerSuppressionTout();
    bool DoitProposerSauvegarde() const;
    void SupprimerTout();

    // "&Terminer". An incomplete grid being entered is dropped. Free-choice grids (or no grid at
    // all) end the mode: the chosen grids become the list entered. A receipt with grids stays in
    // the mode and goes on into its JOKER+ numbers (ToJoker), then FinirRecu.
    struct Fin {
        bool ToJoker = false;
        std::optional<bool> SauverEnabled;  // free choice: on when the grids differ from those kept
    };
    Fin Terminer(bool sauverEnabled);
    // The receipt is complete: its grids become the receipt in memory and the mode ends.
    void FinirRecu();

    // "Grille(s) &Aléatoire(s)", `count` grids of `size` numbers. One grid: the numbers to tick on
    // the board. More: the grid being entered is committed when it can be, an incomplete one at
    // the end is replaced, and the grids are appended up to the list's capacity.
    struct Aleatoire {
        std::vector<int> Ticks;                 // count 1: press these on the board
        int Generated = 0;                      // grids appended
        std::optional<DialogMessage> Capacite;  // no room left
    };
    Aleatoire GrillesAleatoires(int count, int size, RandomSource& random);

    // What "&Sauver" writes during entry: the free-choice grids that hold their numbers, never the
    // grid still being entered; during a receipt, the chosen grids.
    GrilleList GrillesASauver() const;

    // The slip counts of the grids in memory.
    SlipCounts Slips() const { return SlipCountsOf(NbGrilles()); }

private:
    std::optional<DialogMessage> AjoutRefuseToujours() const;
    void LeaveMode();

    GrilleStore& m_store;
    BoardState& m_board;
    GainsConsultation& m_consultation;
    SaisieKind m_kind = SaisieKind::ChoixLibre;
    StakeControls m_choices;
    // The stake of the grid shown, kept until the user changes the choices: the controls cannot
    // show every code (Mx3), and stepping through grids must not change them.
    std::optional<double> m_keptCode;
};
