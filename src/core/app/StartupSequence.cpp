/*
 * Keeps one body slot per phase, in the order given. Bind, Replace and IsBound find a slot by the
 * phase's first position in that order. Run walks the slots in order and stops at the first
 * exception, recording that phase.
 */
#include "app/StartupSequence.h"

#include "app/AppTexts.h"

#include <exception>
#include <stdexcept>

StartupSequence::StartupSequence(std::span<const Phase> order)
    : m_order(order.begin(), order.end()), m_bodies(order.size()) {}

size_t StartupSequence::IndexOf(Phase phase) const {
    for (size_t i = 0; i < m_order.size(); ++i)
        if (m_order[i] == phase) return i;
    // A phase listed twice only ever reaches its first slot; the later ones stay empty.
    throw std::logic_error(AppTexts::PhaseNotInSequence + PhaseName(phase).toStdString());
}

void StartupSequence::Bind(Phase phase, Body body) {
    Body& slot = m_bodies[IndexOf(phase)];
    if (slot) throw std::logic_error(AppTexts::PhaseBoundTwice + PhaseName(phase).toStdString());
    slot = std::move(body);
}

void StartupSequence::Replace(Phase phase, Body body) { m_bodies[IndexOf(phase)] = std::move(body); }

bool StartupSequence::IsBound(Phase phase) const { return static_cast<bool>(m_bodies[IndexOf(phase)]); }

bool StartupSequence::Run() {
    // Clearing the last result first keeps a repeated run from reporting an earlier failure.
    m_failed.reset();
    m_failureMessage.clear();
    for (size_t i = 0; i < m_order.size(); ++i) {
        try {
            // The observer runs inside the try, even for an unbound phase, so an exception it
            // throws fails that phase too.
            if (m_observer) m_observer(m_order[i]);
            if (m_bodies[i]) m_bodies[i]();
        } catch (const std::exception& e) {
            m_failed = m_order[i];
            m_failureMessage = QString::fromUtf8(e.what());
            return false;
        } catch (...) {
            m_failed = m_order[i];
            m_failureMessage = QString::fromUtf8(AppTexts::UnknownException);
            return false;
        }
    }
    return true;
}
