#pragma once

#include <QString>
#include <optional>
#include <utility>

// What an operation on a file or on user input gives back: success, or the French message the
// screen shows. Exceptions are kept for ending the start-up.
class Outcome {
public:
    Outcome() = default;
    static Outcome Ok() { return Outcome(); }
    static Outcome Failure(QString message) { return Outcome(std::move(message)); }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const QString& message() const { return m_message; }

private:
    explicit Outcome(QString message) : m_failed(true), m_message(std::move(message)) {}
    bool m_failed = false;
    QString m_message;
};

// The same with a value on success.
template <class T>
class OutcomeOf {
public:
    OutcomeOf(T value) : m_value(std::move(value)) {}  // NOLINT: a value is a success
    static OutcomeOf Failure(QString message) { return OutcomeOf(std::nullopt, std::move(message)); }
    static OutcomeOf Failure(const Outcome& failed) { return Failure(failed.message()); }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const QString& message() const { return m_message; }
    const T& value() const& { return *m_value; }
    T& value() & { return *m_value; }
    T&& value() && { return std::move(*m_value); }
    Outcome status() const { return ok() ? Outcome::Ok() : Outcome::Failure(m_message); }

private:
    OutcomeOf(std::nullopt_t, QString message) : m_message(std::move(message)) {}
    std::optional<T> m_value;
    QString m_message;
};
