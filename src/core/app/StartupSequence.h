#pragma once

#include <QString>
#include <functional>
#include <vector>

// The start-up as an ordered list of named phases. Each phase is a call into the subsystem that
// owns it; the first phase that throws stops the sequence, which is never resumed.
class StartupSequence {
public:
    using Phase = std::function<void()>;
    using Observer = std::function<void(const QString& phaseName)>;

    void Add(QString name, Phase phase);
    // Replaces the work of a named phase, keeping its place. False when no phase has that name.
    bool Replace(const QString& name, Phase phase);
    // Called with each phase's name just before it runs.
    void SetObserver(Observer observer) { m_observer = std::move(observer); }

    // Runs the phases in order. Returns true when all ran; false after the first failure, whose
    // phase name and message are then available.
    bool Run();

    const std::vector<QString>& Names() const { return m_names; }
    QString FailedPhase() const { return m_failedPhase; }
    QString FailureMessage() const { return m_failureMessage; }

private:
    std::vector<QString> m_names;
    std::vector<Phase> m_phases;
    Observer m_observer;
    QString m_failedPhase;
    QString m_failureMessage;
};
