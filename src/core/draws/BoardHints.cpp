#include "draws/BoardHints.h"

NumberStatsAt NumberStatsAtRow(const NumberListSet& sorties, int n, int row) {
    const GapRunResult r = GapRunStatsFull(sorties, n - 1, row);
    return {r.NbSorties, r.Ecart, r.Suite, r.EcartPrec, r.SuitePrec};
}

QString StatsText(const NumberStatsAt& s, bool drawn) {
    if (drawn && s.R <= 1)
        return QStringLiteral("Sorties: %1, Ecartprec: %2, Suiteprec: %3").arg(s.C).arg(s.PG).arg(s.PR);
    if (drawn) return QStringLiteral("Sorties: %1, Suite: %2, Ecartprec: %3").arg(s.C).arg(s.R).arg(s.PG);
    return QStringLiteral("Sorties: %1, Ecart: %2, Suiteprec: %3").arg(s.C).arg(s.G).arg(s.PR);
}

QString TagText(bool drawn, bool pressed, bool common) {
    if (!drawn) return pressed ? QStringLiteral(" [Choix Libre, Non Sorti]") : QStringLiteral(" [Non Sorti]");
    if (pressed) return common ? QStringLiteral(" [Choix Libre, Sorti, Commun]") : QStringLiteral(" [Choix Libre, Sorti]");
    return common ? QStringLiteral(" [Sorti, Commun]") : QStringLiteral(" [Sorti]");
}

QString NumberButtonHint(int n, const NumberStatsAt& s, bool drawn, bool pressed, bool common) {
    const QString stats = StatsText(s, drawn);
    return stats + QStringLiteral("|N°") + QString::number(n) + TagText(drawn, pressed, common) +
           QStringLiteral("; ") + stats;
}

QString DrawBoxHint(int n, int p, const QString& buttonHint) {
    return QStringLiteral("N°%1 (Case %2); ").arg(n).arg(p) + buttonHint + QStringLiteral(" (C. %1)").arg(p);
}

BoardHintTexts BuildNumberHints(const NumberListSet& sorties, const BoardState& board) {
    BoardHintTexts h;
    const int row = board.LigneAffichee;
    if (row < 0 || board.AffichageInitial) return h;
    // The boxes follow the draw's own numbers, so there are never more than 20 of them.
    int position[71] = {};
    for (int j = 0; j < 20; ++j) {
        const int n = board.NumerosAffiches[j];
        if (n >= 1 && n <= 70) position[n] = j + 1;
    }
    for (int n = 1; n <= 70; ++n) {
        const bool drawn = position[n] > 0;
        const bool pressed = board.Enfonces.Has(n);
        const bool common = drawn && board.CommunsEnfonce && board.Communs.Has(n);
        const QString hint = NumberButtonHint(n, NumberStatsAtRow(sorties, n, row), drawn, pressed, common);
        h.Buttons[static_cast<size_t>(n - 1)] = hint;
        if (drawn) h.Boxes[static_cast<size_t>(position[n] - 1)] = DrawBoxHint(n, position[n], hint);
    }
    return h;
}
