#pragma once

#include <QChar>
#include <QString>

// The bound fields of one combination size in the bounds mode: the lower field Lo with its
// up-down ULo and the upper field Hi with its up-down UHi, both up-downs over the computed bounds
// Min..Max. The rules keep each field within the range (the maximum at once, the minimum when the
// field is left) and the lower bound not above the upper one. Writing a text that differs runs
// that field's change rule, as the fields do on screen; writing the same text runs nothing.
class BoundPairModel {
public:
    struct UpDown {
        int Min = 0;
        int Max = 100;
        int Position = 0;
    };

    // The state ShowCombBoundsK leaves: both ranges min..max, the fields at min and max.
    void Show(int min, int max);
    // The state of a pending size: both fields show the waiting text (TexteBorneEnAttente); the
    // up-downs keep the range and positions of the kept bounds.
    void ShowPending(int min, int max);

    // The fields and up-downs as the screen holds them, before a user action.
    void Load(const QString& lo, const QString& hi, const UpDown& uLo, const UpDown& uHi);

    const QString& Lo() const { return m_lo; }
    const QString& Hi() const { return m_hi; }
    const UpDown& ULo() const { return m_uLo; }
    const UpDown& UHi() const { return m_uHi; }
    // Both fields show the waiting text.
    bool Pending() const;
    static bool IsPendingText(const QString& text);

    // The user's text in a field (typing, a paste, a cut). A text that is not a whole number is
    // refused: the field keeps its former text and false is returned.
    bool TypeLo(const QString& text);
    bool TypeHi(const QString& text);
    // A field loses the focus.
    void LoExit();
    void HiExit();
    // One step of an up-down (its arrows or the arrow keys in its field), within its range.
    void StepLo(bool up);
    void StepHi(bool up);

private:
    void WriteLo(const QString& text);
    void WriteHi(const QString& text);
    void WriteLo(int v) { WriteLo(QString::number(v)); }
    void WriteHi(int v) { WriteHi(QString::number(v)); }
    void SetUHiPosition(int v);
    void SetULoPosition(int v);
    void LoChange();
    void HiChange();

    QString m_lo = QStringLiteral("0");
    QString m_hi = QStringLiteral("0");
    UpDown m_uLo;
    UpDown m_uHi;
};

// Whether a character typed into a bound field gets in: a digit, in the bounds mode, into a field
// that does not show the waiting text. Backspace, Delete and every other key are refused.
bool BoundKeyAccepted(QChar c, bool boundsMode, bool fieldPending);

// A field's text read as a number: a whole number of digits only, nothing else.
bool ReadBoundText(const QString& text, int& value);
