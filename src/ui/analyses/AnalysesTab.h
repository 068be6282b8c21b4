#pragma once

#include "analyses/ReportStyles.h"
#include "widgets/MainWindowTab.h"

#include <QWidget>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTextBrowser;
class QTextDocument;
class Session;
class SpinEdit;
class StartupSequence;
struct ReportDocument;
struct Services;

// The "Analyses" tab: the two interval edits and the report of the draws between them.
class AnalysesTab : public QWidget, public MainWindowTab {
    Q_OBJECT
public:
    AnalysesTab(Session& session, Services& services, QWidget* parent = nullptr);
    ~AnalysesTab() override;
    static QString Caption() { return QStringLiteral("Analyses"); }

    // Binds the first report's build to the start-up.
    void BindStartup(StartupSequence& seq) override;
    // The first report: the edits take the table's range, then the last 30 draws.
    void ShowFirstReport();

    // The look the report shows.
    ReportLook AppliedLook() const { return m_look; }
    // "C&oller" of the window's edit menu, as the last copy left it.
    bool CollerEnabled() const { return m_collerEnabled; }
    // The styles; the theme in force chooses one.
    void ApplyAnalysisStyle1() { ApplyLook(ReportLook::Style1); }
    void ApplyAnalysisStyle2() { ApplyLook(ReportLook::Style2); }
    void ApplyTheme(const Themes::ControlStyles& styles) override;
    void ApplyScale() override { ApplyTextWidth(); }
    // Prints the report shown, its progress in the status texts; a printer that fails is told in a
    // box and empties the status. True when printed and known at once; a document handed to a
    // print queue is told once the queue answered.
    bool PrintReport(QPrinter& printer);

signals:
    // The first panel of the status bar.
    void StatusText(const QString& text);
    void CollerEnabledChanged(bool enabled);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The background switch and the view's menu.
    void BackgroundToggled();
    // The right click at a point of the view: the clicked word and the menu, over a text only.
    bool ViewRightClicked(const QPoint& viewportPos);
    void CopyClicked();
    void SelectAllClicked();
    // "&HTML", "&TEXTE", "&IMPRIMER".
    void SaveHtmlClicked();
    void SaveTextClicked();
    void PrintClicked();
    void LowerDrawChanged();
    void UpperDrawChanged();
    // The shared body of both change handlers; mine is the edit that changed.
    void BoundChanged(SpinEdit* mine, SpinEdit* other, bool lower);
    void BuildReport();
    void Show(const ReportDocument& doc);
    void JumpTo(const QUrl& url);
    void Hovered(const QUrl& url);
    void ShowHoveredLink(const QUrl& url);
    void ApplyTextWidth();
    QString SelectedText() const;
    void ApplyLook(ReportLook look);
    void ApplyBackground();
    void Render(const ReportDocument& doc);
    double FontScale() const;

    Session& m_session;
    Services& m_services;
    ReportLook m_look = ReportLook::Style1;
    QRadioButton* m_style1Button = nullptr;
    QRadioButton* m_style2Button = nullptr;
    QCheckBox* m_backgroundCheck = nullptr;
    QPushButton* m_htmlButton = nullptr;
    QPushButton* m_textButton = nullptr;
    QPushButton* m_printButton = nullptr;
    QMenu* m_viewMenu = nullptr;
    QAction* m_clickedWordAction = nullptr;
    bool m_collerEnabled = false;
    std::unique_ptr<QPrinter> m_printer;
    SpinEdit* m_lowerDrawEdit = nullptr;
    SpinEdit* m_upperDrawEdit = nullptr;
    QTextBrowser* m_reportView = nullptr;
    int m_nesting = 0;       // change handlers running: the report is built when the outermost ends
    double m_fontScale = 0;  // of the document shown
};
