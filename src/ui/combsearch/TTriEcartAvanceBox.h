#pragma once

#include "app/FormBases.h"
#include "combsearch/TriEcartAvance.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TUpDown;

// "Tri par Ecart Avancé": the size the gap sort applies to, the rank B, the gap threshold A and
// whether the sort is on. The rules of its fields are the model's.
class TTriEcartAvanceBox : public TFormC {
    Q_OBJECT
public:
    explicit TTriEcartAvanceBox(QWidget* parent = nullptr);

    const TriEcartAvanceModel& Model() const { return m_model; }
    // FormShow: the values start again when the sort is off.
    void Prepare(int intervalLength);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void ShowModel();
    void FieldEdited(QLineEdit* edit, bool rang);

    TriEcartAvanceModel m_model;
    QComboBox* m_comboBox3;
    QLineEdit* m_rang;
    QLineEdit* m_ecart;
    TUpDown* m_rangUpDown;
    TUpDown* m_ecartUpDown;
    QCheckBox* m_checkBoxTri;
    bool m_showing = false;
};
