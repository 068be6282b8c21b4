#pragma once

#include "analyses/ReportStyles.h"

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
class AnalysesTab : public QWidget {
    Q_OBJECT
public:
    AnalysesTab(Session& session, Services& services, QWidget* parent = nullptr);
    ~AnalysesTab() override;
    static QString Caption() { return QStringLiteral("Analyses"); }

    // Binds the first report's build to the start-up.
    void BindStartup(StartupSequence& seq);
    // The first report: the edits take the table's range, then the last 30 draws.
    void ShowFirstReport();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    SpinEdit* RxSpinEditStats3() const { return m_inf; }
    SpinEdit* RxSpinEditStats32() const { return m_sup; }
    QTextBrowser* RichView1() const { return m_view; }
    QRadioButton* RadioButtonStyle1() const { return m_style1; }
    QRadioButton* RadioButtonStyle2() const { return m_style2; }
    QCheckBox* CheckBox5() const { return m_fond; }
    QPushButton* BitBtnHtml() const { return m_html; }
    QPushButton* BitBtnTexte() const { return m_texte; }
    QPushButton* BitBtnImprimer() const { return m_imprimer; }
    QMenu* PopupMenu2() const { return m_menu; }
    QAction* motclique() const { return m_motClique; }
    ReportLook AppliedLook() const { return m_look; }
    // "C&oller" of the window's edit menu, as the last copy left it.
    bool CollerEnabled() const { return m_collerEnabled; }

    // The styles, the background switch and the view's menu.
    void ApplyAnalysisStyle1() { ApplyLook(ReportLook::Style1); }
    void ApplyAnalysisStyle2() { ApplyLook(ReportLook::Style2); }
    void CheckBox5Click();
    // The right click at a point of the view: the clicked word and the menu, over a text only.
    bool RichView1RVRightClick(const QPoint& viewportPos);
    void mitCopyClick();
    void mitSelectAllClick();
    // "&HTML", "&TEXTE", "&IMPRIMER".
    void HtmlClick();
    void TexteClick();
    void ImprimerClick();
    // Prints the report shown, its progress in the status texts.
    void PrintReport(QPrinter& printer);

signals:
    // The first panel of the status bar.
    void StatusText(const QString& text);
    void CollerEnabledChanged(bool enabled);

private:
    void RxSpinEditStats3Change();
    void RxSpinEditStats32Change();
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
    QRadioButton* m_style1 = nullptr;
    QRadioButton* m_style2 = nullptr;
    QCheckBox* m_fond = nullptr;
    QPushButton* m_html = nullptr;
    QPushButton* m_texte = nullptr;
    QPushButton* m_imprimer = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_motClique = nullptr;
    bool m_collerEnabled = false;
    std::unique_ptr<QPrinter> m_printer;
    SpinEdit* m_inf = nullptr;
    SpinEdit* m_sup = nullptr;
    QTextBrowser* m_view = nullptr;
    int m_nesting = 0;
    double m_fontScale = 0;  // of the document shown  // change handlers running: the report is built when the outermost ends
};
