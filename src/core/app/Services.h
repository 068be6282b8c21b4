#pragma once

#include <QDateTime>
#include <QString>
#include <random>

// Services injected into the program so that tests are deterministic.

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime NowUtc() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime NowUtc() const override { return QDateTime::currentDateTimeUtc(); }
};

// The program's random numbers: Next(n) gives 0..n-1, as rand() mod n does.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed(unsigned seed) = 0;
    virtual int Next(int n) = 0;
};

class StdRandomSource final : public RandomSource {
public:
    void Seed(unsigned seed) override { m_engine.seed(seed); }
    int Next(int n) override {
        if (n <= 1) return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
    }

private:
    std::mt19937 m_engine{5489u};
};

// Opens documents and starts programs (text editor, help, a restart of the program).
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool OpenDocument(const QString& path) = 0;
    virtual bool StartProgram(const QString& program, const QStringList& arguments) = 0;
};

// Plays the program's sounds; each new sound cuts off the one playing. Silent where no audio runs.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(int soundIndex) = 0;
};

class SilentSoundPlayer final : public SoundPlayer {
public:
    void Play(int) override {}
};
