#pragma once

#include "app/StartupPhases.h"

#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// Runs an ordered list of phases. The first phase that throws stops the sequence, which is never
// resumed; its name and message are then kept for the failure path.
class StartupSequence {
public:
    using Body = std::function<void()>;
    using Observer = std::function<void(Phase)>;

    explicit StartupSequence(std::span<const Phase> order);

    // Gives a phase its body. A phase that is not in this sequence, or that already has a body,
    // is a programming error: std::logic_error at once.
    void Bind(Phase phase, Body body);
    // Replaces a phase's body, bound or not (tests). std::logic_error for a phase not in the list.
    void Replace(Phase phase, Body body);
    bool IsBound(Phase phase) const;
    // Called with each phase just before it runs.
    void SetObserver(Observer observer) { m_observer = std::move(observer); }

    // True when every phase ran; false after the first failure.
    bool Run();

    std::span<const Phase> Order() const { return m_order; }
    std::optional<Phase> FailedPhase() const { return m_failed; }
    QString FailureMessage() const { return m_failureMessage; }

private:
    size_t IndexOf(Phase phase) const;

    std::vector<Phase> m_order;
    std::vector<Body> m_bodies;
    Observer m_observer;
    std::optional<Phase> m_failed;
    QString m_failureMessage;
};
