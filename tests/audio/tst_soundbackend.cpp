// The real sound backend against a real sound server: a PulseAudio null
// sink of the test's own, so the music and the effects really play. A few
// hundred track changes and effects with a busy thread beside them, then a
// playlist of short tracks played through their ends.
#include "busythread.h"
#include "gamepaths.h"
#include "privatesoundserver.h"
#include "qteffectsplayer.h"
#include "qtmediaplayer.h"
#include "qtsoundsystem.h"
#include "settings.h"
#include "soundfiles.h"
#include "soundthread.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {
constexpr int SwitchCount = 300;
constexpr int Patience = 20'000;

} // namespace

class TestSoundBackend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<PrivateSoundServer>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->problem()));
        m_server->use();
    }

    void cleanupTestCase() { m_server.reset(); }

    void switchesTracksAndEffectsHundredsOfTimes()
    {
        Settings settings;
        settings.setSwitches(Switches::allOn());
        auto sound = std::make_shared<SoundThread>();
        auto *music = new QtMediaPlayer(sound);
        QtSoundSystem system(settings, QStringLiteral(TWENTYONE_PROGRAM_DIR), music,
                             std::make_unique<QtEffectsPlayer>(sound));
        system.startMusic();
        system.playEffect(Effect::Click);
        QTRY_VERIFY_WITH_TIMEOUT(sound->figures().effectsStarted == 1, Patience);
        QVERIFY(sound->figures().deviceReady);

        const Effect effects[] = {Effect::Click, Effect::Deal, Effect::Shuffle};
        {
            const BusyThread load;
            for (int i = 0; i < SwitchCount; ++i) {
                system.playTrack(static_cast<std::int16_t>(i % 8 + 1));
                system.playEffect(effects[i % 3]);
                if (i % 10 == 0) { // the pause, or the music item off and on
                    system.stopMusic();
                    system.resumeMusic();
                }
                QCoreApplication::processEvents();
            }
            QTRY_VERIFY_WITH_TIMEOUT(sound->isSettled(), Patience);
        }
        const sound::SoundFigures figures = sound->figures();
        QCOMPARE(sound->restarts(), 0);
        QCOMPARE(figures.samplesLoaded, 3);
        QCOMPARE(figures.effectOutputs, 1);
        // Each effect sounded, or the next came before the thread got to it.
        QCOMPARE(figures.effectsStarted + figures.effectsCutOff, std::uint64_t{SwitchCount + 1});
        QVERIFY(figures.effectsStarted > 1);

        // The last track plays on the device.
        QCOMPARE(music->fileName(), gamePath(QStringLiteral(TWENTYONE_PROGRAM_DIR), soundfiles::musicTrack(SwitchCount % 8)));
        QTRY_VERIFY_WITH_TIMEOUT(music->position() > 500 && music->position() < music->length(), Patience);
        QVERIFY(music->length() > 60'000);
        system.shutdown();
    }

    // Tracks of a second each: every end the device reports moves the list on.
    void playsThroughTrackEnds()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("gamedata/music")));
        for (int n = 1; n <= 8; ++n)
            QVERIFY(QFile::copy(QStringLiteral(TWENTYONE_AUDIO_TEST_DATA "/chime.mp3"),
                                gamePath(dir.path(), soundfiles::musicTrack(n))));
        Settings settings;
        settings.setMusic(true);
        auto sound = std::make_shared<SoundThread>();
        QtSoundSystem system(settings, dir.path(), new QtMediaPlayer(sound), std::make_unique<QtEffectsPlayer>(sound));
        system.playTrack(7);
        QTRY_VERIFY_WITH_TIMEOUT(system.currentTrack() == 2, Patience); // 8, then 1, then 2
        QVERIFY(sound->figures().deviceReady);
        system.shutdown();
    }

private:
    std::unique_ptr<PrivateSoundServer> m_server;
};

QTEST_GUILESS_MAIN(TestSoundBackend)
#include "tst_soundbackend.moc"
