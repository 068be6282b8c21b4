#include "combsearch/BoundEdits.h"

#include "comblists/CombListsTexts.h"

#include <algorithm>

bool ReadBoundText(const QString& text, int& value) {
    if (text.isEmpty() || text.size() > 9) return false;
    int v = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return false;
        v = v * 10 + (c.unicode() - u'0');
    }
    value = v;
    return true;
}

bool BoundKeyAccepted(QChar c, bool boundsMode, bool fieldPending) {
    return c >= u'0' && c <= u'9' && boundsMode && !fieldPending;
}

bool BoundPairModel::IsPendingText(const QString& text) {
    return text == QString::fromUtf8(CombListsTexts::TexteBorneEnAttente);
}

bool BoundPairModel::Pending() const { return IsPendingText(m_lo) && IsPendingText(m_hi); }

void BoundPairModel::Show(int min, int max) {
    m_uLo = {min, max, min};
    m_uHi = {min, max, max};
    m_lo = QString::number(min);
    m_hi = QString::number(max);
}

void BoundPairModel::ShowPending(int min, int max) {
    m_uLo = {min, max, min};
    m_uHi = {min, max, max};
    m_lo = m_hi = QString::fromUtf8(CombListsTexts::TexteBorneEnAttente);
}

void BoundPairModel::Load(const QString& lo, const QString& hi, const UpDown& uLo, const UpDown& uHi) {
    m_lo = lo;
    m_hi = hi;
    m_uLo = uLo;
    m_uHi = uHi;
}

bool BoundPairModel::TypeLo(const QString& text) {
    int v = 0;
    if (IsPendingText(m_lo) || !ReadBoundText(text, v)) return false;
    WriteLo(text);
    return true;
}

bool BoundPairModel::TypeHi(const QString& text) {
    int v = 0;
    if (IsPendingText(m_hi) || !ReadBoundText(text, v)) return false;
    WriteHi(text);
    return true;
}

// An up-down follows the number its field shows, held within its range.
void BoundPairModel::WriteLo(const QString& text) {
    if (text == m_lo) return;
    m_lo = text;
    if (int v = 0; ReadBoundText(text, v)) m_uLo.Position = std::clamp(v, m_uLo.Min, std::max(m_uLo.Min, m_uLo.Max));
    LoChange();
}

void BoundPairModel::WriteHi(const QString& text) {
    if (text == m_hi) return;
    m_hi = text;
    if (int v = 0; ReadBoundText(text, v)) m_uHi.Position = std::clamp(v, m_uHi.Min, std::max(m_uHi.Min, m_uHi.Max));
    HiChange();
}

void BoundPairModel::SetUHiPosition(int v) {
    m_uHi.Position = std::clamp(v, m_uHi.Min, std::max(m_uHi.Min, m_uHi.Max));
    WriteHi(m_uHi.Position);
}

void BoundPairModel::SetULoPosition(int v) {
    m_uLo.Position = std::clamp(v, m_uLo.Min, std::max(m_uLo.Min, m_uLo.Max));
    WriteLo(m_uLo.Position);
}

// Typing holds the lower field at its maximum and pushes the upper one up through its up-down.
void BoundPairModel::LoChange() {
    int v = 0;
    if (IsPendingText(m_lo) || !ReadBoundText(m_lo, v)) return;
    v = std::min(v, m_uLo.Max);
    if (m_uHi.Position < v) SetUHiPosition(v);
    WriteLo(v);
}

// Typing holds the upper field at its maximum and pulls the lower one down, never below its minimum.
void BoundPairModel::HiChange() {
    int v = 0;
    if (IsPendingText(m_hi) || !ReadBoundText(m_hi, v)) return;
    v = std::min(v, m_uHi.Max);
    int lo = 0;
    if (ReadBoundText(m_lo, lo) && v < lo && v >= m_uLo.Min) WriteLo(v);
    WriteHi(v);
}

void BoundPairModel::LoExit() {
    int v = 0;
    if (IsPendingText(m_lo) || !ReadBoundText(m_lo, v)) return;
    if (v < m_uLo.Min) {
        v = m_uLo.Min;
        if (m_uHi.Position < v) WriteHi(v);
    }
    WriteLo(v);
}

void BoundPairModel::HiExit() {
    int v = 0;
    if (IsPendingText(m_hi) || !ReadBoundText(m_hi, v)) return;
    if (v < m_uHi.Min) v = m_uLo.Position;
    WriteHi(v);
}

void BoundPairModel::StepLo(bool up) {
    if (IsPendingText(m_lo)) return;
    const int next = std::clamp(m_uLo.Position + (up ? 1 : -1), m_uLo.Min, std::max(m_uLo.Min, m_uLo.Max));
    if (next == m_uLo.Position && QString::number(next) == m_lo) return;
    SetULoPosition(next);
    if (up && m_uLo.Position > m_uHi.Position) SetUHiPosition(m_uLo.Position);
}

void BoundPairModel::StepHi(bool up) {
    if (IsPendingText(m_hi)) return;
    const int next = std::clamp(m_uHi.Position + (up ? 1 : -1), m_uHi.Min, std::max(m_uHi.Min, m_uHi.Max));
    if (next == m_uHi.Position && QString::number(next) == m_hi) return;
    SetUHiPosition(next);
    if (!up && m_uLo.Position > m_uHi.Position) SetULoPosition(m_uHi.Position);
}
