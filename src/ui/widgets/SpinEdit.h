#pragma once

#include <QLineEdit>

class QToolButton;

// A whole-number edit with up and down arrows, for values from 0 up. Unlike QSpinBox it never
// refuses a number the user types: the change signal follows every text change (typing, paste,
// SetValue, setText), so the owner decides what a partial entry means. Only digits get in; a text
// past the maximum is rewritten as the maximum at once; an empty or unreadable text reads as the
// minimum. The length limit is QLineEdit's maxLength.
class SpinEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    int Minimum() const { return m_min; }
    int Maximum() const { return m_max; }
    void SetRange(int min, int max);
    // The text read as a number in Minimum()..Maximum(); Minimum() when empty or unreadable.
    int Value() const;
    // Writes the value, brought into the range; Changed follows when the text changes.
    void SetValue(int value);

    // Refuses Delete, Backspace, "+" and "-": the edit turns read-only on such a key and editable
    // again on any other key, so a value is replaced by typing over it, never erased.
    void SetKeyGuard(bool on) { m_keyGuard = on; }
    bool KeyGuard() const { return m_keyGuard; }
    // A click selects the whole text, ready to be typed over.
    void SetSelectAllOnClick(bool on) { m_selectAllOnClick = on; }

    // As wide as its longest number (its length limit in digits) and its arrows, in its own font.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

signals:
    void Changed();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void OnTextChanged(const QString& text);
    void Step(int delta);

    int m_min = 0;
    int m_max = 100;
    bool m_keyGuard = false;
    bool m_selectAllOnClick = false;
    QToolButton* m_up;
    QToolButton* m_down;
};
