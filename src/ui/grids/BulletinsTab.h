#pragma once

#include "grids/GrilleFileFlows.h"
#include "grids/SlipPicture.h"

#include <QImage>
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class Session;
class StartupSequence;
class TUpDown;
struct Services;

// The "Bulletins" tab: the shown grids six to a slip on pictures of a paper slip, the options of
// each slip, the apply-to-all buttons, the mark size, the printer offsets and the printing.
class BulletinsTab : public QWidget {
    Q_OBJECT
public:
    BulletinsTab(Session& session, Services& services, QWidget* parent = nullptr);
    static QString Caption() { return QStringLiteral("Bulletins"); }

    // The slip tables start at their start values.
    void BindStartup(StartupSequence& seq);
    // Tests print to a file.
    void SetPrinterChoice(SlipPrinterChoice& choice) { m_printerChoice = &choice; }

    // The grid screens changed the chosen grids: the counts, then the slip is drawn again.
    void SlipCountsChanged(const SlipCounts& counts);
    void RefreshBulletins();

    // Handlers.
    void Edit23Change();
    void RxCheckListBox2ClickCheck(QListWidgetItem* item);
    void RxCheckListBoxMidiClickCheck();
    void RxCheckListBoxSoirClickCheck();
    void JokerClickCheck(int which, QListWidgetItem* item);  // 1: RxCheckListBox4, 2: RxCheckListBox5
    void MultiplicateurClickCheck(int k);
    void ImageClick();
    void Button72Click();
    void Button74Click();
    void Button79Click();
    void Button88Click();
    void Button90Click();
    void MarkSizeMouseDown(int size);
    void DecalageChange();
    void ButtonSauverParamsClick();
    void ImprimerClick();

    // Controls, by their names.
    QLabel* Image(int k) const { return m_images[std::size_t(k)]; }
    // The picture of position k as drawn, at its own size (351 x 693).
    const QImage& SlipImage(int k) const { return m_slipImages[std::size_t(k)]; }
    QCheckBox* Multiplicateur(int k) const { return m_multi[std::size_t(k)]; }
    QLineEdit* Edit23() const { return m_edit23; }
    TUpDown* UpDown21() const { return m_upDown21; }
    QListWidget* RxCheckListBox2() const { return m_jours; }
    QListWidget* RxCheckListBoxMidi() const { return m_midi; }
    QListWidget* RxCheckListBoxSoir() const { return m_soir; }
    QListWidget* RxCheckListBox4() const { return m_joker[0]; }
    QListWidget* RxCheckListBox5() const { return m_joker[1]; }
    QComboBox* ComboBox4() const { return m_comboBox4; }
    QComboBox* ComboBox5() const { return m_comboBox5; }
    QPushButton* Button72() const { return m_button72; }
    QPushButton* Button74() const { return m_button74; }
    QPushButton* Button79() const { return m_button79; }
    QPushButton* Button88() const { return m_button88; }
    QPushButton* Button90() const { return m_button90; }
    QRadioButton* MarkSizeButton(int size) const { return m_sizes[std::size_t(size - 1)]; }
    QDoubleSpinBox* RxSpinEditDecalageHaut() const { return m_decalageHaut; }
    QDoubleSpinBox* RxSpinEditDecalageGauche() const { return m_decalageGauche; }
    QPushButton* ButtonSauverParams() const { return m_sauverParams; }
    QPushButton* ButtonImprimer() const { return m_imprimer; }

signals:
    // "Impression en cours...", "Impression terminée", or empty when the printing failed.
    void PrintStatus(const QString& text);
    // A stake set on a slip changed the chosen grids: they are to be saved again.
    void GrillesChoixChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;

private:
    void Build();
    void BuildOptions();
    void BuildTools();
    int Slip() const;
    GrilleList& Shown();
    void ShowOptions(int slip);
    void ShowJoker(QListWidget* list, int value);
    void TakeSettings();
    void ClearCurrent(QListWidget* list);
    void Info(const QString& instruction, const QString& content);
    template <class Change>
    void ChangeStakes(Change&& change);

    Session& m_session;
    Services& m_services;
    DialogSlipPrinterChoice m_dialogChoice;
    SlipPrinterChoice* m_printerChoice = &m_dialogChoice;
    bool m_guard = false;  // the handlers ignore the changes that the redraw makes

    std::array<QLabel*, 6> m_images{};
    std::array<QImage, 6> m_slipImages{};
    std::array<QCheckBox*, 6> m_multi{};
    QLineEdit* m_edit23 = nullptr;
    TUpDown* m_upDown21 = nullptr;
    QListWidget* m_jours = nullptr;
    QListWidget* m_midi = nullptr;
    QListWidget* m_soir = nullptr;
    std::array<QListWidget*, 2> m_joker{};
    QComboBox* m_comboBox4 = nullptr;
    QComboBox* m_comboBox5 = nullptr;
    QPushButton* m_button72 = nullptr;
    QPushButton* m_button74 = nullptr;
    QPushButton* m_button79 = nullptr;
    QPushButton* m_button88 = nullptr;
    QPushButton* m_button90 = nullptr;
    std::array<QRadioButton*, 4> m_sizes{};
    QDoubleSpinBox* m_decalageHaut = nullptr;
    QDoubleSpinBox* m_decalageGauche = nullptr;
    QPushButton* m_sauverParams = nullptr;
    QPushButton* m_imprimer = nullptr;
};
