// The music playlist against a player that only remembers its commands.
#include "fakemediaplayer.h"
#include "musicplaylist.h"

#include <QTest>

namespace {
// The folder handed to the playlist; track(n) builds the path expected under it.
const QString Base = QStringLiteral("/games/21");

QString track(int n)
{
    // Zero-padded to two digits: track(1) is ".../music/01.mp3" and track(8) is
    // ".../music/08.mp3".
    return QStringLiteral("/games/21/gamedata/music/%1.mp3").arg(n, 2, 10, QLatin1Char('0'));
}

QString file(const QString &path)
{
    // The log entry expected when a file name is sent to the player, e.g. "File
    // /games/21/gamedata/music/01.mp3".
    return QStringLiteral("File ") + path;
}

// The commands the fake player's log is expected to hold.
const QString Open = QStringLiteral("Open");
const QString Play = QStringLiteral("Play");
const QString Stop = QStringLiteral("Stop");
const QString Close = QStringLiteral("Close");
} // namespace

class TestMusicPlaylist : public QObject
{
    Q_OBJECT

private:
    // Never passed to the playlist, so tests that check it afterwards show that the playlist
    // leaves the switch alone.
    bool m_musicOn = false; // the menu's switch, as the table keeps it
    FakeMediaPlayer *m_player = nullptr;
    MusicPlaylist *m_playlist = nullptr;

    // The player as start-up leaves it, then with the given track open.
    void startOn(int trackNumber, const QString &openFile)
    {
        // Sets the number, opens and plays the file, then clears the log, so each test compares
        // only the commands that come after.
        m_musicOn = true;
        m_playlist->keepTrack(static_cast<std::int16_t>(trackNumber));
        m_player->setFileName(openFile);
        m_player->open();
        m_player->play();
        m_player->clearLog();
    }

    // The music menu item switched off, as the table carries it out.
    void switchMusicOff()
    {
        m_musicOn = false;
        m_playlist->stop();
    }

private slots:
    // Runs before every test function, so each one starts with a new player and a new playlist.
    void init()
    {
        m_musicOn = false;
        m_player = new FakeMediaPlayer(this);
        m_playlist = new MusicPlaylist(*m_player, Base, this);
    }

    void cleanup()
    {
        // The playlist, which was given the player, is deleted first.
        delete m_playlist;
        delete m_player;
    }

    void startPlaysTheFirstTrack()
    {
        m_playlist->start();
        QCOMPARE(m_player->log(), (QStringList{file(track(1)), Open, Play}));
        QVERIFY(m_player->isPlaying());
    }

    void trackEndMovesOn_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("nextFile"); // the file open afterwards
        QTest::addColumn<bool>("named");       // whether a file name was sent

        const QString previous = QStringLiteral("/elsewhere/previous.mp3");
        // In 1..8 the number moves on and its track opens, and 8 wraps to 1; from 0 it reaches 1
        // and opens track 1. Every other number only goes up by one and reopens the previous file
        // without sending a name; 32767 turns over to -32768 as a 16-bit value.
        QTest::newRow("1 to 2") << 1 << 2 << track(2) << true;
        QTest::newRow("7 to 8") << 7 << 8 << track(8) << true;
        QTest::newRow("8 wraps to 1") << 8 << 1 << track(1) << true;
        QTest::newRow("0 reaches 1") << 0 << 1 << track(1) << true;
        QTest::newRow("-1 reopens") << -1 << 0 << previous << false;
        QTest::newRow("-32768 reopens") << -32768 << -32767 << previous << false;
        QTest::newRow("9 grows") << 9 << 10 << previous << false;
        QTest::newRow("100 grows") << 100 << 101 << previous << false;
        QTest::newRow("32767 turns over") << 32767 << -32768 << previous << false;
    }

    void trackEndMovesOn()
    {
        QFETCH(int, from);
        QFETCH(int, next);
        QFETCH(QString, nextFile);
        QFETCH(bool, named);
        // The first call leaves the previous file open. For in-range rows the second call opens
        // the real track, while out-of-range rows keep the previous file, so a reopening can be
        // seen.
        startOn(from, QStringLiteral("/elsewhere/previous.mp3"));
        if (from >= 1 && from <= 8)
            startOn(from, track(from));

        m_player->playToEnd();

        QCOMPARE(m_playlist->track(), next);
        // Stop and Close always come first; a file name follows only when the new number names a
        // track.
        QStringList expected{Stop, Close};
        if (named)
            expected << file(nextFile);
        expected << Open << Play;
        QCOMPARE(m_player->log(), expected);
        QCOMPARE(m_player->openFile(), nextFile);
        QVERIFY(m_player->isPlaying());
    }

    void theListLoopsThroughAllEightTracks()
    {
        m_playlist->keepTrack(1);
        m_musicOn = true;
        m_playlist->start();
        QStringList opened;
        // Sixteen track ends make two rounds from track 1: 2 through 8, then 1, twice, which
        // leaves the number at 1.
        for (int i = 0; i < 16; ++i) {
            m_player->advance(1000); // mid-track status changes nothing
            m_player->playToEnd();
            opened << m_player->openFile();
        }
        QStringList expected;
        for (int round = 0; round < 2; ++round)
            for (int n : {2, 3, 4, 5, 6, 7, 8, 1})
                expected << track(n);
        QCOMPARE(opened, expected);
        QCOMPARE(m_playlist->track(), 1);
    }

    void outOfRangeFromZeroCountsUpThenGoesOn()
    {
        // -2 goes to -1 and then 0, both reopening the previous file; from 0 it reaches track 1,
        // then track 2.
        startOn(-2, QStringLiteral("/elsewhere/previous.mp3"));
        QList<int> numbers;
        QStringList opened;
        for (int i = 0; i < 4; ++i) {
            m_player->playToEnd();
            numbers << m_playlist->track();
            opened << m_player->openFile();
        }
        QCOMPARE(numbers, (QList<int>{-1, 0, 1, 2}));
        QCOMPARE(opened, (QStringList{QStringLiteral("/elsewhere/previous.mp3"),
                                      QStringLiteral("/elsewhere/previous.mp3"), track(1), track(2)}));
    }

    void statusBeforeTheEndChangesNothing_data()
    {
        QTest::addColumn<bool>("musicOn");
        QTest::newRow("playing") << true;
        QTest::newRow("switched off") << false;
    }

    void statusBeforeTheEndChangesNothing()
    {
        QFETCH(bool, musicOn);
        startOn(3, track(3));
        // While playing, the position ends at 30,000 + 100 × 500 = 80,000, still short of the end;
        // once switched off it stays at 30,000.
        m_player->advance(30'000);
        if (!musicOn) {
            switchMusicOff();
            // Clears the log of switching off, so only what follows is checked.
            m_player->clearLog();
        }
        for (int i = 0; i < 100; ++i) // short of the end when playing
            m_player->advance(500);
        QCOMPARE(m_player->log(), QStringList{});
        QCOMPARE(m_playlist->track(), 3);
        QCOMPARE(m_player->position(), musicOn ? 80'000 : 30'000);
    }

    void playTrack_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("expectedFile");
        const QString previous = QStringLiteral("/elsewhere/previous.mp3");
        QTest::newRow("1") << 1 << track(1);
        QTest::newRow("7") << 7 << track(7);
        QTest::newRow("8") << 8 << track(8);
        QTest::newRow("0 reopens") << 0 << previous;
        QTest::newRow("9 reopens") << 9 << previous;
        QTest::newRow("-5 reopens") << -5 << previous;
    }

    void playTrack()
    {
        QFETCH(int, number);
        QFETCH(QString, expectedFile);
        startOn(4, QStringLiteral("/elsewhere/previous.mp3"));
        // Off before the call, to show that playTrack plays anyway and does not turn the switch
        // on.
        m_musicOn = false;

        m_playlist->playTrack(static_cast<std::int16_t>(number));

        QStringList expected{Stop, Close};
        // Rows 0, 9 and -5 keep the previous file, so no file name is sent.
        if (expectedFile != QLatin1String("/elsewhere/previous.mp3"))
            expected << file(expectedFile);
        expected << Open << Play;
        QCOMPARE(m_player->log(), expected);
        QCOMPARE(m_player->openFile(), expectedFile);
        QCOMPARE(m_player->position(), 0);
        // The track played is the playlist's number now; the switch is the table's.
        QCOMPARE(m_playlist->track(), number);
        QCOMPARE(m_musicOn, false);
    }

    void musicOffAndOnResumesTheSameTrack()
    {
        startOn(5, track(5));
        m_player->advance(20'000);

        switchMusicOff();
        QVERIFY(!m_player->isPlaying());
        m_player->advance(10'000); // stands stopped
        QCOMPARE(m_musicOn, false);
        m_musicOn = true; // and on again
        m_playlist->resume();

        // The playlist leaves the switch to the table.
        QCOMPARE(m_musicOn, true);
        // Resuming only stops and plays: the file is not closed or reopened, and the 10,000 ms
        // spent stopped do not move the position from 20,000.
        QCOMPARE(m_player->log(), (QStringList{Stop, Play}));
        QCOMPARE(m_playlist->track(), 5);
        QCOMPARE(m_player->openFile(), track(5));
        QCOMPARE(m_player->position(), 20'000);
        QVERIFY(m_player->isPlaying());
    }

    void pause_data()
    {
        QTest::addColumn<bool>("musicOn");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("music on") << true << QStringList{Stop, Play};
        QTest::newRow("music off") << false << QStringList{Stop};
    }

    // The table's pause: "Stop" whether the music is on or not, "Play" after
    // the box only when it is on; the track keeps its place meanwhile.
    void pause()
    {
        QFETCH(bool, musicOn);
        QFETCH(QStringList, expected);
        startOn(2, track(2));
        m_player->advance(15'000);
        if (!musicOn) {
            switchMusicOff();
            m_player->clearLog();
        }

        // With the music off, this is a second stop in a row, and it is still expected to log
        // Stop.
        m_playlist->stop();
        QVERIFY(!m_player->isPlaying());
        m_player->advance(10'000); // status while the box is up
        // Resumes only when the switch is on, as the table does after its box.
        if (m_musicOn)
            m_playlist->resume();

        QCOMPARE(m_player->log(), expected);
        QCOMPARE(m_player->isPlaying(), musicOn);
        QCOMPARE(m_player->openFile(), track(2));
        QCOMPARE(m_player->position(), 15'000);
        QCOMPARE(m_musicOn, musicOn);
        QCOMPARE(m_playlist->track(), 2);
    }

    void shutdownStopsAndCloses_data()
    {
        QTest::addColumn<bool>("musicOn");
        QTest::newRow("music on") << true;
        QTest::newRow("music off") << false;
    }

    void shutdownStopsAndCloses()
    {
        QFETCH(bool, musicOn);
        startOn(6, track(6));
        // Shutdown is expected to give Stop and Close whether the switch is on or off.
        m_musicOn = musicOn;
        m_playlist->shutdown();
        QCOMPARE(m_player->log(), (QStringList{Stop, Close}));
        QVERIFY(!m_player->isOpen());
    }
};

// Runs the tests with a core application object and no GUI.
QTEST_GUILESS_MAIN(TestMusicPlaylist)
#include "tst_musicplaylist.moc"
