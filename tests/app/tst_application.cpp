/*
 * Starts the whole Application in temporary folders and checks start-up, the first frame, each way
 * of shutting down, settings kept across restarts, and damaged, locked or missing files.
 * AppFixture records the calls made to the sound system. Run starts a program with a
 * ListeningWindow whose asked list holds each message shown, so a test can start again in the same
 * folder. ListeningEffects and FirstFrameProbe record, respectively, the effects played and what
 * existed at the first paint. tableparts reaches the table's buttons, menus and flight timers.
 */
#include "listeningwindow.h"
#include "tableparts.h"
#include "application.h"
#include "appearance.h"
#include "settings.h"
#include "soundfiles.h"
#include "auxwindows.h"
#include "recordswindow.h"
#include "ruleswindow.h"
#include "gamecontroller.h"
#include "imagebutton.h"
#include "soundsystem.h"
#include "tablewindow.h"
#include "message.h"
#include "statisticswriter.h"
#include "updown.h"
#include "testfiles.h"
#include "recordingsounds.h"
#include "developerswindow.h"
#include "effectsplayer.h"
#include "fakemediaplayer.h"
#include "gamepaths.h"
#include "qtsoundsystem.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Members are built in declared order: the folder before the program that uses its path, and
// sounds before the factory that writes it.
struct AppFixture
{
    // The three parts are the folders, a sound factory and a window factory; an empty factory is
    // left to the application.
    AppFixture()
        : app({GameFolders::portable(dir.path()),
               [this](const Settings &, const QString &) {
                   auto made = std::make_unique<RecordingSounds>();
                   sounds = made.get();
                   return made;
               },
               {}})
    {
    }
    QTemporaryDir dir;
    RecordingSounds *sounds = nullptr; // the application owns it
    Application app;
};

using Side = TableView::Side;
using Button = TableView::Button;

// The program started in `folder`, as a player starts it again.
struct Run
{
    // Only the window factory is given, so the sounds come from the application itself.
    explicit Run(const QString &folder)
        : app({GameFolders::portable(folder), {},
               [](Settings &settings, SoundSystem &sounds) { return std::make_unique<ListeningWindow>(settings, sounds); }})
    {
        app.start(7);
        app.show();
        QCoreApplication::processEvents();
    }
    // The window factory above makes a ListeningWindow, so the downcast holds.
    ListeningWindow &window() { return static_cast<ListeningWindow &>(app.window()); }
    Application app;
};

// Effects by their full path, as the real sound system hands them on.
class ListeningEffects final : public EffectsPlayer
{
public:
    explicit ListeningEffects(QStringList *played) : m_played(played) {}
    // Keeps the full path instead of playing it, for comparison with the expected file.
    void play(const QString &path) override { *m_played << path; }
    void setVolume(int) override {}

private:
    QStringList *m_played;
};

// The records, rules and developers windows made so far.
int auxWindowsMade()
{
    int made = 0;
    // Each matching widget adds one, since a true test converts to 1.
    for (QWidget *widget : QApplication::allWidgets())
        made += qobject_cast<RecordsWindow *>(widget) || qobject_cast<RulesWindow *>(widget)
                || qobject_cast<DevelopersWindow *>(widget);
    return made;
}

// What had happened by the time the table's first frame was painted.
class FirstFrameProbe final : public QObject
{
public:
    explicit FirstFrameProbe(std::function<void()> look) : m_look(std::move(look)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The look runs once, at the first Paint event that reaches the filter.
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            m_look();
        }
        return QObject::eventFilter(watched, event);
    }
    bool painted = false;

private:
    std::function<void()> m_look;
};

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void startUp()
    {
        AppFixture f;
        // Started without show, to see what start-up does before the window appears.
        f.app.start();
        TableWindow &w = f.app.window();
        QVERIFY(!w.isVisible());
        QCOMPARE(f.sounds->calls.value(0), QStringLiteral("startMusic"));
        // Greater than 0 means the effect comes after the music has started.
        QVERIFY(f.sounds->calls.indexOf(QStringLiteral("sound \\gamedata\\sounds\\dist.wav")) > 0);
        QVERIFY(f.app.settings().switches().music && f.app.settings().switches().sounds && f.app.settings().switches().animation);
        QCOMPARE(f.app.sounds().currentTrack(), std::int16_t{1});
        for (const char *item : {"music", "sounds", "anime"})
            QVERIFY2(tableparts::menuAction(w, QLatin1String(item))->isChecked(), item);
        QVERIFY(!tableparts::menuAction(w, QStringLiteral("saving"))->isEnabled());
        // The records, rules and developers windows exist, hidden.
        AuxWindows *aux = f.app.auxWindows();
        QVERIFY(aux);
        for (QWidget *window : {static_cast<QWidget *>(aux->recordsWindow()), static_cast<QWidget *>(aux->rulesWindow()),
                                static_cast<QWidget *>(aux->developersWindow())}) {
            QVERIFY(window);
            QVERIFY(window->isHidden());
        }
        // The first round is being dealt: the bet button ready, the rest off.
        QCOMPARE(tableparts::button(w, Button::Bet)->face(), ImageButton::Normal);
        QCOMPARE(tableparts::button(w, Button::Draw)->face(), ImageButton::Disabled);
        QVERIFY(!tableparts::button(w, Button::Next)->isHidden());
        // Dealing has already begun while the window is still hidden.
        QVERIFY(tableparts::flightTimer(w, Side::Player)->isActive());
        QCOMPARE(f.app.game().model().phase(), GameModel::Phase::Dealing);
        QVERIFY(w.findChild<QLabel *>(QStringLiteral("Label8"))->text().isEmpty());

        f.app.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect screen = w.screen()->availableGeometry();
        // Centred horizontally within 2 pixels of the free area's centre.
        QVERIFY(qAbs(w.frameGeometry().center().x() - screen.center().x()) <= 2);
    }

    // The first frame waits for nothing it does not show: no player opens,
    // nothing sounds, no other window is made and the icon is not decoded
    // before it. Right after it the music starts from track 1, the effects
    // asked sound, the icon is set, and the records, rules and developers
    // windows exist, hidden.
    void startUpFinishesAfterTheFirstFrame()
    {
        QTemporaryDir dir;
        // A 4-byte file at the shuffle effect's path gives the effect something to find.
        const QString shuffle = gamePath(dir.path(), soundfiles::Shuffle);
        QVERIFY(QDir().mkpath(QFileInfo(shuffle).path()));
        QFile file(shuffle);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("RIFF") == 4);
        file.close();
        FakeMediaPlayer *music = nullptr;
        QStringList played;
        Application app({GameFolders::portable(dir.path()),
                         [&](const Settings &settings, const QString &baseDir) {
                             music = new FakeMediaPlayer;
                             return std::make_unique<QtSoundSystem>(settings, baseDir, music,
                                                                    std::make_unique<ListeningEffects>(&played));
                         },
                         {}});
        QSignalSpy startedUp(&app, &Application::startedUp);
        app.start();
        // Before show nothing has reached the music player, no effect has played and no extra
        // window exists.
        QCOMPARE(music->log(), QStringList{});
        QVERIFY(played.isEmpty());
        QCOMPARE(auxWindowsMade(), 0);

        // Starts as a non-empty list so that a probe which never ran fails the comparison below.
        QStringList musicAtFrame{QStringLiteral("not painted")};
        int windowsAtFrame = -1;
        // Starts true for the same reason: an unpainted window must not pass.
        bool iconAtFrame = true;
        FirstFrameProbe probe([&] {
            musicAtFrame = music->log();
            windowsAtFrame = auxWindowsMade();
            iconAtFrame = !app.window().windowIcon().isNull();
        });
        app.window().installEventFilter(&probe);
        app.show();
        // Waits up to 5 s for start-up to finish after the first frame.
        QVERIFY(startedUp.wait(5000));
        QVERIFY(probe.painted);
        QCOMPARE(musicAtFrame, QStringList{});
        QCOMPARE(windowsAtFrame, 0);
        QVERIFY(!iconAtFrame);
        QVERIFY(!app.window().windowIcon().isNull());

        const QString first = QStringLiteral("File ") + gamePath(dir.path(), soundfiles::musicTrack(1));
        // The music player gets the first track's file, then Open, then Play, in that order.
        QCOMPARE(music->log(), (QStringList{first, "Open", "Play"}));
        QCOMPARE(played.value(0), shuffle);
        QCOMPARE(auxWindowsMade(), 3);
        for (QWidget *window : {static_cast<QWidget *>(app.auxWindows()->recordsWindow()),
                                static_cast<QWidget *>(app.auxWindows()->rulesWindow()),
                                static_cast<QWidget *>(app.auxWindows()->developersWindow())})
            QVERIFY(window && window->isHidden());
        // Start-up finishes exactly once.
        QCOMPARE(startedUp.size(), 1);
    }

    // A window asked for before the first frame is made then, and opens.
    void recordsOpenBeforeTheFirstFrame()
    {
        AppFixture f;
        f.app.start();
        QCOMPARE(auxWindowsMade(), 0);
        // Triggered before show: the records window is made on demand and opens, while the table
        // stays hidden.
        tableparts::menuAction(f.app.window(), QStringLiteral("records"))->trigger();
        RecordsWindow *records = f.app.auxWindows()->recordsWindow();
        QVERIFY(records);
        QVERIFY(records->isVisible());
        QVERIFY(!f.app.window().isVisible());
    }

    void shutdown_data()
    {
        // Each row is a different way of asking to quit, applied to a shown table.
        QTest::addColumn<std::function<void(Application &)>>("request");
        QTest::newRow("menu item wert") << std::function<void(Application &)>(
            [](Application &app) { tableparts::menuAction(app.window(), QStringLiteral("wert"))->trigger(); });
        QTest::newRow("close box or Alt+F4") << std::function<void(Application &)>(
            [](Application &app) { app.window().close(); });
        QTest::newRow("another game declined") << std::function<void(Application &)>(
            [](Application &app) { emit app.game().quitChosen(); });
    }
    void shutdown()
    {
        QFETCH(std::function<void(Application &)>, request);
        AppFixture f;
        f.app.start();
        f.app.show();
        TableWindow &w = f.app.window();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The spy starts after show, so it counts only the exit from the request.
        QSignalSpy exited(&f.app, &Application::exited);

        request(f.app);
        QCOMPARE(exited.size(), 1);
        QCOMPARE(f.sounds->calls.count(QStringLiteral("shutdown")), 1);
        QVERIFY(!w.isVisible());
        QVERIFY(!tableparts::flightTimer(w, Side::Player)->isActive());
        QVERIFY(!tableparts::flightTimer(w, Side::Banker)->isActive());

        // Nothing runs the shutdown twice, and nothing comes back on screen.
        w.close();
        f.app.exitGame();
        emit f.app.game().quitChosen();
        QCOMPARE(exited.size(), 1);
        QCOMPARE(f.sounds->calls.count(QStringLiteral("shutdown")), 1);
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
        // While closing, a question is answered No without a box appearing.
        QCOMPARE(w.ask(Message(Message::Id::GameLost)), TableView::Answer::No);
    }

    // The player's own choices come back at the next start; the switches
    // start on as always.
    void settingsSurviveARestart()
    {
        QTemporaryDir dir;
        {
            Run first(dir.path());
            QVERIFY(!first.app.settings().choices().hints && !first.app.settings().choices().highContrast); // the first run as always
            tableparts::menuAction(first.window(), QStringLiteral("hints"))->trigger();
            tableparts::menuAction(first.window(), QStringLiteral("highContrast"))->trigger();
            // The music switch is turned off here, and the second run must start with it on.
            tableparts::menuAction(first.window(), QStringLiteral("music"))->trigger(); // not remembered
            QVERIFY(first.window().asked.isEmpty());
        }
        Run second(dir.path());
        QVERIFY(second.app.settings().choices().hints);
        QVERIFY(second.app.settings().choices().highContrast);
        QVERIFY(second.app.settings().switches().music);
        QVERIFY(tableparts::menuAction(second.window(), QStringLiteral("hints"))->isChecked());
        QVERIFY(tableparts::menuAction(second.window(), QStringLiteral("highContrast"))->isChecked());
        QVERIFY(second.app.appearance().isHighContrast());
        QVERIFY(second.window().asked.isEmpty());
    }

    // A damaged settings file: the usual settings, one message, and the
    // file as it was however often the choices change.
    void statisticsUnavailable_data();
    void statisticsUnavailable();

    // No usable home for an installed program: one word at the start, a
    // game that plays and saves nothing, and not a file written anywhere.
    void noHomeWritesNothing()
    {
        QTemporaryDir work;
        const QString previous = QDir::currentPath();
        // With relative paths landing in the work folder, any file written there shows up in the
        // listing at the end.
        QVERIFY(QDir::setCurrent(work.path())); // where relative paths would land
        GameFolders folders;
        // Installed, with no home folder given; media is only a path and must not be created.
        folders.installed = true;
        folders.media = work.filePath(QStringLiteral("media"));
        {
            Application app({folders, {}, [](Settings &settings, SoundSystem &sounds) {
                                 return std::make_unique<ListeningWindow>(settings, sounds);
                             }});
            app.start(7);
            app.show();
            auto &window = static_cast<ListeningWindow &>(app.window());
            // Waits until the single no-home message has been shown.
            QTRY_COMPARE(window.asked, QList<Message::Id>{Message::Id::NoHome});
            tableparts::menuAction(window, QStringLiteral("hints"))->trigger();
            app.game().saveGame();
            QCOMPARE(window.asked.last(), Message::Id::SaveFailed);
            app.game().loadGame();
            QCOMPARE(window.asked.last(), Message::Id::LoadFailed);
            QCOMPARE(window.asked.count(Message::Id::NoHome), 1);
            QVERIFY(!window.asked.contains(Message::Id::SettingsUnsaved));
            QVERIFY(!window.asked.contains(Message::Id::StatisticsUnavailable));
            app.exitGame();
        }
        // The old current folder is restored before the check, so the check does not depend on it.
        QDir::setCurrent(previous);
        // Hidden entries count too, so any dot file written would fail the test.
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    void damagedSettingsFileIsKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("gamedata/settings.ini"));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        static const char bytes[] = "[General\nhints=true\x00\xff garbage [[[";
        // sizeof minus 1 drops only the terminating zero and keeps the embedded zero byte, which a
        // C-string constructor would cut at.
        const QByteArray damaged(bytes, sizeof bytes - 1);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        Run run(dir.path());
        // The damaged file yields the usual settings, so hints are off.
        QVERIFY(!run.app.settings().choices().hints);
        QCOMPARE(run.window().asked, QList<Message::Id>{Message::Id::SettingsUnreadable});
        tableparts::menuAction(run.window(), QStringLiteral("hints"))->trigger();
        tableparts::menuAction(run.window(), QStringLiteral("highContrast"))->trigger();
        QVERIFY(run.app.settings().choices().hints);
        QCOMPARE(run.window().asked.size(), 1);
        // Two changed choices later, the file's bytes are still exactly the damaged ones.
        QCOMPARE(contents(path), damaged);
    }
};

// A statistics file that cannot be used: the game plays on, says so once,
// and leaves the file as it was.
void TestApplication::statisticsUnavailable_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("damaged") << false;
    QTest::newRow("held by another running copy") << true;
}

void TestApplication::statisticsUnavailable()
{
    QFETCH(bool, locked);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gamedata/statistics.sqlite"));
    std::unique_ptr<StatisticsWriter> other;
    if (locked) {
        // A second writer opens the file first and holds it for the whole test.
        other = std::make_unique<StatisticsWriter>(path);
        other->start();
        other->flush();
    } else {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4096 bytes of one value, which is not a usable database.
        file.write(QByteArray(4096, '\x5a'));
    }
    // Bytes before the run, compared at the end to show nothing was written.
    const QByteArray before = contents(path);

    Run run(dir.path());
    QTRY_COMPARE(run.window().asked, QList<Message::Id>{Message::Id::StatisticsUnavailable});
    // Rounds go on as ever: bet 1, stand, next.
    GameController &game = run.app.game();
    TableWindow &window = run.window();
    auto flyAll = [&window, &game] {
        // At most 5000 ticks per call, so a game that never settles fails the test instead of
        // hanging it.
        for (int tick = 0; tick < 5000 && (game.isCardFlying() || game.model().isAutoPlaying()); ++tick) {
            tableparts::tick(window, TableView::Side::Player);
            tableparts::tick(window, TableView::Side::Banker);
        }
    };
    // A stake of 1 set through the spinner, as the player would set it.
    tableparts::spinner(window)->setValue(1);
    for (int round = 0; round < 3; ++round) {
        flyAll();
        game.bet();
        game.stand();
        flyAll();
        // After the stand and its flights, the round must be settled.
        QCOMPARE(game.model().phase(), GameModel::Phase::RoundOver);
        game.nextRound();
    }
    // Three rounds later, still only the one message.
    QCOMPARE(run.window().asked, QList<Message::Id>{Message::Id::StatisticsUnavailable});
    QCOMPARE(contents(path), before);
}

// QTEST_MAIN supplies main with an application object for the widgets.
QTEST_MAIN(TestApplication)
#include "tst_application.moc"
