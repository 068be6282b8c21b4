#pragma once

#include "app/FormBases.h"
#include "combsearch/IntervalDialog.h"

#include <QPoint>
#include <optional>

class DrawTable;
class QLabel;
class QLineEdit;
class QPushButton;
class TUpDown;
struct ScaleFactors;

// "Intervalle de calcul ": the first and the last draw of the combination statistics. Accepted
// only by OK on an interval that differs from the one shown and is in order; every other way out
// rejects it. The rules of its fields are the model's.
class TChoixIntervalle : public TFormC {
    Q_OBJECT
public:
    explicit TChoixIntervalle(QWidget* parent = nullptr);

    // The "Attention" box of an inverted interval goes through the dialogs service.
    // FormShow: scaled the first time, back where it was left after; the fields take the interval.
    void Prepare(const DrawTable& table, int tirageInf, int tirageSup, const ScaleFactors& scale);

    const IntervalDialogModel& Model() const { return m_model; }
protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void OkClicked();
    void CancelClicked();
    void ShowModel();
    void FieldEdited(QLineEdit* edit, bool lower);
    void ShowInexact();

    IntervalDialogModel m_model;
    const DrawTable* m_table = nullptr;
    QLabel* m_labelTirages;
    QLabel* m_lowerLabel;
    QLabel* m_upperLabel;
    QLineEdit* m_lower;
    QLineEdit* m_upper;
    TUpDown* m_lowerUpDown;
    TUpDown* m_upperUpDown;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QLabel* m_rappel;
    QLabel* m_rappelText;
    bool m_showing = false;
    bool m_scaled = false;
    std::optional<QPoint> m_position;
};
