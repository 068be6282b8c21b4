#include "numbers/NumerosInterval.h"

#include "numbers/NumbersTexts.h"

#include <algorithm>
#include <climits>

std::optional<int> ReadSpinText(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    int64_t value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = std::min<int64_t>(value * 10 + (c.unicode() - u'0'), INT_MAX);
    }
    return static_cast<int>(value);
}

NumerosInterval::NumerosInterval(int drawCount) : m_max(std::max(drawCount, 1)) {
    m_text[Lower] = QStringLiteral("1");
    m_text[Upper] = QString::number(m_max);
    m_applied = {1, m_max};
    m_slots.fill(m_applied);
}

int NumerosInterval::Value(Bound b) const {
    const std::optional<int> v = ReadSpinText(m_text[b]);
    return v ? std::clamp(*v, Minimum(), m_max) : Minimum();
}

void NumerosInterval::SetText(Bound b, const QString& text, Effect& effect, int depth) {
    // Like a spin edit: the change procedure runs only when the text really changes.
    if (m_text[b] == text) return;
    m_text[b] = text;
    Apply(b, effect, depth + 1);
}

void NumerosInterval::Apply(Bound own, Effect& effect, int depth) {
    if (depth > 8) return;  // each rewrite makes the text canonical, so this is never reached
    const QString& text = m_text[own];
    const std::optional<int> typed = ReadSpinText(text);
    if (!typed) return;  // empty, or a text that is no number: the interval in force stays
    if (m_mode == NumbersMode::Multiplicateurs && m_multi) {
        // Let the user type a bound digit by digit without the other bound following at once.
        if (text.size() < QString::number(Minimum()).size()) return;
        if (own == Upper && *typed < Value(Lower)) return;
        if (own == Lower && *typed < Minimum()) return;
    }
    const int v = std::clamp(*typed, Minimum(), m_max);
    if (own == Upper) {
        if (Value(Lower) > v) SetText(Lower, QString::number(v), effect, depth);
    } else {
        if (Value(Upper) < v) SetText(Upper, QString::number(v), effect, depth);
    }
    SetText(own, QString::number(v), effect, depth);
    const Interval shown{Value(Lower), Value(Upper)};
    if (shown.Inf > shown.Sup) return;
    m_applied = shown;
    effect.Label = true;
    effect.Recompute = true;
}

NumerosInterval::Effect NumerosInterval::TextChanged(Bound b, const QString& text) {
    Effect effect;
    m_text[b] = text;
    Apply(b, effect, 0);
    return effect;
}

NumerosInterval::Effect NumerosInterval::EnterOnUpper() {
    Effect effect;
    Apply(Lower, effect, 0);
    return effect;
}

void NumerosInterval::EnterModeCombo() { m_slots[static_cast<size_t>(m_mode)] = m_applied; }

NumerosInterval::Effect NumerosInterval::ChangeMode(NumbersMode mode) {
    m_mode = mode;
    Effect effect;
    const Interval wanted = m_slots[static_cast<size_t>(mode)];
    if (m_applied == wanted) {
        effect.Recompute = true;
        return effect;
    }
    SetText(Upper, QString::number(wanted.Sup), effect, 0);
    SetText(Lower, QString::number(wanted.Inf), effect, 0);
    // Texts that already read so (left unapplied) change nothing by themselves.
    if (m_applied != wanted) Apply(Lower, effect, 0);
    return effect;
}

NumerosInterval::Effect NumerosInterval::InverseClicked() {
    m_slots[static_cast<size_t>(m_mode)] = m_applied;
    return ChangeMode(m_mode);
}

ClampedSpin ClampSpinText(const QString& text, int min, int max) {
    ClampedSpin out;
    const std::optional<int> typed = ReadSpinText(text);
    if (!typed) return out;
    const int v = std::clamp(*typed, min, max);
    out.Value = v;
    if (v != *typed) {
        out.Rewrite = true;
        out.Text = QString::number(v);
    }
    return out;
}

NumbersModeControls ControlsOfMode(NumbersMode mode) {
    NumbersModeControls c;
    switch (mode) {
    case NumbersMode::Numeros:
        c.InverseNumeros = true;
        c.ResetCL = true;
        break;
    case NumbersMode::Multiplicateurs:
        c.InverseMultis = true;
        c.MultiBoxes = true;
        c.NotebookPage = 1;
        break;
    case NumbersMode::Annonces:
        c.NumberSpin = true;
        c.Annonciateur = true;
        c.ResetCL = true;
        break;
    case NumbersMode::Affinites:
        c.InverseAffinites = true;
        c.NumberSpin = true;
        c.ResetCL = true;
        break;
    case NumbersMode::EcartsNums:
        c.GapControls = true;
        c.ResetCL = true;
        break;
    }
    return c;
}

QString MultiHint(bool checked) {
    return QString::fromUtf8(checked ? NumbersTexts::MultiAllDraws : NumbersTexts::MultiSince2020);
}

QString OldMultipliersHint(bool checked) {
    return QString::fromUtf8(checked ? NumbersTexts::ShowOldMultipliers : NumbersTexts::HideOldMultipliers);
}

MultiplierRowsLayout LayOutMultiplierRows(std::span<const int, 6> valuesInDisplayOrder, bool hideOld,
                                          int rememberedMultiplier) {
    MultiplierRowsLayout layout;
    int pos = 0;
    int firstVisible = -1;
    layout.SelectedRow = -1;
    for (size_t r = 0; r < 6; ++r) {
        const int v = valuesInDisplayOrder[r];
        layout.Hidden[r] = hideOld && (v == 1 || v == 4 || v == 10);
        if (layout.Hidden[r]) continue;
        layout.Pos[r] = ++pos;
        if (firstVisible < 0) firstVisible = static_cast<int>(r);
        if (v == rememberedMultiplier) layout.SelectedRow = static_cast<int>(r);
    }
    if (layout.SelectedRow < 0) layout.SelectedRow = std::max(firstVisible, 0);
    return layout;
}
