#pragma once

#include "grids/GrilleList.h"

#include <QWidget>


class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStringListModel;
class SelectionTextSource;
class Session;
class StartupSequence;
class TUpDown;
struct Services;
struct Systeme;

// The "Systèmes" tab: the catalogue of reduced systems with the guarantee of the chosen line, the
// selection grid of 70 numbers and its tools, and the system in memory with its grid list, its
// files and its import into the chosen grids of the Résultats board.
class SystemesTab : public QWidget {
    Q_OBJECT
public:
    SystemesTab(Session& session, Services& services, QWidget* parent = nullptr);
    static QString Caption() { return QStringLiteral("Systèmes"); }

    // "Sélection" reads the Sélections tab's active selection.
    void SetSources(const SelectionTextSource& selection);
    // The catalogue of size 2 and the empty system in memory.
    void BindStartup(StartupSequence& seq);

    // Handlers.
    void RadioGroup2Click();
    void ListBox4Click();
    void Button80Click();           // "&Décocher"
    void Button81Click();           // "&Aléatoire"
    void BitBtnWithColor17Click();  // "Tirage"
    void BitBtnWithColor19Click();  // "Choix Libre"
    void BitBtnWithColor27Click();  // "Sélection"
    void BitBtn5Click();            // "O&uvrir" a ".slt"
    void BitBtn6Click();            // "Sau&ver" a ".slt"
    void GenererClick();
    void BitBtn7Click();            // "&Ouvrir un système"
    void BitBtn8Click();            // "&Sauver le système"
    void Button83Click();           // "Importer vers G&rilles"
    void Button84Click();           // "Importer vers S&tatistiques"
    void ListBox5Click();
    void Edit25Change();

    // Controls, by their names.
    QGroupBox* RadioGroup2() const { return m_radioGroup2; }
    QRadioButton* TypeButton(int k) const;
    QLabel* Label63() const { return m_label63; }
    QListWidget* ListBox4() const { return m_listBox4; }
    QLabel* RxLabel24() const { return m_rxLabel24; }
    QLabel* RxLabel23() const { return m_rxLabel23; }
    QListWidget* RxCheckListBox3() const { return m_grid; }
    QLabel* Label64() const { return m_label64; }
    QPushButton* Button80() const { return m_decocher; }
    QPushButton* Button81() const { return m_aleatoire; }
    QPushButton* BitBtnWithColor17() const { return m_tirage; }
    QPushButton* BitBtnWithColor19() const { return m_choixLibre; }
    QPushButton* BitBtnWithColor27() const { return m_selection; }
    QPushButton* BitBtn5() const { return m_ouvrirSelection; }
    QPushButton* BitBtn6() const { return m_sauverSelection; }
    QPushButton* Generer() const { return m_generer; }
    QPushButton* BitBtn7() const { return m_ouvrirSysteme; }
    QPushButton* BitBtn8() const { return m_sauverSysteme; }
    QPushButton* Button83() const { return m_importer; }
    QLabel* Label67() const { return m_label67; }
    QListView* ListBox5() const { return m_listBox5; }
    QProgressBar* CGauge5() const { return m_gauge5; }
    QLineEdit* Edit25() const { return m_edit25; }
    TUpDown* UpDown23() const { return m_upDown23; }
    QLabel* Label79() const { return m_label79; }

signals:
    // "Importer vers G&rilles": the system's grids are to replace the chosen grids of the board.
    void ImportGrillesRequested(const GrilleList& grilles);
    // "Importer vers S&tatistiques": the system in memory is to join the combination statistics.
    void ImportSystemeToStatsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Keno8Show: the catalogue list takes the focus.
    void showEvent(QShowEvent* e) override;

private:
    void Build();
    void BuildCatalogue();
    void BuildSelection();
    void BuildMemoire();
    void ShowCatalogue();
    void ShowParams();
    void ShowSelection();
    void ShowSysteme();
    void ShowNoSysteme();
    void SelectLine(int row);
    void GridClicked(int index);
    void TooManyBase(int refused);
    bool Busy();
    bool AskReplace();
    void Info(const QString& instruction, const QString& content = QString());
    void Load(Systeme systeme);
    void FitImportToStatsFont();

    Session& m_session;
    Services& m_services;
    const SelectionTextSource* m_selectionSource;
    bool m_edit25Attached = true;

    QGroupBox* m_radioGroup2 = nullptr;
    QButtonGroup* m_types = nullptr;
    QLabel* m_label63 = nullptr;
    QListWidget* m_listBox4 = nullptr;
    QLabel* m_rxLabel24 = nullptr;
    QLabel* m_rxLabel23 = nullptr;
    QGroupBox* m_selectionGroup = nullptr;
    QListWidget* m_grid = nullptr;
    QLabel* m_label64 = nullptr;
    QPushButton* m_decocher = nullptr;
    QPushButton* m_aleatoire = nullptr;
    QPushButton* m_tirage = nullptr;
    QPushButton* m_choixLibre = nullptr;
    QPushButton* m_selection = nullptr;
    QPushButton* m_ouvrirSelection = nullptr;
    QPushButton* m_sauverSelection = nullptr;
    QGroupBox* m_memoireGroup = nullptr;
    QPushButton* m_generer = nullptr;
    QPushButton* m_ouvrirSysteme = nullptr;
    QPushButton* m_sauverSysteme = nullptr;
    QPushButton* m_importer = nullptr;
    QPushButton* m_importToStats = nullptr;
    QLabel* m_label67 = nullptr;
    QListView* m_listBox5 = nullptr;
    QStringListModel* m_lines = nullptr;
    QProgressBar* m_gauge5 = nullptr;
    QLineEdit* m_edit25 = nullptr;
    TUpDown* m_upDown23 = nullptr;
    QLabel* m_label79 = nullptr;
};
