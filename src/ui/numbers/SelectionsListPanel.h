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

    static constexpr int PanelWidth = 784;
    static constexpr int Strip = 17;
    static constexpr int Slide = 766;

    QStringList Lines() const;
    int CurrentIndex() const;
    bool IsOut() const { return m_out; }

    // "Sel" of the free choice (showTab) and its closing: the line goes in or is found, and shows.
    void AddLine(const QString& line, bool showTab);
    // AddCombiClick: the combination shown on the Combinaisons tab, in its order.
    void AddCombination(const std::vector<int>& numbers);
    // RxSpinEdit6: line `index` becomes current and shows.
    void SelectIndex(int index);

    void SelectionsPanelClick();
    void AdvGlowButton1Click();  // add the numbers of absolute priority
    void AdvGlowButton7Click();  // delete the current line
    void AdvGlowButton3Click();  // empty the list
    void AdvGlowButton4Click();  // open a ".sel" file
    void AdvGlowButton5Click();  // save the list
    void ListBox7Click();
    void SpeedButton5Click();
    void AdvGlowButton6Click();  // "Mode"

    QListWidget* List() const { return m_listBox7; }
    QToolButton* StatsButton() const { return m_speedButton5; }

signals:
    // The list's line count and current line (-1 for none), for RxSpinEdit6.
    void LinesChanged(int count, int current);
    // "Sel" of the free choice asks to see the Sélections tab.
    void SelectionsTabRequested();
    // A line of fewer than 11 numbers clicked in statistics mode: the current combination.
    void CombinationStatsRequested(const std::vector<int>& numbers);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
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

    QListWidget* m_listBox7 = nullptr;
    QLabel* m_label216 = nullptr;
    QLabel* m_label218 = nullptr;
    QLabel* m_image19 = nullptr;
    QLabel* m_image20 = nullptr;
    QLabel* m_label208 = nullptr;
    QToolButton* m_speedButton5 = nullptr;
    QPropertyAnimation* m_slide = nullptr;
    bool m_out = false;
    int m_taillePolice = 13;  // TaillePoliceSelections: the list's size once the start-up has scaled it
    bool m_taillePoliceLue = false;
};
