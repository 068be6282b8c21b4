/*
 * Decides what the Résultats board's save, open, import and add actions change: the functions
 * update GrilleStore and return a SaveOutcome or OpenOutcome that the screen applies to its
 * controls. An open takes the kind from the file name, reads and checks the whole file, and only
 * then replaces GrillesChoix or GrillesRecu and tells GainsConsultation which source is loaded.
 * For a receipt, a joker reader, when one is given, goes on from the same token reader after the
 * grids and commits only once the store holds the new grids.
 */
#include "grids/GrilleFileFlows.h"

#include "app/AppTexts.h"
#include "app/FileSave.h"
#include "draws/DrawDates.h"
#include "grids/GrilleTexts.h"
#include "grids/SystemeTexts.h"

#include <QFile>
#include <algorithm>
#include <QFileInfo>

namespace {

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

DialogMessage Refusal(const QString& instruction) {
    // The content line tells the user that the grids in memory are kept. This holds because every
    // refusal returns before the store is touched.
    return {instruction, Text(AppTexts::MessageTitle), Text(GrilleTexts::OpenFailedContent)};
}

// The grids become the chosen grids and the list shown; the mode is entered when it is not on.
void ReplaceChoix(GrilleList grilles, GrilleStore& store, const BoardState& board, GainsConsultation& consultation,
                  OpenOutcome& outcome) {
    outcome.Loaded = true;
    outcome.Next = board.ModeGains ? AfterOpen::ShowGrille : AfterOpen::ConsultationClick;
    store.GrillesChoix = std::move(grilles);
    const int count = store.GrillesChoix.Count();
    // Six grids fill a slip: 13 grids give {13, 3}, and 0 grids give {0, 1}.
    outcome.Slips = SlipCounts{count, ComputeNbBulletins(count)};
    // Grids just read from a ".grl" are on disk already. Callers that load unsaved grids set this
    // back to true.
    outcome.SauverEnabled = false;
    outcome.List = consultation.SourceLoaded(ConsultationSource::Choix);
}

// The name that tells a file's kind and a receipt's date: a copy's, that of the file it was made of.
QString NameRead(const QString& path) {
    const QString madeOf = CopyMadeOf(path);
    return madeOf.isEmpty() ? QFileInfo(path).fileName() : madeOf;
}

}  // namespace

GrilleFileKind GrilleFileKindOf(const QString& path) {
    const QString name = NameRead(path);
    // The receipt suffix is tested first, on the name only and in any letter case: "Tirage.RDJ" is
    // a receipt.
    if (name.endsWith(QLatin1String(GrilleTexts::RdjSuffix), Qt::CaseInsensitive)) return GrilleFileKind::Recu;
    if (name.endsWith(QLatin1String(GrilleTexts::GrlSuffix), Qt::CaseInsensitive)) return GrilleFileKind::Grilles;
    return GrilleFileKind::Autre;
}

SaveOutcome SauverGrilles(const QString& path, const GrilleList& grilles) {
    SaveOutcome outcome;
    const Outcome saved = SaveGrillesFile(path, grilles);
    if (saved) {
        outcome.Saved = true;
        outcome.SauverEnabled = false;
    } else {
        // On failure Saved stays false and SauverEnabled keeps its default of true, so the grids
        // still count as unsaved.
        outcome.Message = DialogMessage{saved.message(), Text(AppTexts::MessageTitle), Text(GrilleTexts::SaveFailedContent)};
    }
    return outcome;
}

const GrilleList& GrillesASauver(const GrilleStore& store, const BoardState& board) {
    // While the free choice is on, the list in memory is written; otherwise the chosen grids are
    // written, even when the list shown is the receipt.
    return board.ModeChoixLibre ? store.Grilles : store.GrillesChoix;
}

bool MustAskSaveBeforeOpen(const GrilleStore& store, bool sauverEnabled) {
    return !store.GrillesChoix.IsEmpty() && sauverEnabled;
}

DialogMessage SaveBeforeOpenQuestion() {
    return {Text(GrilleTexts::SaveBeforeOpenQuestion), Text(AppTexts::QuestionTitle), QString()};
}

RecuDate RecuDateOf(const QString& path, const QDate& maxDate) {
    const QString name = QFileInfo(NameRead(path)).completeBaseName();
    // The name may have at most 8 characters, all ASCII digits, so toInt cannot overflow.
    // "recu.rdj" or a 9-digit name falls back to maxDate with FromName false.
    bool digits = !name.isEmpty() && name.size() <= 8;
    for (QChar c : name)
        digits = digits && c >= u'0' && c <= u'9';
    if (digits) {
        const std::optional<QDate> date = IntToDate(name.toInt());
        // IntToDate rejects a number that is no date. The date must also lie in the picker's
        // range, both ends included.
        if (date && *date >= DateTimePickerMinDate() && *date <= maxDate)
            return {*date, true};
    }
    return {maxDate, false};
}

OpenOutcome OuvrirGrillesOuRecu(const QString& path, const QByteArray& data, GrilleStore& store, BoardState& board,
                                GainsConsultation& consultation, const OpenContext& context) {
    OpenOutcome outcome;
    outcome.Kind = GrilleFileKindOf(path);
    const QString fileName = QFileInfo(path).fileName();
    if (outcome.Kind == GrilleFileKind::Autre) {
        outcome.Message = Refusal(Text(GrilleTexts::UnknownGrilleFile).arg(fileName));
        return outcome;
    }

    const std::vector<double>& stakes = store.Gains.StakeTable();
    GrilleList grilles;
    if (outcome.Kind == GrilleFileKind::Grilles) {
        OutcomeOf<GrilleList> read = ParseGrilles(data, stakes, fileName);
        if (!read) {
            outcome.Message = Refusal(read.message());
            return outcome;
        }
        grilles = std::move(read).value();
    } else {
        // A receipt's grids are read with ReadGrilles alone, so data may follow them. The jokers
        // are read from the same reader, right after the last grid; without a joker reader the
        // rest is never looked at.
        GrlTokenReader in(data);
        OutcomeOf<GrilleList> read = ReadGrilles(in, stakes, fileName);
        // The joker part is read only after good grids, so a grid fault is the one reported.
        const Outcome jokers = read && context.Jokers ? context.Jokers->Read(in, fileName) : Outcome::Ok();
        if (!read || !jokers) {
            outcome.Message = Refusal(!read ? read.message() : jokers.message());
            return outcome;
        }
        grilles = std::move(read).value();
    }

    // The file is good: only now does anything change.
    if (outcome.Kind == GrilleFileKind::Grilles) {
        ReplaceChoix(std::move(grilles), store, board, consultation, outcome);
        // Read from a copy of old bytes, which goes once its file is whole again, the grids are in
        // no file of the user's yet: "&Sauver" stays enabled, and asks where.
        if (!CopyMadeOf(path).isEmpty()) outcome.SauverEnabled = true;
    } else {
        outcome.Loaded = true;
        outcome.Next = board.ModeGains ? AfterOpen::ShowGrille : AfterOpen::ConsultationClick;
        // A receipt whose name is no date still loads and is shown at maxDate, with Message set as
        // a warning although Loaded is true.
        const RecuDate date = RecuDateOf(path, context.MaxDate);
        outcome.DateTimePicker = date.Date;
        if (!date.FromName)
            outcome.Message = DialogMessage{
                Text(GrilleTexts::RecuNameNotADate).arg(NameRead(path)), Text(AppTexts::MessageTitle),
                Text(GrilleTexts::RecuNameNotADateContent).arg(date.Date.toString(QStringLiteral("dd/MM/yyyy")))};
        // Commit comes only after GrillesRecu holds the new grids, once nothing can fail any more.
        // Slips and SauverEnabled stay unset for a receipt.
        store.GrillesRecu = std::move(grilles);
        if (context.Jokers)
            context.Jokers->Commit();
        outcome.List = consultation.SourceLoaded(ConsultationSource::Recu);
    }
    return outcome;
}

OpenOutcome OuvrirFichierGrillesOuRecu(const QString& path, GrilleStore& store, BoardState& board,
                                       GainsConsultation& consultation, const OpenContext& context) {
    OpenOutcome outcome;
    outcome.Kind = GrilleFileKindOf(path);
    if (outcome.Kind == GrilleFileKind::Autre)
        return OuvrirGrillesOuRecu(path, QByteArray(), store, board, consultation, context);

    const OutcomeOf<QByteArray> data = ReadGrillesFileBytes(path);
    if (!data) {
        outcome.Message = Refusal(data.message());
        return outcome;
    }
    return OuvrirGrillesOuRecu(path, data.value(), store, board, consultation, context);
}

OpenOutcome ImporterGrilles(GrilleList grilles, GrilleStore& store, BoardState& board, GainsConsultation& consultation) {
    OpenOutcome outcome;
    outcome.Kind = GrilleFileKind::Grilles;
    if (!board.ModeNormal || board.ChoixLibreOuvert) {
        outcome.Message = DialogMessage{Text(SystemeTexts::ImportRefused), Text(AppTexts::MessageTitle),
                                        Text(SystemeTexts::ImportRefusedContent)};
        return outcome;
    }
    // An empty list returns with Loaded false and no message, so nothing changes and nothing is
    // shown.
    if (grilles.IsEmpty()) return outcome;
    for (int i = 0; i < grilles.Count(); ++i) {
        GrilleRecord& g = grilles[i];
        // Only the first Count numbers are sorted, so the zero slots stay at the end: {40, 5, 12}
        // becomes {5, 12, 40}.
        std::sort(g.Numbers.begin(), g.Numbers.begin() + g.NumberSpan().size());
    }
    ReplaceChoix(std::move(grilles), store, board, consultation, outcome);
    return outcome;
}

OpenOutcome AjouterGrillesChoix(GrilleList choix, GrilleStore& store, BoardState& board, GainsConsultation& consultation) {
    if (board.ModeNormal && !board.ChoixLibreOuvert) {
        OpenOutcome outcome = ImporterGrilles(std::move(choix), store, board, consultation);
        if (outcome.Loaded) outcome.SauverEnabled = true;
        return outcome;
    }
    OpenOutcome outcome;
    outcome.Kind = GrilleFileKind::Grilles;
    // Nothing happens for an empty list, or outside the normal mode while the free choice is on.
    if (choix.IsEmpty() || (!board.ModeNormal && board.ModeChoixLibre)) return outcome;
    outcome.Loaded = true;
    outcome.Next = AfterOpen::AucunAffichage;
    store.GrillesChoix = std::move(choix);
    // In the normal mode with the free choice on, the list in memory follows the new chosen grids.
    if (board.ModeNormal && board.ModeChoixLibre) store.Grilles = store.GrillesChoix;
    const int count = store.GrillesChoix.Count();
    outcome.Slips = SlipCounts{count, ComputeNbBulletins(count)};
    outcome.SauverEnabled = true;
    return outcome;
}
