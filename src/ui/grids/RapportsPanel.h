#pragma once

#include "grids/GainsConsultation.h"
#include "grids/Rapports.h"

#include <QObject>
#include <functional>
#include <memory>

class QPushButton;
class Session;
struct Services;

// The gains button: the gains report of the draw shown (receipt's grids, "Gai&ns") or the balance of
// the interval (chosen grids), written in the data folder and opened with the launcher. The balance runs
// in timer steps with its progress in the status bar; the button stays disabled until it ends.
class RapportsPanel : public QObject {
    Q_OBJECT
public:
    RapportsPanel(Session& session, Services& services, QPushButton* verifyGainsButton);
    ~RapportsPanel() override;

    // The balance covers the interval of the Numéros tab and starts with its label.
    struct BilanInterval {
        int Lower = 1;
        int Upper = 1;
        QString Caption;
    };
    void SetNumerosInterval(std::function<BilanInterval()> source) { m_numerosInterval = std::move(source); }

    void VerifGainsClick(ConsultationSource source);
    bool BilanRunning() const { return m_job != nullptr; }

    // Grid-draw pairs counted per step: a few tens of milliseconds.
    static constexpr qint64 PairsPerStep = 20'000'000;

signals:
    void BilanFinished();

private:
    void GainsReportClick();
    void BilanClick();
    void BilanStep();
    ReportMoney Money() const;
    QString ReportPath(const char* name) const;
    void Show(const std::optional<DialogMessage>& message);

    Session& m_session;
    Services& m_services;
    QPushButton* m_verifyGainsButton;
    std::unique_ptr<BilanJob> m_job;
    std::function<BilanInterval()> m_numerosInterval;
};
