#include "history/HistoryTitles.h"

#include "draws/DrawTable.h"
#include "history/HistoryTexts.h"

#include <QDate>
#include <cstdio>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

}  // namespace

QString HistoryDateText(int32_t date) {
    const int year = date / 10000;
    const int month = date / 100 % 100;
    const int day = date % 100;
    if (date <= 0 || !QDate::isValid(year, month, day)) return QString();
    // Written by hand: the table asks for thousands of them at each fill.
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", day, month, year);
    return QString::fromLatin1(text);
}

QString HistoryStudyTitle(const DrawTable& table, int inf, int sup) {
    using namespace HistoryTexts;
    const DrawRecord& last = table.Row(sup - 1);
    const QString lastDate = HistoryDateText(last.Date);
    if (inf == sup) {
        if (last.TirageDuJour == 2) return T(TitleSecondOfDay) + lastDate;
        // The latest draw of the table counts as having a second draw to come.
        const bool secondFollows = sup == table.Count() || table.Row(sup).Date == last.Date;
        if (last.TirageDuJour == 1 && secondFollows) return T(TitleFirstOfDay) + lastDate;
        return T(TitleSingle) + lastDate;
    }
    const DrawRecord& first = table.Row(inf - 1);
    if (sup == inf + 1 && first.Date == last.Date) return T(TitleTwoSameDay) + lastDate;
    const QString range = QStringLiteral("  [%1,%2]").arg(inf).arg(sup);
    const QString firstDate = HistoryDateText(first.Date);
    const QString lastPart = T(TitleToNumbered) + QString::number(last.TirageDuJour) + u' ' + lastDate;
    if (first.Date >= DrawRules::TwoDrawsFrom)
        return T(TitleFromNumbered) + QString::number(first.TirageDuJour) + u' ' + firstDate + lastPart + range;
    if (last.Date >= DrawRules::TwoDrawsFrom) return T(TitleFrom) + firstDate + lastPart + range;
    return T(TitleFrom) + firstDate + T(RangeSeparator) + lastDate + range;
}

QString HistoryExampleTitle(int item) { return T(HistoryTexts::TitleExample) + QString::number(item); }

HistoryHeading BuildHistoryHeading(int item, const HistoryStudyRequest& request) {
    using namespace HistoryTexts;
    using Mode = NumbersMode;
    HistoryHeading h;
    h.HeaderN = T(HeaderN);
    h.HeaderS = T(HeaderS);
    const QString other = QString::number(request.Options.Numero);
    switch (request.Mode) {
    case Mode::Numeros:
        h.Heading = T(HeadingNumber) + QString::number(item);
        if (request.Options.InverseNumeros) h.Heading += T(HeadingInverse);
        break;
    case Mode::Multiplicateurs:
        h.Heading = T(HeadingMultiplier) + QString::number(item);
        if (request.Options.InverseMultis) h.Heading += T(HeadingInverse);
        break;
    case Mode::Annonces:
        h.Heading = T(HeadingNumber) + QString::number(item) +
                    T(request.Options.Annonciateur ? HeadingAnnouncedBy : HeadingAnnouncerOf) + other + T(HeadingClose);
        break;
    case Mode::Affinites:
        h.Heading = T(HeadingNumber) + QString::number(item) +
                    T(request.Options.InverseAffinites ? HeadingAffinityInverse : HeadingAffinity) + other + T(HeadingClose);
        break;
    case Mode::EcartsNums:
        h.HeaderS = T(HeaderE);
        h.Heading = T(HeadingNumber) + QString::number(item) + T(HeadingCoupled) +
                    QString::number(request.Options.Ecart) + T(HeadingClose);
        break;
    }
    return h;
}
