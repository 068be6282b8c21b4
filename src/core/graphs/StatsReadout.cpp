#include "graphs/StatsReadout.h"

#include <QStringList>
#include <utility>
#include <vector>

QString CenterText(const QString& text, int width) {
    const int d = width - static_cast<int>(text.size());
    if (d <= 0) return text;
    const int before = d / 2;
    return QString(before, u' ') + text + QString(d - before, u' ');
}

QString BalloonCell(const QString& label, const QString& value) {
    return label.leftJustified(17, u' ') + QStringLiteral("->") + value.rightJustified(15, u' ');
}

QString BalloonMaximum(int value, int count, int draw) {
    return QStringLiteral("%1  (%2  %3)").arg(value).arg(count).arg(draw);
}

QString StatsBalloonText(int n, const GapRunResult& s, bool wide) {
    const QString sorties = QStringLiteral("Sorties");
    const QString ecart = QStringLiteral("Ecart");
    const QString ecartMax = QStringLiteral("EcartMax");
    const QString ecartPrec = QStringLiteral("Ecart précédent");
    const QString suite = QStringLiteral("Suite");
    const QString suiteMax = QStringLiteral("SuiteMax");
    const QString suitePrec = QStringLiteral("Suite précédente");
    auto cell = [&](const QString& label) {
        QString v;
        if (label == sorties) v = QString::number(s.NbSorties);
        else if (label == ecart) v = QString::number(s.Ecart);
        else if (label == ecartMax) v = BalloonMaximum(s.EcartMax, s.NbEcartMax, s.TirageEcartMax);
        else if (label == ecartPrec) v = QString::number(s.EcartPrec);
        else if (label == suite) v = QString::number(s.Suite);
        else if (label == suiteMax) v = BalloonMaximum(s.SuiteMax, s.NbSuiteMax, s.TirageSuiteMax);
        else v = QString::number(s.SuitePrec);
        return BalloonCell(label, v);
    };
    const bool absent = s.Suite == 0;
    QStringList lines;
    lines << CenterText(QStringLiteral("Numéro %1 !").arg(n), wide ? 71 : 34);
    if (wide) {
        const std::vector<std::pair<QString, QString>> pairs =
            absent ? std::vector<std::pair<QString, QString>>{{sorties, ecart}, {suiteMax, ecartMax}, {suitePrec, ecartPrec}}
                   : std::vector<std::pair<QString, QString>>{{sorties, suite}, {ecartMax, suiteMax}, {ecartPrec, suitePrec}};
        for (const auto& [a, b] : pairs) lines << cell(a) + QStringLiteral(" | ") + cell(b);
    } else {
        const QStringList labels = absent ? QStringList{sorties, ecart, ecartMax, ecartPrec, suiteMax, suitePrec}
                                          : QStringList{sorties, suite, suiteMax, suitePrec, ecartMax, ecartPrec};
        for (const QString& l : labels) lines << cell(l);
    }
    return lines.join(u'@');
}

QString ReadoutMiddle(const GapRunResult& s) {
    if (s.Suite < 1) return QStringLiteral(", Ecart: %1, Suiteprec: %2").arg(s.Ecart).arg(s.SuitePrec);
    if (s.Suite == 1) return QStringLiteral(", Ecartprec: %1, Suiteprec: %2").arg(s.EcartPrec).arg(s.SuitePrec);
    return QStringLiteral(", Suite: %1, Ecartprec: %2").arg(s.Suite).arg(s.EcartPrec);
}

QString ReadoutStatus(int n, const GapRunResult& s) {
    return QStringLiteral("Numéro: %1, Sorties: %2").arg(n).arg(s.NbSorties) + ReadoutMiddle(s);
}

QString ReadoutHint(int n, const GapRunResult& s) {
    return QStringLiteral("Sorties: %1").arg(s.NbSorties) + ReadoutMiddle(s) + u'|' + ReadoutStatus(n, s);
}
