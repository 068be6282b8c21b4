#pragma once

#include "draws/BoardModel.h"
#include "draws/BoardState.h"
#include "draws/DrawDates.h"
#include "grids/GainsConsultation.h"
#include "app/DialogMessage.h"
#include "grids/GrilleFile.h"
#include "grids/GrilleStore.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

// What the Résultats buttons "&Sauver" and "&Ouvrir" decide once their file dialog has closed.
// The screen shows the dialogs and messages and copies the results into its controls.

enum class GrilleFileKind { Autre, Grilles, Recu };

// ".grl" or ".rdj", whatever the case of the letters. A copy of the old bytes that a save cut short
// kept is of the kind of the file it was made of, whose name it carries.
GrilleFileKind GrilleFileKindOf(const QString& path);

struct SaveOutcome {
    bool Saved = false;
    bool SauverEnabled = true;          // stays enabled while the grids are not on disk
    std::optional<DialogMessage> Message;  // the failure; a save that works says nothing
};

// "&Sauver" writes the list shown; the question before a ".grl" is opened writes the chosen grids.
SaveOutcome SauverGrilles(const QString& path, const GrilleList& grilles);

// The list "&Sauver" writes: the chosen grids, also while the receipt is the list shown.
const GrilleList& GrillesASauver(const GrilleStore& store, const BoardState& board);

// Opening a ".grl" first asks whether to save the chosen grids when some are not saved yet. The
// answer Oui saves GrillesChoix (the list shown may be the receipt); when that save fails the open
// stops, so that the unsaved grids are not replaced.
bool MustAskSaveBeforeOpen(const GrilleStore& store, bool sauverEnabled);
DialogMessage SaveBeforeOpenQuestion();

// The JOKER+ entries that follow a receipt's grids belong to the receipt code. It reads them into
// its own pending state and keeps its current entries until Commit, which the open calls only
// once the whole file is good.
class RecuJokerReader {
public:
    virtual ~RecuJokerReader() = default;
    // A failure carries the French message when that part of the file is malformed.
    virtual Outcome Read(GrlTokenReader& in, const QString& fileName) = 0;
    virtual void Commit() = 0;
};

// The participation date of a receipt is its base name read as YYYYMMDD (for a copy of its old
// bytes, the name of the receipt it was made of).
struct RecuDate {
    QDate Date;
    bool FromName = false;  // false: the name is not a date of the picker's range, so maxDate
};
// The earliest date the picker offers.
inline QDate DateTimePickerMinDate() { return *IntToDate(BoardRules::PremiereDateSelectionnable); }
RecuDate RecuDateOf(const QString& path, const QDate& maxDate);

struct SlipCounts {
    int NbGrillesBulletins = 0;
    int NbBulletins = 1;

    friend bool operator==(const SlipCounts&, const SlipCounts&) = default;
};

// After a file is loaded the grid is shown when the mode is already on; otherwise the mode is
// entered (GainsConsultation::ConsultationClick).
// AucunAffichage: only the chosen grids changed; the board shows what it showed.
enum class AfterOpen { ShowGrille, ConsultationClick, AucunAffichage };

struct OpenOutcome {
    GrilleFileKind Kind = GrilleFileKind::Autre;
    bool Loaded = false;
    std::optional<DialogMessage> Message;   // why nothing was loaded, or a warning about a loaded receipt
    std::optional<QDate> DateTimePicker;  // a receipt: its draw is shown before the grid
    std::optional<SlipCounts> Slips;      // chosen grids: the Bulletins tab takes them and redraws
    std::optional<bool> SauverEnabled;    // chosen grids: "&Sauver" is shown and disabled
    GrilleListView List;
    AfterOpen Next = AfterOpen::ShowGrille;
};

struct OpenContext {
    QDate MaxDate;                      // the latest date of DateTimePicker
    RecuJokerReader* Jokers = nullptr;  // nothing: the rest of a receipt is not read
};

// "&Ouvrir" over the file's bytes. A ".grl" replaces the chosen grids, a ".rdj" the receipt grids;
// either becomes the list shown. A file that is not whole and valid changes nothing. A copy of the
// old bytes of either, named by a save cut short, is read as that file; grids read from it are not
// saved yet ("&Sauver" enabled): the copy is no file of the user's, and goes once its file is whole.
OpenOutcome OuvrirGrillesOuRecu(const QString& path, const QByteArray& data, GrilleStore& store, BoardState& board,
                                GainsConsultation& consultation, const OpenContext& context);

// The same, reading the file first.
OpenOutcome OuvrirFichierGrillesOuRecu(const QString& path, GrilleStore& store, BoardState& board,
                                       GainsConsultation& consultation, const OpenContext& context);

// "Importer vers Grilles": grids made on another tab replace the chosen grids and become the list
// shown, as a ".grl" opened does. Each grid's numbers are put in ascending order first, so that
// the grids save and open again. Refused, with nothing changed, while grids are being entered or
// the free choice is open, and for an empty list.
OpenOutcome ImporterGrilles(GrilleList grilles, GrilleStore& store, BoardState& board, GainsConsultation& consultation);

// "&Ajouter" and "Copier vers Bulletins" of the Combinaisons tab: `choix` (the chosen grids with
// the combinations appended) become the chosen grids, "&Sauver" enabled. In the normal mode and the
// gains consultation they become the list shown too, as ImporterGrilles does. While the free choice
// is open or a receipt is being entered, only the chosen grids change (and the list in memory when
// it is their copy): no mode is entered and the grids being entered are kept. The free-choice grid
// entry refuses before this is called.
OpenOutcome AjouterGrillesChoix(GrilleList choix, GrilleStore& store, BoardState& board, GainsConsultation& consultation);
