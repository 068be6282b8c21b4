#include "app/KenoApplication.h"
#include "app/QtSoundPlayer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QUrl>
#include <QtTest>

class TestSoundPlayer : public QObject {
    Q_OBJECT
private slots:
    // The three gain sounds are in the program, in their load order, as WAVE files.
    void gainSoundsAreBuiltIn() {
        QtSoundPlayer player;
        const QStringList sources = QtSoundPlayer::GainSounds();
        QCOMPARE(sources.size(), 3);
        QVERIFY(sources[0].endsWith("gain_petit.wav"));  // under 150
        QVERIFY(sources[1].endsWith("gain_gros.wav"));   // 1500 and more
        QVERIFY(sources[2].endsWith("gain_moyen.wav"));  // in between
        for (const QString& source : sources) {
            QFile f(QLatin1Char(':') + QUrl(source).path());
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(source));
            const QByteArray head = f.read(12);
            QVERIFY(head.startsWith("RIFF") && head.endsWith("WAVE"));
            QVERIFY(f.size() > 1000);
        }
    }

    // With or without a sound device, playing returns at once, whatever the index.
    void playingNeverBlocks() {
        QtSoundPlayer player;
        QElapsedTimer t;
        t.start();
        for (int i : {0, 1, 2, 2, -1, 3, 1000}) player.Play(i);
        QVERIFY(t.elapsed() < 2000);
    }
};

int main(int argc, char** argv) {
    KenoApplication app(argc, argv);
    TestSoundPlayer t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_sound_player.moc"
