#pragma once

#include "datafolder.h"
#include "gamefolders.h"
#include "message.h"
#include "random.h"
#include "settingsvalues.h"

#include <QObject>
#include <QString>

#include <functional>
#include <future>
#include <memory>
#include <optional>

class Appearance;
class AuxWindows;
class GameController;
class LanguageSwitch;
class Settings;
class SoundSystem;
class StatisticsDesk;
class TableWindow;

// The running program: it owns the settings, the game, the sound, the
// table window and the windows around it, wires the player's commands from
// the window to the game, starts them in order and ends them in one way
// only.
class Application : public QObject
{
    Q_OBJECT

public:
    // Makes the sound system over the settings and the media folder.
    using SoundFactory = std::function<std::unique_ptr<SoundSystem>(const Settings &settings, const QString &mediaDir)>;
    // Makes the table window; tests hand in one whose boxes answer from a script.
    using WindowFactory = std::function<std::unique_ptr<TableWindow>(Settings &, SoundSystem &)>;

    // What the program is made of; tests change what they need.
    struct Parts
    {
        GameFolders folders;
        // Silence by default.
        SoundFactory makeSounds;
        // The plain table window by default.
        WindowFactory makeWindow;
    };

    explicit Application(Parts parts, QObject *parent = nullptr);
    ~Application() override;

    // Reads the font configuration on a thread of its own. Called before the
    // QApplication is made: the table's text needs it for the first frame,
    // and reading it takes longer than anything else before that frame.
    static std::future<void> readFontsAhead();

    // Prepares everything and deals the first round; the table is not yet shown.
    // Game numbers follow the time of day, or a given seed to replay a run.
    void start();
    void start(std::uint64_t seed);
    // Shows the table window, centred on the screen.
    void show();

    bool isExiting() const { return m_exiting; }

    TableWindow &window() { return *m_window; }
    GameController &game() { return *m_game; }
    Settings &settings() { return *m_settings; }
    SoundSystem &sounds() { return *m_sounds; }
    const Appearance &appearance() const { return *m_appearance; }
    // The records, rules and developers windows; null before start(). They
    // are made after the table's first frame, or here when asked for sooner.
    AuxWindows *auxWindows();
    // The table's first frame has been painted and what waited for it is done.
    bool isStartedUp() const { return m_startedUp; }

    // The language the program speaks now.
    Language language() const;

public slots:
    // Stops the music, closes every window and ends the event loop; runs once.
    void exitGame();
    // The settings window, modal over the table.
    void showSettings();
    // The statistics window, modal over the table.
    void showStatistics();
    // Speaks that language from now on, in every window, and remembers it.
    void switchLanguage(Language language);

signals:
    void exited();
    // After the table's first frame: the sound plays, the other windows exist.
    void startedUp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectWindow();
    // What the first frame need not wait for: the window icon, the sound
    // device, the music, the records, rules and developers windows. Runs once.
    void finishStartUp();
    void warnAboutSettings(const FileStatus &status, Message::Id id);

    GameFolders m_folders;
    DataFolder m_files;
    std::unique_ptr<Settings> m_settings;
    FileStatus m_settingsLoaded; // read before anything is made from the settings
    bool m_settingsWarned = false; // a settings file problem is told once a run
    std::unique_ptr<LanguageSwitch> m_language;
    std::unique_ptr<Appearance> m_appearance;
    SeededRandom m_deals{0};
    SeededRandom m_numbers{0}; // seeded once from the clock: picks each new game's number
    std::unique_ptr<SoundSystem> m_sounds;
    std::unique_ptr<TableWindow> m_window;
    std::unique_ptr<GameController> m_game;
    std::unique_ptr<AuxWindows> m_aux; // made at start-up, gone before the table
    std::unique_ptr<StatisticsDesk> m_statistics;
    std::future<void> m_oddsPrepared;
    bool m_exiting = false;
    bool m_started = false;
    bool m_startedUp = false;
};
