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

// The selections list: the sliding panel at the left edge of the Combinaisons tab that keeps the
// user's selections (2 to 55 numbers each) in its list, one selection line per line, with their
// ".sel" files. A click on a line shows its statistics ("Stats" down, or while a search runs) or
// loads it into the number selection.
class SelectionsListPanel : public QFrame {
    Q_OBJECT
public:
    SelectionsListPanel(Session& session, Services& services, CombinaisonsTab& combinaisons,
                        NumberSelectionPanel& numberSelection, SelectionsTab& selectionsTab);

    // The list's font takes the start-up's scaling, and that size is the one "A" returns to.
    void BindStartup(StartupSequence& seq);
    // The same once the window is laid out again for its frame.
    void ApplyScale();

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
    // The Sélections tab's index spin: line `index` becomes current and shows.
    void SelectIndex(int index);

signals:
    // The list's line count and current line (-1 for none), for the Sélections tab's index spin.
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
    void AddAbsoluteClick();    // add the numbers of absolute priority
    void DeleteLineClick();     // delete the current line
    void EmptyListClick();      // empty the list
    void OpenListClick();       // open a ".sel" file
    void SaveListClick();       // save the list
    void LineClick();           // a line of the list clicked, or made current
    void StatsButtonClick();    // "Stats"
    void ModeClick();           // "Mode"
    void Place();
    // Shows or hides what the panel holds beside its strip.
    void ShowContent(bool shown);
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

    QListWidget* m_list = nullptr;         // the selections, one line each
    QLabel* m_currentLineLabel = nullptr;  // the current line, from 1
    QLabel* m_lineCountLabel = nullptr;    // how many lines
    QLabel* m_outHandle = nullptr;         // slides the panel out
    QLabel* m_inHandle = nullptr;          // slides it back in
    QLabel* m_titleStrip = nullptr;        // the title on the strip
    QToolButton* m_statsButton = nullptr;  // "Stats"
    QPropertyAnimation* m_slide = nullptr;
    bool m_out = false;
    int m_taillePolice = DesignFontPixels;  // TaillePoliceSelections: the list's size once the start-up has scaled it
};
