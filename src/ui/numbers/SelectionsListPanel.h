#pragma once

#include <QFrame>
#include <QStringList>
#include <vector>

class CombinaisonsTab;
class NumberSelectionPanel;
class QLabel;
class QListWidget;
class QPropertyAnimation;
class QPushButton;
class QToolButton;
class SelectionsTab;
class Session;
class StartupSequence;
struct Services;

// SelectionsPanel: the sliding panel at the left edge of the Combinaisons tab that keeps the
// user's selections (2 to 55 numbers each) in ListBox7, one selection line per line, with their
// ".sel" files. A click on a line shows its statistics ("Stats" down, or while a search runs) or
// loads it into the number selection.
class SelectionsListPanel : public QFrame {
    Q_OBJECT
public:
    SelectionsListPanel(Session& session, Services& services, CombinaisonsTab& combinaisons,
                        NumberSelectionPanel& numberSelection, SelectionsTab& selectionsTab);

    // The list's font takes the start-up's scaling, and that size is the one "A" returns to.
    void BindStartup(StartupSequence& seq);

    static constexpr int PanelWidth = 784;
    static constexpr int Strip = 17;
    static constexpr int Slide = 766;
    static constexpr int DesignFontPixels = 13;

    QStringList Lines() const;
    int CurrentIndex() const;
    bool IsOut() const { return m_out; }

    // "Sel" of the free choice (showTab) and its closing: "Stats" down, the line goes in or is
    // found, and its statistics show.
    void AddLine(const QString& line, bool showTab);
    // AddCombiClick: the combination shown on the Combinaisons tab, in its order.
    void AddCombination(const std::vector<int>& numbers);
    // RxSpinEdit6: line `index` becomes current and shows.
    void SelectIndex(int index);

signals:
    // The list's line count and current line (-1 for none), for RxSpinEdit6.
    void LinesChanged(int count, int current);
    // "Sel" of the free choice asks to see the Sélections tab.
    void SelectionsTabRequested();
    // A line of fewer than 11 numbers clicked in statistics mode: the current combination.
    void CombinationStatsRequested(const std::vector<int>& numbers);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The handles on the strip: the panel slides out, or back in.
    void SelectionsPanelClick();
    void AddAbsoluteClick();    // AdvGlowButton1: add the numbers of absolute priority
    void DeleteLineClick();     // AdvGlowButton7: delete the current line
    void EmptyListClick();      // AdvGlowButton3: empty the list
    void OpenListClick();       // AdvGlowButton4: open a ".sel" file
    void SaveListClick();       // AdvGlowButton5: save the list
    void LineClick();           // a line of the list clicked, or made current
    void StatsButtonClick();    // SpeedButton5 "Stats"
    void ModeClick();           // AdvGlowButton6 "Mode"
    void Place();
    void AddOrSelect(const QString& line);
    void AfterLinesChanged();
    void Message(const QString& instruction, const QString& content = {});
    void SetFontSize(int pixels);
    int Px(int design) const;

    Session& m_session;
    Services& m_services;
    CombinaisonsTab& m_combinaisons;
    NumberSelectionPanel& m_numberSelection;
    SelectionsTab& m_selectionsTab;

    QListWidget* m_list = nullptr;           // ListBox7: the selections, one line each
    QLabel* m_currentLineLabel = nullptr;    // Label216: the current line, from 1
    QLabel* m_lineCountLabel = nullptr;      // Label218: how many lines
    QLabel* m_outHandle = nullptr;           // Image19: slides the panel out
    QLabel* m_inHandle = nullptr;            // Image20: slides it back in
    QLabel* m_titleStrip = nullptr;          // Label208: the title on the strip
    QToolButton* m_statsButton = nullptr;    // SpeedButton5 "Stats"
    QPropertyAnimation* m_slide = nullptr;
    bool m_out = false;
    int m_taillePolice = DesignFontPixels;  // TaillePoliceSelections: the list's size once the start-up has scaled it
};
