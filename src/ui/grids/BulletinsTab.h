#pragma once

#include "grids/GrilleFileFlows.h"
#include "grids/SlipPicture.h"
#include "widgets/MainWindowTab.h"

#include <QImage>
#include <QWidget>
#include <array>

class CheckList;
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
class BulletinsTab : public QWidget, public MainWindowTab {
    Q_OBJECT
public:
    BulletinsTab(Session& session, Services& services, QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;
    static QString Caption() { return QStringLiteral("Bulletins"); }

    // The slip tables start at their start values.
    void BindStartup(StartupSequence& seq) override;
    // Tests print to a file.
    void SetPrinterChoice(SlipPrinterChoice& choice) { m_printerChoice = &choice; }

    // The grid screens changed the chosen grids: the counts, then the slip is drawn again.
    void SlipCountsChanged(const SlipCounts& counts);

    // The picture of position k as drawn, at its own size (351 x 693).
    const QImage& SlipImage(int k) const { return m_slipImages[std::size_t(k)]; }

signals:
    // A stake set on a slip changed the chosen grids: they are to be saved again.
    void GrillesChoixChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;

private:
    // Handlers.
    void SlipNumberChanged();
    void JoursClickCheck(QListWidgetItem* item);
    void MidiClickCheck();
    void SoirClickCheck();
    void JokerClickCheck(int which, QListWidgetItem* item);  // 1: first JOKER+, 2: second
    void MultiplicateurClickCheck(int k);
    void ImageClick();
    void ApplyJoursToAllClick();
    void ApplyStakeToAllClick();
    void CopyJokersClick();
    void CopyMultiplicateursClick();
    void CopyTiragesClick();
    void MarkSizeMouseDown(int size);
    void DecalageChange();
    void ButtonSauverParamsClick();
    void ImprimerClick();

    void RefreshBulletins();
    void Build();
    void BuildOptions();
    void BuildTools();
    int Slip() const;
    GrilleList& Shown();
    void ShowOptions(int slip);
    void ShowJoker(QListWidget* list, int value);
    void TakeSettings();
    void Info(const QString& instruction, const QString& content);
    template <class Change>
    void ChangeStakes(Change&& change);

    Session& m_session;
    Services& m_services;
    DialogSlipPrinterChoice m_dialogChoice;
    SlipPrinterChoice* m_printerChoice = &m_dialogChoice;
    bool m_guard = false;  // the handlers ignore the changes that the redraw makes

    // The six grids of the slip shown.
    std::array<QLabel*, 6> m_images{};
    std::array<QImage, 6> m_slipImages{};
    // Their "Multiplicateur" boxes.
    std::array<QCheckBox*, 6> m_multiplicateurBoxes{};
    QLineEdit* m_slipNumberEdit = nullptr;  // the slip shown, 1..count
    TUpDown* m_slipNumberUpDown = nullptr;
    CheckList* m_jours = nullptr;  // days of the slip
    CheckList* m_midi = nullptr;
    CheckList* m_soir = nullptr;
    std::array<CheckList*, 2> m_joker{};
    QComboBox* m_allJoursCombo = nullptr;                // "Tous les abonnements"
    QComboBox* m_allStakesCombo = nullptr;               // "Toutes les mises"
    QPushButton* m_applyJoursButton = nullptr;           // "Appliquer" the days to every slip
    QPushButton* m_applyStakeButton = nullptr;           // "Appliquer" the stake to every grid
    QPushButton* m_copyJokersButton = nullptr;           // "J+"
    QPushButton* m_copyMultiplicateursButton = nullptr;  // "M"
    QPushButton* m_copyTiragesButton = nullptr;          // "T"
    std::array<QRadioButton*, 4> m_markSizeButtons{};
    QDoubleSpinBox* m_decalageHaut = nullptr;
    QDoubleSpinBox* m_decalageGauche = nullptr;
    QPushButton* m_sauverParams = nullptr;
    QPushButton* m_imprimer = nullptr;
};
