#pragma once

#include "widgets/MainWindowTab.h"

#include <QModelIndex>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class GapCellDelegate;
class GapPrintSetup;
class GapTableModel;
class GapTableProxy;
class Session;
struct GapNavAction;
struct GapStudyHandOver;
struct Services;

// The figures of the Historiques header that a save writes above the table: the caption and the
// figure of each, in turn.
class GapFigureSource {
public:
    virtual ~GapFigureSource() = default;
    virtual std::array<QString, 10> Figures() const = 0;
};

// The "Étude Écarts" tab of the main window: the gap table of the item of the last history study.
class EtudeEcartsTab : public QWidget, public MainWindowTab {
    Q_OBJECT
public:
    EtudeEcartsTab(Session& session, Services& services, QWidget* parent = nullptr);
    ~EtudeEcartsTab() override;
    static QString Caption() { return QStringLiteral("Étude Écarts"); }

    // The end of a history study: the table of its item, its title and note.
    void FillGapStudyTable(const GapStudyHandOver& handOver);

    // "S" or "G" for "%E" and "%B" (the choice of the ratio box).
    void RatioModeChanged();
    // The row of gap g shown one row below the top of the table of all gaps, and selected.
    void Zoom(int g);

    // The gap of the table row shown at `row` (from 0); -1 for none.
    int GapAtRow(int row) const;
    // The gap of the current row; -1 for none.
    int CurrentGap() const;
    bool DescriptifShown() const { return m_descriptif; }

    // Where the save's figures come from (the study's own figures until set), and the printer
    // set-up (the dialog until set).
    void SetFigureSource(const GapFigureSource& source) { m_figureSource = &source; }
    void SetPrintSetup(GapPrintSetup& setup) { m_printSetup = &setup; }

signals:
    // The mean gap of the study as the Historiques tab shows it; empty without an output.
    void MeanGapChanged(const QString& meanGap);
    // A double-click that leads to the Historiques tab.
    void HistoriqueRequested(const GapNavAction& action);
    // "Impression en cours...", then "Impression terminée", or empty when the printing failed.
    void PrintStatus(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    // "Relatifs/Absolus": the trio that the check box chooses shows, unless "Descriptif" is on.
    void RelatifsAbsolusToggled();
    // The views: every gap, special and broken gaps, special gaps, broken gaps; each shows its
    // rows in ascending gaps in the plain view, the first row current.
    void ShowAllGaps();
    void ShowSpecialAndBrokenGaps();
    void ShowSpecialGaps();
    void ShowBrokenGaps();
    // "Descriptif": only "Ecarts" and "Descriptif", or the plain view again.
    void ToggleDescriptif();
    // Save and print of the rows on screen.
    void SaveStudy();
    void PrintStudy();
    // A double-click on the cell at (row, column) of the view.
    void CellDoubleClicked(int row, int column);
    void ApplyScale() override;
    void ApplyColumns();
    void FitColumns();
    void ApplyRowView(int view);
    void WriteViewHints();
    void HeaderClicked(int column);
    void SelectRow(int row);
    void EnterScroll();
    void ShowBalloon(const QPoint& viewportPos, const QPoint& globalPos);
    void CellMouseMove(const QPoint& viewportPos, const QPoint& globalPos);
    bool TextCut(const QModelIndex& index) const;
    void HeaderMouseMove(const QPoint& pos, const QPoint& globalPos);
    void ShowHint(const QString& hint, const QPoint& globalPos, QWidget* over);

    Session& m_session;
    Services& m_services;
    std::unique_ptr<GapFigureSource> m_ownFigures;
    const GapFigureSource* m_figureSource = nullptr;
    std::unique_ptr<GapPrintSetup> m_dialogPrintSetup;
    GapPrintSetup* m_printSetup = nullptr;
    GapTableModel* m_model = nullptr;
    GapTableProxy* m_proxy = nullptr;
    GapCellDelegate* m_delegate = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_note = nullptr;
    QCheckBox* m_relatifs = nullptr;
    QComboBox* m_ratio = nullptr;
    QPushButton* m_tous = nullptr;
    QPushButton* m_speciauxBrises = nullptr;
    QPushButton* m_speciaux = nullptr;
    QPushButton* m_brises = nullptr;
    QPushButton* m_descriptifButton = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_print = nullptr;
    bool m_descriptif = false;  // the "Descriptif" view: only "Ecarts" and "Descriptif" show
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
