/*
 * Turns combinations into chosen grids. Both entry points start from a copy of the chosen grids,
 * apply their refusals in their own order, and build each new grid with GrilleOfComb. They return
 * the new list, the count added and any message for the user, so the caller's list is never
 * changed in place.
 */
#include "comblists/GrillesFromComb.h"

#include "app/AppTexts.h"
#include "comblists/CombListsTexts.h"

namespace {
QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The refusal shared by both entry points while grid selection mode is on.
DialogMessage ModeSelectionMessage() {
    return {Utf8(CombListsTexts::ModeSelectionRefus), Utf8(AppTexts::MessageTitle),
            Utf8(CombListsTexts::ModeSelectionRefusContent)};
}
}  // namespace

// Numbers past GrilleRecord::MaxNumeros are dropped, and each kept number is narrowed to
// std::uint8_t, so values must fit 0..255.
GrilleRecord GrilleOfComb(std::span<const int> numbers, double stakeCode) {
    GrilleRecord grille;
    grille.StakeCode = stakeCode;
    grille.Count = int(std::min<std::size_t>(numbers.size(), GrilleRecord::MaxNumeros));
    for (int j = 0; j < grille.Count; ++j) grille.Numbers[std::size_t(j)] = std::uint8_t(numbers[std::size_t(j)]);
    return grille;
}

GrillesFromCombResult CopyCombinationsToGrilles(const GrilleList& choix, const CombList& list,
                                                std::span<const int> selectedLines, double stakeCode,
                                                bool modeSelection) {
    // The result starts as a copy of the chosen grids, so every early return hands them back
    // unchanged with Added 0.
    GrillesFromCombResult result{choix, 0, std::nullopt};
    // An empty selection returns before the mode check, so selection mode gives no refusal when
    // nothing is selected.
    if (selectedLines.empty()) return result;
    if (modeSelection) {
        result.Message = ModeSelectionMessage();
        return result;
    }
    for (int line : selectedLines) {
        // Lines outside the list are skipped silently; the others are taken in the order given.
        if (line < 0 || line >= list.Count()) continue;
        // Fullness is checked before each append. With room for 2 and 3 valid lines, 2 are copied
        // and the third stops the copy with the message for 2; if the last valid line exactly
        // fills the list, no message is given.
        if (result.Choix.IsFull()) {
            result.Message = DialogMessage{Utf8(CombListsTexts::BulletinsRemplis), Utf8(AppTexts::MessageTitle),
                                           result.Added == 1 ? Utf8(CombListsTexts::UneCombinaisonCopiee)
                                                             : QString::number(result.Added) +
                                                                   Utf8(CombListsTexts::CombinaisonsCopiees)};
            break;
        }
        // Only the first NbNumeros values of a stored entry belong to the combination.
        const std::span<const qint16> numbers = list.Numbers(line).first(std::size_t(list.NbNumeros()));
        std::vector<int> values(numbers.begin(), numbers.end());
        result.Choix.Append(GrilleOfComb(values, stakeCode));
        ++result.Added;
    }
    return result;
}

GrillesFromCombResult AjouterCombinaison(const GrilleList& choix, std::span<const int> numbers, double stakeCode,
                                         bool modeSelection) {
    GrillesFromCombResult result{choix, 0, std::nullopt};
    // Unlike the copy, fullness is checked before selection mode, so a full list gets the capacity
    // message even in selection mode.
    if (choix.IsFull()) {
        result.Message = DialogMessage{Utf8(CombListsTexts::CapaciteGrilles), Utf8(AppTexts::MessageTitle),
                                       Utf8(CombListsTexts::CapaciteGrillesContent)};
        return result;
    }
    if (modeSelection) {
        result.Message = ModeSelectionMessage();
        return result;
    }
    // A size that IsCombSize rejects returns with nothing added and no message.
    if (!IsCombSize(int(numbers.size()))) return result;
    result.Choix.Append(GrilleOfComb(numbers, stakeCode));
    result.Added = 1;
    return result;
}
