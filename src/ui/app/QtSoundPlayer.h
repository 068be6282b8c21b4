#pragma once

#include "app/Services.h"

#include <QStringList>
#include <vector>

class QSoundEffect;

// The program's sounds, loaded once and played from memory. Each new sound cuts off the one
// playing. Without a working audio output it stays silent: nothing is loaded and Play does nothing.
class QtSoundPlayer final : public SoundPlayer {
public:
    // SonsGain in load order: under 150, 1500 and more, 150 up to 1500.
    static QStringList GainSounds();

    explicit QtSoundPlayer(const QStringList& sources = GainSounds());
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    void Play(int soundIndex) override;
    bool Audible() const { return !m_effects.empty(); }

private:
    std::vector<QSoundEffect*> m_effects;
};
