#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class QTextBrowser;
class QTextDocument;
class Session;
class SpinEdit;
class StartupSequence;
struct ReportDocument;
struct Services;

// The "Analyses" tab: the two interval edits and the report of the draws between them.
class AnalysesTab : public QWidget {
    Q_OBJECT
public:
    AnalysesTab(Session& session, Services& services, QWidget* parent = nullptr);
    static QString Caption() { return QStringLiteral("Analyses"); }

    // Binds the first report's build to the start-up.
    void BindStartup(StartupSequence& seq);
    // The first report: the edits take the table's range, then the last 30 draws.
    void ShowFirstReport();

protected:
    void showEvent(QShowEvent* e) override;

public:
    SpinEdit* RxSpinEditStats3() const { return m_inf; }
    SpinEdit* RxSpinEditStats32() const { return m_sup; }
    QTextBrowser* RichView1() const { return m_view; }

private:
    void RxSpinEditStats3Change();
    void RxSpinEditStats32Change();
    // The shared body of both change handlers; mine is the edit that changed.
    void BoundChanged(SpinEdit* mine, SpinEdit* other, bool lower);
    void BuildReport();
    void Show(const ReportDocument& doc);
    void JumpTo(const QUrl& url);
    double FontScale() const;

    Session& m_session;
    SpinEdit* m_inf = nullptr;
    SpinEdit* m_sup = nullptr;
    QTextBrowser* m_view = nullptr;
    int m_nesting = 0;
    double m_fontScale = 0;  // of the document shown  // change handlers running: the report is built when the outermost ends
};
