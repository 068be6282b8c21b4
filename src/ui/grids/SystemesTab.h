#pragma once

#include "grids/GrilleList.h"
#include "widgets/MainWindowTab.h"

#include <QWidget>


class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class CheckList;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStringListModel;
class SelectionTextSource;
class Session;
class StartupSequence;
class TUpDown;
struct Services;
struct Systeme;

// The "Systèmes" tab: the catalogue of reduced systems with the guarantee of the chosen line, the
// selection grid of 70 numbers and its tools, and the system in memory with its grid list, its
// files and its imports into the chosen grids of the Résultats board and into the combination
// statistics.
class SystemesTab : public QWidget, public MainWindowTab {
    Q_OBJECT
public:
    SystemesTab(Session& session, Services& services, QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;
    static QString Caption() { return QStringLiteral("Systèmes"); }

    // "Sélection" reads the Sélections tab's active selection.
    void SetSources(const SelectionTextSource& selection);
    // The catalogue of size 2 and the empty system in memory.
    void BindStartup(StartupSequence& seq) override;

signals:
    // "Importer vers G&rilles": the system's grids are to replace the chosen grids of the board.
    void ImportGrillesRequested(const GrilleList& grilles);
    // "Importer vers S&tatistiques": the system in memory is to join the combination statistics.
    void ImportSystemeToStatsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The catalogue list takes the focus whenever the tab is shown.
    void showEvent(QShowEvent* e) override;

private:
    // The catalogue: the grid size chosen ("Type de combinaisons") and its line.
    void CatalogueSizeChosen();
    void CatalogueLineChosen();
    // The tools of the selection grid.
    void ClearSelectionClick();        // "&Décocher"
    void RandomSelectionClick();       // "&Aléatoire"
    void DrawSelectionClick();         // "Tirage": the draw shown on the board
    void FreeChoiceSelectionClick();   // "Choix Libre": the numbers pressed on the board
    void ActiveSelectionClick();       // "Sélection": the Sélections tab's active selection
    void OpenSelectionClick();         // "O&uvrir" a ".slt"
    void SaveSelectionClick();         // "Sau&ver" a ".slt"
    // The system in memory.
    void GenerateClick();
    void OpenSystemeClick();           // "&Ouvrir un système"
    void SaveSystemeClick();           // "&Sauver le système"
    void ImportToGrillesClick();       // "Importer vers G&rilles"
    void ImportToStatsClick();         // "Importer vers S&tatistiques"
    // Which grid of the system is shown: a line of the grid list, or its number typed.
    void SystemeGridChosen();
    void ShownGridEdited();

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
    void FitImportToStatsCaption();

    Session& m_session;
    Services& m_services;
    const SelectionTextSource* m_selectionSource;
    // Off while the tab itself writes the shown grid's number.
    bool m_shownGridEditWired = true;

    // The catalogue.
    QGroupBox* m_catalogueSizeGroup = nullptr;       // one button per grid size
    QButtonGroup* m_catalogueSizeButtons = nullptr;  // its buttons, by grid size
    QLabel* m_catalogueCountLabel = nullptr;
    QListWidget* m_catalogueList = nullptr;
    QLabel* m_chosenSystemeLabel = nullptr;
    QLabel* m_guaranteeLabel = nullptr;
    // The selection grid and its tools.
    QGroupBox* m_selectionGroup = nullptr;
    CheckList* m_selectionGrid = nullptr;  // numbers 1..70
    QLabel* m_selectionCountersLabel = nullptr;
    QPushButton* m_clearSelectionButton = nullptr;
    QPushButton* m_randomSelectionButton = nullptr;
    QPushButton* m_drawSelectionButton = nullptr;
    QPushButton* m_freeChoiceSelectionButton = nullptr;
    QPushButton* m_activeSelectionButton = nullptr;
    QPushButton* m_openSelectionButton = nullptr;
    QPushButton* m_saveSelectionButton = nullptr;
    // The system in memory.
    QGroupBox* m_memoryGroup = nullptr;
    QPushButton* m_generateButton = nullptr;
    QPushButton* m_openSystemeButton = nullptr;
    QPushButton* m_saveSystemeButton = nullptr;
    QPushButton* m_importToGrillesButton = nullptr;
    QPushButton* m_importToStatsButton = nullptr;
    QLabel* m_systemeSummaryLabel = nullptr;
    QListView* m_systemeGridList = nullptr;  // one line per grid
    QStringListModel* m_systemeLines = nullptr;
    QProgressBar* m_finalisationGauge = nullptr;
    QLineEdit* m_shownGridEdit = nullptr;  // the number of the grid shown
    TUpDown* m_shownGridArrows = nullptr;
    QLabel* m_shownGridLabel = nullptr;  // the numbers of the grid shown
};
