#pragma once

#include <QString>

class DrawTable;

// The two fields of the interval dialog (TChoixIntervalle): the lower and the upper draw, each
// a text whose value is the text read as a whole number, or the minimum 1 when it is empty or
// not a number. Changing one field holds it within 1..maximum and moves the other one so that
// the lower draw is never above the upper one. Writing a text that differs runs that field's
// rule, as on screen; writing the same text runs nothing.
class IntervalDialogModel {
public:
    static constexpr int Minimum = 1;

    // At every show: the maximum is the number of draws, the OK state is cleared, the upper field
    // then the lower one take the current interval.
    void Show(int tirageInf, int tirageSup, int maximum);

    const QString& LoText() const { return m_lo; }
    const QString& HiText() const { return m_hi; }
    int LoValue() const { return Value(m_lo); }
    int HiValue() const { return Value(m_hi); }
    int Maximum() const { return m_max; }

    // The user's text in a field (typing over the selection, a cut, a paste, a step).
    void SetLoText(const QString& text);
    void SetHiText(const QString& text);

    enum class OkOutcome {
        Unchanged,   // the interval shown: the dialog closes, nothing is applied
        Apply,       // the dialog closes and the new interval (Inf, Sup) is applied
        Inverted,    // the upper draw is below the lower one: "Attention", the dialog stays open
    };
    OkOutcome PressOk();
    // "Annuler", Escape: the dialog closes, nothing is applied.
    void PressCancel() { m_okPressed = false; }
    // The close box: false (with "Attention") while OK was pressed on an inverted interval.
    bool MayClose() const;
    int Inf() const { return LoValue(); }
    int Sup() const { return HiValue(); }

private:
    int Value(const QString& text) const;
    void WriteLo(const QString& text);
    void WriteHi(const QString& text);
    void LoChange();
    void HiChange();

    QString m_lo = QStringLiteral("1");
    QString m_hi = QStringLiteral("1");
    int m_max = 1;
    int m_infAtShow = 1;
    int m_supAtShow = 1;
    bool m_okPressed = false;
};

// The title of the dialog for draws lo..hi: how many draws, and between which dates.
QString IntervalDialogTitle(const DrawTable& table, int lo, int hi);

// The caption of the Combinaisons tab (LabelTirages) for the interval tirageInf..tirageSup.
QString IntervalChangeCaption(const DrawTable& table, int tirageInf, int tirageSup);
