#include "analyses/AnalysesTab.h"

#include "analyses/AnalysesState.h"
#include "analyses/ReportRenderer.h"
#include "app/StartupSequence.h"
#include "session/Session.h"
#include "widgets/Hints.h"
#include "widgets/SpinEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kFirstReportDraws = 30;
}

AnalysesTab::AnalysesTab(Session& session, Services&, QWidget* parent) : QWidget(parent), m_session(session) {
    setObjectName(QStringLiteral("Keno4"));

    auto* heading = new QLabel(QStringLiteral("Analyses diverses \nselon l'intervalle\ndes tirages désiré"), this);
    heading->setObjectName(QStringLiteral("RxLabel3"));
    heading->setAlignment(Qt::AlignHCenter);
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSizeF(hf.pointSizeF() * 1.2);
    heading->setFont(hf);

    const auto makeEdit = [this](const char* name, const char* hint) {
        auto* e = new SpinEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(5);
        e->SetKeyGuard(true);
        e->SetSelectAllOnClick(true);
        e->SetRange(1, 1);
        e->setFixedWidth(80);
        SetHint(e, QString::fromUtf8(hint));
        return e;
    };
    m_inf = makeEdit("RxSpinEditStats3", "Choisissez le tirage inférieur pour les analyses");
    m_sup = makeEdit("RxSpinEditStats32", "Choisissez le tirage supérieur pour les analyses");
    auto* labelInf = new QLabel(QStringLiteral("Tirage inf :"), this);
    labelInf->setObjectName(QStringLiteral("RxLabelInf"));
    auto* labelSup = new QLabel(QStringLiteral("Tirage sup :"), this);
    labelSup->setObjectName(QStringLiteral("RxLabelSup"));

    m_view = new QTextBrowser(this);
    m_view->setObjectName(QStringLiteral("RichView1"));
    m_view->setOpenLinks(false);
    m_view->setUndoRedoEnabled(false);
    QPalette pal = m_view->palette();
    pal.setColor(QPalette::Base, QColor(0x00, 0x0E, 0x00));
    pal.setColor(QPalette::Text, Qt::white);
    m_view->setPalette(pal);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(m_view, &QTextBrowser::anchorClicked, this, &AnalysesTab::JumpTo);

    auto* bounds = new QGridLayout;
    bounds->addWidget(labelInf, 0, 0);
    bounds->addWidget(m_inf, 0, 1);
    bounds->addWidget(labelSup, 1, 0);
    bounds->addWidget(m_sup, 1, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(heading);
    side->addSpacing(16);
    side->addLayout(bounds);
    side->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side);
    layout->addWidget(m_view, 1);

    connect(m_inf, &SpinEdit::Changed, this, &AnalysesTab::RxSpinEditStats3Change);
    connect(m_sup, &SpinEdit::Changed, this, &AnalysesTab::RxSpinEditStats32Change);
}

void AnalysesTab::BindStartup(StartupSequence& seq) { seq.Bind(Phase::RapportAnalyses, [this] { ShowFirstReport(); }); }

void AnalysesTab::ShowFirstReport() {
    const int last = m_session.Draws().NbTirages();
    if (last < 1) return;
    // The last draw is the table's last row, whatever the table holds.
    m_inf->SetRange(1, last);
    m_sup->SetRange(1, last);
    m_sup->SetValue(last);
    m_inf->SetValue(std::max(1, last - kFirstReportDraws + 1));
}

void AnalysesTab::RxSpinEditStats3Change() { BoundChanged(m_inf, m_sup, true); }
void AnalysesTab::RxSpinEditStats32Change() { BoundChanged(m_sup, m_inf, false); }

// Every change that leaves a number in the edit brings the other bound into order and writes the
// value back; the handlers nest (pushing the other bound, writing a clamped value back) and the
// report is built once, for the final values, when the outermost one ends.
void AnalysesTab::BoundChanged(SpinEdit* mine, SpinEdit* other, bool lower) {
    const QString text = mine->text();
    if (text.isEmpty()) return;
    ++m_nesting;
    const int n = mine->Value();  // digits only; clamped to 1..the last draw
    if (lower ? other->Value() < n : other->Value() > n) other->SetValue(n);
    if (mine->text() != QString::number(n)) mine->setText(QString::number(n));
    --m_nesting;
    if (m_nesting == 0) BuildReport();
}

void AnalysesTab::BuildReport() {
    const std::shared_ptr<const ReportDocument> doc =
        m_session.Analyses().Rebuild(m_session.Draws().DrawTable, m_inf->Value(), m_sup->Value());
    if (doc) Show(*doc);
}

// The new document is made whole before it replaces the one shown.
void AnalysesTab::Show(const ReportDocument& doc) {
    QTextDocument* old = m_view->document();
    // The view's first document belongs to the view's own text control, which frees it itself.
    const bool ours = old && old->parent() == m_view;
    m_fontScale = FontScale();
    m_view->setDocument(RenderReport(doc, m_fontScale, m_view));
    if (ours) delete old;
}

// The styles' sizes follow the screen's scale, which the start-up measures after the first
// report is built.
double AnalysesTab::FontScale() const {
    const ScaleFactors& f = m_session.Echelles();
    return f.EchelleFonte * 1.19 * f.EchelleDialogue;
}

void AnalysesTab::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (FontScale() == m_fontScale) return;
    if (const std::shared_ptr<const ReportDocument> doc = m_session.Analyses().Rapport()) Show(*doc);
}

void AnalysesTab::JumpTo(const QUrl& url) {
    if (!url.fragment().isEmpty()) m_view->scrollToAnchor(url.fragment());
}
