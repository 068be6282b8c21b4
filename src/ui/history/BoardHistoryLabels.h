#pragma once

#include "draws/BoardSources.h"
#include "draws/BoardState.h"
#include "history/BoardHistory.h"

#include <QObject>
#include <QRect>
#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ResultatsBoard;
class Session;
class ShadowLabel;
class TUpDown;
struct Services;

// The "Histo" area of the Résultats board: the position of the draw shown in the history's
// listing, "Infos His&to" with the five labels of the studied item's gaps at that draw, whose
// clicks move the board, and "&Histo", which shows the board's draw in the Historiques tab.
// It answers the board's "His" with the item of the history study.
class BoardHistoryLabels : public QObject, public HistorySelectionSource {
    Q_OBJECT
public:
    BoardHistoryLabels(ResultatsBoard& board, Session& session, Services& services);

    // HistorySelectionSource: the item of the last study.
    std::optional<HistorySelection> CurrentHistorySelection() const override;

    // The draw view showed row (-1: none): the position, then the labels.
    void DrawShown(int row);
    // The listing in force changed: the position field's maximum and position become its size.
    void ListingChanged();
    // "Tirage" of the Historiques tab: "Infos His&to" is ticked (as a click would) before the jump.
    void CheckInfosH();
    // The board was laid out again from its design: the group stands at its normal places at the
    // new factors, and moves again beside the new draw status's place while the gains
    // consultation lasts.
    void ApplyScale();

signals:
    // "&Histo": the board's draw (from 1) to put in relief in the Historiques tab.
    void HistoRequested(int draw);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void SyncHistoryPosition(int row);
    void ShowGapHistoryLabels(int row);
    // The Résultats tab is shown.
    void ResultatsShown();
    // "Infos His&to" clicked.
    void InfosHistoClicked();
    // The position typed in the position field.
    void PositionEdited();
    void HideLabels();
    void BoardModeChanged(BoardMode mode);
    void MoveGroupForGains();
    void PutGroupBack();
    void LabelReleased(BoardHistoryLabel label, Qt::MouseButton button);
    int ShownRow() const;
    ShadowLabel* Label(BoardHistoryLabel label) const { return m_labels[static_cast<size_t>(label)]; }

    ResultatsBoard& m_board;
    Session& m_session;
    Services& m_services;
    QLabel* m_labelHisto = nullptr;
    QLineEdit* m_editHisto = nullptr;
    TUpDown* m_upDown = nullptr;
    QCheckBox* m_infos = nullptr;
    QPushButton* m_tversH = nullptr;
    std::array<ShadowLabel*, BoardHistoryLabelCount> m_labels{};
    std::vector<QRect> m_normalPlaces;  // the group's places outside the gains consultation
};
