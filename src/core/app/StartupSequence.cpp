#include "app/StartupSequence.h"

#include <exception>

void StartupSequence::Add(QString name, Phase phase) {
    m_names.push_back(std::move(name));
    m_phases.push_back(std::move(phase));
}

bool StartupSequence::Replace(const QString& name, Phase phase) {
    for (size_t i = 0; i < m_names.size(); ++i) {
        if (m_names[i] == name) {
            m_phases[i] = std::move(phase);
            return true;
        }
    }
    return false;
}

bool StartupSequence::Run() {
    m_failedPhase.clear();
    m_failureMessage.clear();
    for (size_t i = 0; i < m_phases.size(); ++i) {
        try {
            if (m_observer) m_observer(m_names[i]);
            if (m_phases[i]) m_phases[i]();
        } catch (const std::exception& e) {
            m_failedPhase = m_names[i];
            m_failureMessage = QString::fromUtf8(e.what());
            return false;
        } catch (...) {
            m_failedPhase = m_names[i];
            m_failureMessage = QStringLiteral("exception inconnue");
            return false;
        }
    }
    return true;
}
