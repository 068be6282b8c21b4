#include "app/FrenchTypography.h"

#include <gtest/gtest.h>

namespace {

// "_" stands for the no-break space in the expected texts.
QString Nbsp(const char* text) { return QString::fromUtf8(text).replace(u'_', QChar(0x00A0)); }

TEST(WithNoBreakSpaces, SignsStayWithTheirWords) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Abandonner la sélection en cours ?", "Abandonner la sélection en cours_?"},
        {"Souhaitez-vous quitter l'application ?", "Souhaitez-vous quitter l'application_?"},
        {"pour le nouvel intervalle terminée !", "pour le nouvel intervalle terminée_!"},
        {"Processeurs : 8", "Processeurs_: 8"},
        {"Le calcul se fait en arrière-plan ; l'opération reprend.",
         "Le calcul se fait en arrière-plan_; l'opération reprend."},
        {"Le fichier « a b.grl » est introuvable.", "Le fichier «_a b.grl_» est introuvable."},
        // Only the space next to the sign: the others still break.
        {"Vraiment   ?", "Vraiment  _?"},
        // Signs without a space before them, or after a line break, are left as they are.
        {"12:30 http://exemple ?!", "12:30 http://exemple_?!"},
        {"Question\n? suite", "Question\n? suite"},
        {"déjà_? et «_ici_»", "déjà_? et «_ici_»"},
        {"", ""},
        {" ?", "_?"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithNoBreakSpaces(Nbsp(c.text)), Nbsp(c.expected)) << c.text;
}

TEST(WithPathRootsJoined, APathsFirstSlashStaysWithItsFolder) {
    // "|" stands for the word joiner in the expected texts.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"dans «_/home/marie/.cache »", "dans «_/|home/marie/.cache »"},
        {"/tmp\n/var/tmp et /1", "/|tmp\n/|var/tmp et /|1"},
        // Not inside a name, nor a "/" standing alone or before a sign.
        {"a/b, 12/03/2024, a / b, /., //x, /", "a/b, 12/03/2024, a / b, /., //x, /"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithPathRootsJoined(Nbsp(c.text)), Nbsp(c.expected).replace(u'|', QChar(0x2060))) << c.text;
}

TEST(WithPathsBrokenAtSlashes, APathBreaksAfterItsSlashesOnly) {
    // "|" stands for the word joiner, "^" for the zero-width space in the expected texts.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"dans «_/home/marie/.cache/keno-etudes/.keno-3fa9c2e1-ancien.copie_»",
         "dans «_/home/^marie/^.cache/^keno-|etudes/^.keno-3fa9c2e1-|ancien.copie_»"},
        // The root joined before stays joined.
        {"«_/|home/Grilles-du-soir/a-b.grl_»", "«_/|home/^Grilles-|du-|soir/^a-|b.grl_»"},
        {"/tmp/a-b\n/var/.x", "/tmp/^a-|b\n/var/^.x"},
        // Nothing that breaks at a "/": a date, a word with its hyphen, a "/" alone or before a sign.
        {"le 12/03/2024 en arrière-plan, a / b, /., //", "le 12/03/2024 en arrière-plan, a / b, /., //"},
        {"", ""},
    };
    const auto marked = [](const char* text) {
        return Nbsp(text).replace(u'|', QChar(0x2060)).replace(u'^', QChar(0x200B));
    };
    for (const auto& c : cases) EXPECT_EQ(WithPathsBrokenAtSlashes(marked(c.text)), marked(c.expected)) << c.text;
}

}  // namespace
