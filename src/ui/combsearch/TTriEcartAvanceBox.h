#pragma once

#include "app/FormBases.h"
#include "combsearch/TriEcartAvance.h"

#include <QPoint>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TUpDown;
struct ScaleFactors;

// "Tri par Ecart Avancé": the size the gap sort applies to, the rank B, the gap threshold A and
// whether the sort is on. The rules of its fields are the model's.
class TTriEcartAvanceBox : public TFormC {
    Q_OBJECT
public:
    explicit TTriEcartAvanceBox(QWidget* parent = nullptr);

    const TriEcartAvanceModel& Model() const { return m_model; }
    // FormShow: scaled like the program's dialogs the first time, back where it was left after,
    // the values started again when the sort is off.
    void Prepare(int intervalLength, const ScaleFactors& scale);
    // "&Activer/Désactiver": the sort on or off.
    void SetActive(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void ShowModel();
    void FieldEdited(QLineEdit* edit, bool rang);

    TriEcartAvanceModel m_model;
    QLabel* m_sizeTitle;
    QLabel* m_rangTitle;
    QLabel* m_ecartTitle;
    QComboBox* m_sizeBox;
    QLineEdit* m_rang;
    QLineEdit* m_ecart;
    TUpDown* m_rangUpDown;
    TUpDown* m_ecartUpDown;
    QCheckBox* m_activeBox;
    QPushButton* m_ok;
    bool m_showing = false;
    bool m_scaled = false;
    std::optional<QPoint> m_position;  // where the user left it
};
