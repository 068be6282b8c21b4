#include "grids/RapportsPanel.h"
#include "grids/RapportsPanelNames.h"

#include "app/DialogService.h"
#include "app/Services.h"
#include "grids/GrilleTexts.h"
#include "grids/RecuTexts.h"
#include "session/Session.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace

RapportsPanel::RapportsPanel(Session& session, Services& services, QPushButton* verifyGainsButton)
    : QObject(verifyGainsButton), m_session(session), m_services(services), m_verifyGainsButton(verifyGainsButton) {
    setObjectName(QLatin1String(RapportsPanelNames::Panel));
}

RapportsPanel::~RapportsPanel() = default;

void RapportsPanel::VerifGainsClick(ConsultationSource source) {
    if (m_job)
        return;  // a balance is running
    if (source == ConsultationSource::Recu)
        GainsReportClick();
    else
        BilanClick();
}

ReportMoney RapportsPanel::Money() const {
    return {m_session.Parametres().Devise, m_session.Parametres().Taux};
}

QString RapportsPanel::ReportPath(const char* name) const {
    return QDir(m_session.Dossiers().DataFolder()).filePath(Text(name));
}

void RapportsPanel::Show(const std::optional<DialogMessage>& message) {
    if (message)
        m_services.Dialogs->ShowInfoDialog(message->Instruction, message->Title, message->Content);
}

void RapportsPanel::GainsReportClick() {
    const GrilleStore& store = m_session.Grilles();
    const DrawTable& draws = m_session.Draws().DrawTable;
    const int row = m_session.Board().LigneAffichee;
    const ReportText report = GainsReport(
        {draws, store.Grilles, store.Gains, m_session.Jokers().Jokers(), row >= 0 ? row + 1 : 0, Money()});
    if (report.Refusal) {
        Show(report.Refusal);
        return;
    }
    Show(WriteAndOpenReport(ReportPath(RecuTexts::GainsReportFile), report.Text, *m_services.Lanceur));
}

void RapportsPanel::BilanClick() {
    const GrilleStore& store = m_session.Grilles();
    const int count = store.Grilles.Count();
    if (count > BilanQuestionAbove) {
        const DialogMessage q = BilanQuestion(count);
        if (m_services.Dialogs->AskYesNo(q.Instruction, q.Title, q.Content) != DialogResult::Premier)
            return;
    }
    const DrawData& data = m_session.Draws();
    const BilanInterval interval =
        m_numerosInterval ? m_numerosInterval() : BilanInterval{1, data.NbTirages(), QString()};
    BilanInput input{store.Grilles,
                     store.Gains,
                     BilanDraws::Of(data.DrawTable, interval.Lower, interval.Upper),
                     interval.Lower,
                     interval.Upper,
                     interval.Caption,
                     Money()};
    m_job = std::make_unique<BilanJob>(std::move(input));
    m_verifyGainsButton->setEnabled(false);
    StatusBar& status = *m_services.BarreEtat;
    status.ShowText(Text(RecuTexts::BilanEnCours));
    status.SetProgressRange(0, std::max(count, 1));
    status.SetProgress(0);
    QTimer::singleShot(0, this, &RapportsPanel::BilanStep);
}

void RapportsPanel::BilanStep() {
    if (!m_job)
        return;
    const bool done = m_job->Step(PairsPerStep);
    StatusBar& status = *m_services.BarreEtat;
    status.SetProgress(m_job->Done());
    if (!done) {
        if (!m_job->Counting())
            status.ShowText(Text(RecuTexts::BilanFinalisation));
        QTimer::singleShot(0, this, &RapportsPanel::BilanStep);
        return;
    }
    const QByteArray text = m_job->Text();
    m_job.reset();
    status.SetProgress(0);
    status.ShowText(QString());  // the calculation's text goes with it
    m_verifyGainsButton->setEnabled(true);
    Show(WriteAndOpenReport(ReportPath(RecuTexts::BilanReportFile), text, *m_services.Lanceur));
    emit BilanFinished();
}
