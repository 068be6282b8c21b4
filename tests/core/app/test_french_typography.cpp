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

// "|" stands for the zero-width space in the expected texts.
QString Breaks(const char* text) { return Nbsp(text).replace(u'|', QChar(0x200B)); }

TEST(WithBreaksInPaths, APathBreaksBetweenItsFolders) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"dans «_/home/marie/.cache/keno-etudes/.keno-3fa9c2e1.ancien_».",
         "dans «_/home/|marie/|.cache/|keno-etudes/|.keno-3fa9c2e1.ancien_»."},
        {"« /home/a »\n/var/b", "« /home/|a »\n/var/|b"},
        // A path's first "/", its last, a double one and a "/" standing alone keep no break.
        {"/tmp et /home/ et /a//b et a / b", "/tmp et /home/ et /a//|b et a / b"},
        // Only in paths: not in dates, fractions, addresses.
        {"le 12/03/2024, 1/2, http://exemple/a", "le 12/03/2024, 1/2, http://exemple/a"},
        {"sans chemin", "sans chemin"},
        {"", ""},
        {"/", "/"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithBreaksInPaths(Nbsp(c.text)), Breaks(c.expected)) << c.text;
}

}  // namespace
