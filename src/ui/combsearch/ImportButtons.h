#pragma once

#include <QObject>
#include <array>

class IntervalControls;
class QGroupBox;
class QPushButton;
class QRadioButton;
class ResultatsBoard;
class Session;

// The import of the grids in memory into the combination statistics, on the Résultats board:
// GroupBox12 ("Importer des grilles de :", sizes 2..10, "6" at first) and Button89. They show and
// are enabled with the board's random grids: in the free choice of grids only, and disabled while
// no grid is left.
class ImportButtons : public QObject {
    Q_OBJECT
public:
    ImportButtons(ResultatsBoard& board, const Session& session, IntervalControls& controls);

    // The grids being entered changed (added, deleted, all deleted): the buttons follow.
    void GrilleEntryChanged() { FollowBoard(); }

private:
    void FollowBoard();
    void ImportGrillesClick();

    const Session& m_session;
    IntervalControls& m_controls;
    QGroupBox* m_sizeGroup = nullptr;
    std::array<QRadioButton*, 9> m_sizeButtons{};  // sizes 2..10
    QPushButton* m_importGrillesButton = nullptr;
};
