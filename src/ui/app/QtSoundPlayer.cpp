#include "app/QtSoundPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

// The sounds are compiled into this static library; nothing else refers to them, so the linker
// would drop them without this.
static void InitSoundResources() { Q_INIT_RESOURCE(sounds); }

QStringList QtSoundPlayer::GainSounds() {
    return {QStringLiteral("qrc:/sons/gain_petit.wav"), QStringLiteral("qrc:/sons/gain_gros.wav"),
            QStringLiteral("qrc:/sons/gain_moyen.wav")};
}

QtSoundPlayer::QtSoundPlayer(const QStringList& sources) {
    InitSoundResources();
    // No output device (a server without sound, an offscreen run): stay silent.
    if (QMediaDevices::defaultAudioOutput().isNull()) return;
    for (const QString& source : sources) {
        auto* effect = new QSoundEffect();
        effect->setSource(QUrl(source));
        m_effects.push_back(effect);
    }
}

QtSoundPlayer::~QtSoundPlayer() {
    for (QSoundEffect* effect : m_effects) delete effect;
}

void QtSoundPlayer::Play(int soundIndex) {
    if (soundIndex < 0 || soundIndex >= static_cast<int>(m_effects.size())) return;
    for (QSoundEffect* effect : m_effects)
        if (effect->isPlaying()) effect->stop();
    // A sound that could not be loaded plays nothing, as a missing one would.
    m_effects[static_cast<size_t>(soundIndex)]->play();
}
