#pragma once

#include "history/HistoryCellStyle.h"
#include "history/HistoryRequest.h"
#include "history/HistoryRun.h"
#include "history/HistoryViews.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class HistoryCellDelegate;
class HistoryTableModel;
class HistoryTableProxy;
class Session;
class SpinEdit;
struct Services;

// The "Historiques" tab: the draw-by-draw history of the item of the last study.
class HistoriquesTab : public QWidget {
    Q_OBJECT
public:
    HistoriquesTab(Session& session, Services& services, QWidget* parent = nullptr);
    ~HistoriquesTab() override;
    static QString Caption() { return QStringLiteral("Historiques"); }

    // The study of a request of the Numéros tab (a user's study or the start-up example).
    void StudyRequested(const HistoryStudyRequest& request);

    // "Tirage": the draw in relief shown on the Résultats board, with the studied number.
    void BitBtnWithColor40Click();
    // "Valider le tirage à mettre en relief": the draw of RxSpinEditTFocus put in front.
    void BitBtnWithColor37Click();
    // The "Tout" listing on draw `draw` (the current row's draw for 0).
    void ListHistoryAll(int draw);
    // The "Sortis" and "Brisés" listings of the gap listed; keep: the current draw stays current
    // when the listing shows it.
    void MajHistorique(bool keep);
    void MajHistoriqueBrises(bool keep);
    // The row lists and the listing captions of the gap EcartHisto.
    void FilterHistoriqueByEcart();
    // Lists the gap of RxSpinEditEcartHisto in the "Sortis" view.
    void ListEcartHistorique(bool keep);
    // RxSpinEditEcartHisto takes the item's gap on the draw row.
    void SetEcartHistoFromDraw(int row);
    // "&Histo" of the Résultats board: the draw (from 1) put in relief in the table.
    void ShowBoardDraw(int draw);
    // Double clicks of the header figures.
    void Label41DblClick();
    void Label43DblClick();
    void Label49DblClick();

    // The draw (from 1) of the current row; 0 for none.
    int CurrentDraw() const;
    // The draw of the table row shown at `row` (from 0).
    int DrawAtRow(int row) const;
    HistoryListing Listing() const;

    // Controls, by their names.
    QTableView* AdvStringGrid3() const { return m_table; }
    QLabel* RxLabel20() const { return m_title; }
    QLabel* Label51() const { return m_heading; }
    QLabel* RichEdit2() const { return m_description; }
    QRadioButton* RadioButton3() const { return m_sortis; }
    QRadioButton* RadioButton4() const { return m_tout; }
    QRadioButton* RadioButton5() const { return m_brises; }
    QCheckBox* CheckBox8() const { return m_ep; }
    QCheckBox* CheckBoxSP() const { return m_sp; }
    QCheckBox* CheckBoxBP() const { return m_bp; }
    QCheckBox* CheckBoxNS() const { return m_ns; }
    QGroupBox* GroupBox4() const { return m_group; }
    QLabel* Label40() const { return m_captions[0]; }
    QLabel* Label42() const { return m_captions[1]; }
    QLabel* Label44() const { return m_captions[2]; }
    QLabel* Label46() const { return m_captions[3]; }
    QLabel* Label48() const { return m_captions[4]; }
    QLabel* Label41() const { return m_figures[0]; }
    QLabel* Label43() const { return m_figures[1]; }
    QLabel* Label45() const { return m_figures[2]; }
    QLabel* Label47() const { return m_figures[3]; }
    QLabel* Label49() const { return m_figures[4]; }
    SpinEdit* RxSpinEditTFocus() const { return m_tfocus; }
    SpinEdit* RxSpinEditEcartHisto() const { return m_ecartHisto; }
    QPushButton* BitBtnWithColor36() const { return m_lister; }
    QPushButton* BitBtnWithColor37() const { return m_valider; }
    QPushButton* BitBtnWithColor40() const { return m_tirage; }

signals:
    // The end of a study: what the Étude Écarts tab shows and studies.
    void GapStudyReady(const GapStudyHandOver& handOver);
    // "Tirage": draw (from 1) to show on the board with `number` alone in the free choice (none
    // for 0).
    void TirageRequested(int draw, int number);
    // The listing in force changed (a view, a study): the board's position field follows it.
    void ListingChanged();
    // The status bar's first panel: "En traitement..." while a study runs, cleared at its end.
    void StatusText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ApplyListing();
    void ShowView(HistoryListing view, bool keep);
    void ApplyHeader(const HistoryHeader& header);
    void ApplyCaptions(const HistoryListingCaptions& captions);
    void ShowViewButton(HistoryListing view);
    void SwitchOffRP();
    void RPChanged();
    void EnterBrises();
    void EcartHistoChanged();
    void ApplyColumns();
    void OptionsChanged();
    void HeaderClicked(int column);
    void SelectDraw(int draw);
    void EnterScroll();
    void TableKey(int key, Qt::KeyboardModifiers modifiers);
    void TFocusChanged();
    void ShowHint(const QPoint& viewportPos, const QPoint& globalPos);
    void ShowHeaderHint(const QPoint& pos, const QPoint& globalPos);
    void MouseMoved(const QPoint& viewportPos);
    int ShownPosition(int column) const;

    Session& m_session;
    Services& m_services;
    HistoryViewOptions m_options;
    HistoryBorderWidths m_borders;
    HistoryTableModel* m_model = nullptr;
    HistoryTableProxy* m_proxy = nullptr;
    HistoryCellDelegate* m_delegate = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_heading = nullptr;
    QLabel* m_description = nullptr;
    QRadioButton* m_sortis = nullptr;
    QRadioButton* m_tout = nullptr;
    QRadioButton* m_brises = nullptr;
    QCheckBox* m_ep = nullptr;
    QCheckBox* m_sp = nullptr;
    QCheckBox* m_bp = nullptr;
    QCheckBox* m_ns = nullptr;
    QLabel* m_figures[5] = {};
    QLabel* m_captions[5] = {};
    QGroupBox* m_group = nullptr;
    SpinEdit* m_ecartHisto = nullptr;
    QPushButton* m_lister = nullptr;
    SpinEdit* m_tfocus = nullptr;
    QPushButton* m_valider = nullptr;
    QPushButton* m_tirage = nullptr;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
};
