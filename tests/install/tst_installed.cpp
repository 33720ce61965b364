// The installed program, started as its main() starts it from the install
// folder that install_check.sh made and made read-only, with a home of its own.
#include "listeningwindow.h"
#include "tableparts.h"
#include "application.h"
#include "datafolder.h"
#include "gamecontroller.h"
#include "gamefolders.h"
#include "gamepaths.h"
#include "message.h"
#include "soundfiles.h"
#include "soundsystem.h"
#include "tablewindow.h"
#include "testfiles.h"
#include "updown.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Plays nothing, but every effect and track asked for must be a file below
// the media folder the program was given.
class CheckingSounds final : public SoundSystem
{
public:
    // Counts every sound asked for and records each path that is not a regular file below `base`.
    explicit CheckingSounds(QString base) : m_base(std::move(base)) {}
    QStringList missing;
    int played = 0;

    void playEffect(Effect effect) override { check(soundfiles::effect(effect)); }
    // Music starts with track 1, so that file is checked too.
    void startMusic() override { check(soundfiles::musicTrack(1)); }
    void playTrack(std::int16_t track) override
    {
        // Remembered so currentTrack reports the last track played; keepTrack changes it without
        // checking a file.
        m_track = track;
        check(soundfiles::musicTrack(track));
    }
    void keepTrack(std::int16_t track) override { m_track = track; }
    std::int16_t currentTrack() const override { return m_track; }
    void resumeMusic() override {}
    void stopMusic() override {}
    void shutdown() override {}

private:
    void check(const QString &spelled)
    {
        ++played;
        // isFile() is false both for a missing path and for a folder with that name.
        if (!QFileInfo(gamePath(m_base, spelled)).isFile())
            missing << gamePath(m_base, spelled);
    }
    QString m_base;
    std::int16_t m_track = 1;
};

// Set by the install script to the installed executable. When it is empty, every test is skipped.
QString installedBin() { return qEnvironmentVariable("TWENTYONE_INSTALLED_BIN"); }

} // namespace

class TestInstalled : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A QSKIP in init skips the test function that follows, so each test is skipped on its
        // own.
        if (installedBin().isEmpty())
            QSKIP("run by install_check.sh, which installs the program first");
        // The expected folders below end in "twentyone", which matches this application name.
        QCoreApplication::setApplicationName(QStringLiteral("twentyone"));
        // Without these variables, the data and config folders can only come from HOME, which each
        // test sets for itself.
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
    }

    // No gamedata beside the installed executable: the media come from the
    // installed data folder, the player's files go to the home folder.
    void findsItsFolders()
    {
        QTemporaryDir home;
        qputenv("HOME", QFile::encodeName(home.path()));
        const GameFolders folders = GameFolders::locate(installedBin(), QStringLiteral(TWENTYONE_INSTALLED_MEDIA));
        QVERIFY(folders.installed);
        // The media folder is expected at ../share/twentyone beside the executable's folder;
        // cleanPath resolves the "..".
        QCOMPARE(folders.media, QDir::cleanPath(installedBin() + QStringLiteral("/../share/twentyone")));
        QCOMPARE(folders.data, home.filePath(QStringLiteral(".local/share/twentyone")));
        QCOMPARE(folders.config, home.filePath(QStringLiteral(".config/twentyone")));
        // The three effects and all eight music tracks must be installed.
        QStringList files{soundfiles::Click, soundfiles::Deal, soundfiles::Shuffle};
        for (int track = 1; track <= 8; ++track)
            files << soundfiles::musicTrack(track);
        for (const QString &file : files)
            QVERIFY2(QFileInfo(gamePath(folders.media, file)).isFile(), qPrintable(file));
    }

    // A round, a saved game, a changed setting and the exit. An unwritable
    // home gets the usual messages and the game plays on.
    void playsSavesAndQuits_data()
    {
        QTest::addColumn<bool>("writableHome");
        QTest::newRow("a fresh home") << true;
        QTest::newRow("home cannot be written") << false;
    }
    void playsSavesAndQuits()
    {
        QFETCH(bool, writableHome);
        QTemporaryDir dir;
        // A file where a folder should be stops even root from writing there.
        QString home = dir.filePath(QStringLiteral("home"));
        if (!writableHome) {
            put(home, "not a folder");
            home += QStringLiteral("/player");
        }
        qputenv("HOME", QFile::encodeName(home));

        // Filled in by the sound factory. The Application keeps the object it returns, so the
        // pointer stays usable while `app` lives.
        CheckingSounds *sounds = nullptr;
        const GameFolders folders = GameFolders::locate(installedBin(), QStringLiteral(TWENTYONE_INSTALLED_MEDIA));
        Application app({folders,
                         [&sounds](const Settings &, const QString &base) {
                             auto made = std::make_unique<CheckingSounds>(base);
                             sounds = made.get();
                             return made;
                         },
                         [](Settings &settings, SoundSystem &s) { return std::make_unique<ListeningWindow>(settings, s); }});
        // The cast holds because the window factory above always makes a ListeningWindow.
        auto &window = static_cast<ListeningWindow &>(app.window());
        GameController &game = app.game();
        app.start(7);
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Ticks both sides until no card is flying and no automatic play runs. The 5000-tick cap
        // ends a stuck animation, so the phase checks fail instead of the test hanging.
        auto flyAll = [&window, &game] {
            for (int tick = 0; tick < 5000 && (game.isCardFlying() || game.model().isAutoPlaying()); ++tick) {
                tableparts::tick(window, TableView::Side::Player);
                tableparts::tick(window, TableView::Side::Banker);
            }
        };
        tableparts::spinner(window)->setValue(1);
        flyAll();
        game.bet();
        game.stand();
        flyAll();
        QCOMPARE(game.model().phase(), GameModel::Phase::RoundOver);
        QAction *saving = tableparts::menuAction(window, QStringLiteral("saving"));
        QVERIFY(saving->isEnabled());
        saving->trigger();
        // Toggling hints changes a setting, so a settings file must be written on exit or its
        // failure must be reported.
        tableparts::menuAction(window, QStringLiteral("hints"))->trigger();
        game.nextRound();
        flyAll();
        QCOMPARE(game.model().phase(), GameModel::Phase::Betting);

        const QString saved = gamePath(folders.data, gamefiles::SavedGame);
        const QString settings = gamePath(folders.config, gamefiles::Settings);
        if (writableHome) {
            // QTRY waits for messages that arrive later through the event loop.
            QTRY_COMPARE(window.asked, QList<Message::Id>{Message::Id::GameSaved});
            QVERIFY(QFileInfo(saved).isFile());
            QVERIFY(QFileInfo(settings).isFile());
        } else {
            // Each failed write in an unwritable home must be reported, and no save success may be
            // shown.
            QTRY_VERIFY(window.asked.contains(Message::Id::StatisticsUnavailable));
            QVERIFY(window.asked.contains(Message::Id::SaveFailed));
            QVERIFY(window.asked.contains(Message::Id::SettingsUnsaved));
            QVERIFY(!window.asked.contains(Message::Id::GameSaved));
        }

        QSignalSpy exited(&app, &Application::exited);
        app.exitGame();
        QCOMPARE(exited.size(), 1);
        // At least one sound was asked for, and every file asked for exists.
        QVERIFY(sounds && sounds->played > 0);
        QCOMPARE(sounds->missing, QStringList{});
        if (writableHome) {
            QVERIFY(QFileInfo(gamePath(folders.data, gamefiles::Statistics)).isFile());
            SavedGame read;
            // The saved game written in the fresh home must load back.
            QVERIFY(DataFolder(folders.data).load(read).ok());
        }
    }
};

QTEST_MAIN(TestInstalled)
#include "tst_installed.moc"
