#include "combsearch/IntervalDialog.h"

#include "combsearch/CombSearchTexts.h"
#include "draws/DrawDates.h"
#include "draws/DrawTable.h"
#include "numbers/NumbersModes.h"

#include <algorithm>

namespace {
// The number a field's text holds; false for an empty text or one that is not a whole number.
bool ReadWhole(const QString& text, int& value) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok) return false;
    value = v;
    return true;
}
}  // namespace

int IntervalDialogModel::Value(const QString& text) const {
    int v = 0;
    return ReadWhole(text, v) ? std::clamp(v, Minimum, std::max(Minimum, m_max)) : Minimum;
}

void IntervalDialogModel::Show(int tirageInf, int tirageSup, int maximum) {
    m_max = std::max(Minimum, maximum);
    m_infAtShow = tirageInf;
    m_supAtShow = tirageSup;
    // A refusal of an earlier show does not keep this one from closing.
    m_okPressed = false;
    WriteHi(QString::number(tirageSup));
    WriteLo(QString::number(tirageInf));
}

void IntervalDialogModel::SetLoText(const QString& text) { WriteLo(text); }
void IntervalDialogModel::SetHiText(const QString& text) { WriteHi(text); }

void IntervalDialogModel::WriteLo(const QString& text) {
    if (text == m_lo) return;
    m_lo = text;
    LoChange();
}

void IntervalDialogModel::WriteHi(const QString& text) {
    if (text == m_hi) return;
    m_hi = text;
    HiChange();
}

// An empty field waits for its digits; a text that is not a number is left for the value rule.
void IntervalDialogModel::LoChange() {
    int n = 0;
    if (!ReadWhole(m_lo, n)) return;
    n = std::clamp(n, Minimum, m_max);
    if (HiValue() < n) WriteHi(QString::number(n));
    WriteLo(QString::number(n));
}

void IntervalDialogModel::HiChange() {
    int n = 0;
    if (!ReadWhole(m_hi, n)) return;
    n = std::clamp(n, Minimum, m_max);
    if (LoValue() > n) WriteLo(QString::number(n));
    WriteHi(QString::number(n));
}

IntervalDialogModel::OkOutcome IntervalDialogModel::PressOk() {
    if (LoValue() == m_infAtShow && HiValue() == m_supAtShow) {
        m_okPressed = false;
        return OkOutcome::Unchanged;
    }
    m_okPressed = true;
    return HiValue() - LoValue() >= 0 ? OkOutcome::Apply : OkOutcome::Inverted;
}

bool IntervalDialogModel::MayClose() const { return HiValue() - LoValue() >= 0 || !m_okPressed; }

QString IntervalDialogTitle(const DrawTable& table, int lo, int hi) { return NumerosIntervalLabel(table, lo, hi); }

QString IntervalChangeCaption(const DrawTable& table, int inf, int sup) {
    using namespace CombSearchTexts;
    if (inf < 1 || sup < inf || sup > table.Count()) return {};
    const auto row = [&table](int draw) -> const DrawRecord& { return table.Row(draw - 1); };
    const auto D = [&](int draw) {
        const std::optional<QDate> date = IntToDate(row(draw).Date);
        return date ? date->toString(QString::fromLatin1(CaptionDatePattern)) : QString();
    };
    const auto d = [&](int draw) { return QString::number(row(draw).TirageDuJour); };
    const auto T = [](const char* text) { return QString::fromUtf8(text); };
    const int n = sup - inf + 1;
    if (n == 1) {
        const DrawRecord& r = row(inf);
        if (r.TirageDuJour == 2) return T(CaptionOneSecond) + D(inf);
        const bool sameDayNext = inf == table.Count() || row(inf + 1).Date == r.Date;
        if (r.TirageDuJour == 1 && sameDayNext && r.Date >= DrawRules::TwoDrawsFrom) return T(CaptionOneFirst) + D(inf);
        return T(CaptionOne) + D(inf);
    }
    if (n == 2 && row(inf).Date == row(sup).Date) return T(CaptionTwoSameDay) + D(sup);
    QString text = T(CaptionCountLeadIn) + QString::number(n) + T(CaptionCountTail);
    if (row(inf).Date >= DrawRules::TwoDrawsFrom)
        text += QStringLiteral("\ndu #") + d(inf) + u' ' + D(inf);
    else
        text += T(CaptionLowerDateLeadIn) + D(inf);
    if (row(sup).Date >= DrawRules::TwoDrawsFrom)
        text += T(CaptionUpperDrawLeadIn) + d(sup) + u' ' + D(sup);
    else
        text += QStringLiteral("\nau ") + D(sup);
    return text;
}
