#include "application.h"

#include "appearance.h"
#include "artwork.h"
#include "auxwindows.h"
#include "gamecontroller.h"
#include "gamepaths.h"
#include "languageswitch.h"
#include "lazyiconstyle.h"
#include "odds.h"
#include "settings.h"
#include "settingsstore.h"
#include "settingswindow.h"
#include "soundsystem.h"
#include "statisticsdesk.h"
#include "tablewindow.h"
#include "tablewiring.h"

#include <QCoreApplication>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <utility>

namespace {
// How long the rest of the start-up waits for a first frame that does not come.
constexpr int FirstFrameWait = 2000;
} // namespace

Application::Application(Parts parts, QObject *parent)
    : QObject(parent)
    , m_folders(std::move(parts.folders))
    , m_files(m_folders.data)
    , m_settings(std::make_unique<Settings>(
          std::make_unique<SettingsStore>(gamePath(m_folders.config, gamefiles::Settings))))
    , m_settingsLoaded(m_settings->load())
    , m_language(std::make_unique<LanguageSwitch>(*m_settings)) // before any window says a word
    , m_appearance(std::make_unique<Appearance>())
{
    m_sounds = parts.makeSounds ? parts.makeSounds(*m_settings, m_folders.media)
                                : std::make_unique<SilentSoundSystem>();
    m_folders.makeUserFolders();
    // The table comes first on screen; the sound device after it.
    m_sounds->hold();
    m_sounds->setMusicVolume(m_settings->choices().musicVolume);
    m_sounds->setEffectsVolume(m_settings->choices().effectsVolume);
    LazyIconStyle::install();
    m_window = parts.makeWindow ? parts.makeWindow(*m_settings, *m_sounds)
                                : std::make_unique<TableWindow>(*m_settings, *m_sounds);
    m_game = std::make_unique<GameController>(*m_window, *m_sounds, m_files, m_deals, m_numbers, *m_settings);
    m_appearance->setHighContrast(m_settings->choices().highContrast);
    connectWindow();
    m_window->showLanguage(m_language->spoken());
}

Application::~Application()
{
    m_game->setLog(nullptr);
    m_statistics.reset();
    m_aux.reset();
}

void Application::connectWindow()
{
    TableWindow *window = m_window.get();
    connectTableToGame(*window, *m_game);
    connect(m_game.get(), &GameController::quitChosen, this, &Application::exitGame);

    connect(window, &TableWindow::exitRequested, this, &Application::exitGame);
    connect(window, &TableWindow::settingsRequested, this, &Application::showSettings);
    connect(window, &TableWindow::statisticsRequested, this, &Application::showStatistics);
    connect(window, &TableWindow::languageChosen, this, &Application::switchLanguage);
    connect(window, &TableWindow::zoomChanged, m_appearance.get(), &Appearance::setZoom);
    connect(m_language.get(), &LanguageSwitch::spokenChanged, window, &TableWindow::showLanguage);

    connect(m_settings.get(), &Settings::changed, this, [this](Settings::Item item) {
        if (item == Settings::Item::HighContrast)
            m_appearance->setHighContrast(m_settings->choices().highContrast);
    });
    connect(m_settings.get(), &Settings::notSaved, this,
            [this](const FileStatus &status) { warnAboutSettings(status, Message::Id::SettingsUnsaved); });

    // The windows are made at their first showing if the player is quicker
    // than the first frame.
    const auto showAux = [this](void (AuxWindows::*showing)()) {
        return [this, showing] {
            if (AuxWindows *aux = auxWindows())
                (aux->*showing)();
        };
    };
    connect(window, &TableWindow::recordsRequested, this, showAux(&AuxWindows::showRecords));
    connect(window, &TableWindow::rulesRequested, this, showAux(&AuxWindows::showRules));
    connect(window, &TableWindow::developersRequested, this, showAux(&AuxWindows::showDevelopers));
    connect(window, &TableWindow::keysRequested, this, showAux(&AuxWindows::showKeys));
}

void Application::start()
{
    start(SeededRandom::seedFromTimeOfDay());
}

void Application::start(std::uint64_t seed)
{
    m_window->resetButtonPictures();
    m_sounds->startMusic();
    m_numbers.reseed(seed);
    m_started = true;
    m_settings->setSwitches(Switches::allOn());

    // The history goes to the statistics on a thread of its own; how the
    // player's moves compare with the odds needs the odds tables, built off
    // this thread too. Both start once the table is on screen
    // (finishStartUp()); the database opens sooner if a row comes first.
    std::optional<FileStatus> noStatistics;
    if (m_folders.hasNoHome()) {
        // Said once at the start for every file; nothing is written this run.
        noStatistics = FileStatus{FileProblem::NoHome, {}};
        m_settingsWarned = true;
    }
    m_statistics = std::make_unique<StatisticsDesk>(gamePath(m_folders.data, gamefiles::Statistics), noStatistics,
                                                    *m_window, m_window.get(), *m_sounds, *m_appearance);
    m_game->setLog(m_statistics->log());

    m_game->newGame();
}

std::future<void> Application::readFontsAhead()
{
    return std::async(std::launch::async, [] { FcInit(); });
}

AuxWindows *Application::auxWindows()
{
    if (!m_aux && m_started && !m_exiting)
        m_aux = std::make_unique<AuxWindows>(m_window.get(), *m_sounds, *m_appearance, m_folders.data);
    return m_aux.get();
}

Language Application::language() const { return m_language->spoken(); }

void Application::show()
{
    m_window->adjustSize();
    m_window->restoreZoom();
    m_window->centreOnScreen();
    // The rest of the start-up follows the first frame, or a moment after
    // showing should no frame come (a minimised start).
    m_window->installEventFilter(this);
    QTimer::singleShot(FirstFrameWait, this, &Application::finishStartUp);
    m_window->show();
    // Said once the table is up, so the player sees where the game goes on.
    if (m_folders.hasNoHome())
        QTimer::singleShot(0, this, [this] {
            if (!m_exiting)
                m_window->ask(Message(Message::Id::NoHome));
        });
    else if (!m_settingsLoaded.ok())
        QTimer::singleShot(0, this, [this] { warnAboutSettings(m_settingsLoaded, Message::Id::SettingsUnreadable); });
}

bool Application::eventFilter(QObject *watched, QEvent *event)
{
    // Queued, so the frame is on screen before anything else is made.
    if (watched == m_window.get() && event->type() == QEvent::Paint) {
        m_window->removeEventFilter(this);
        QTimer::singleShot(0, this, &Application::finishStartUp);
    }
    return QObject::eventFilter(watched, event);
}

void Application::finishStartUp()
{
    if (m_startedUp || m_exiting)
        return;
    m_startedUp = true;
    m_window->setWindowIcon(artwork::appIcon());
    m_sounds->release();
    if (m_statistics)
        m_statistics->start();
    // The one warm-up of the odds tables: no bet is placed before the first frame.
    m_oddsPrepared = std::async(std::launch::async, odds::prepare);
    auxWindows();
    emit startedUp();
}

void Application::showSettings()
{
    if (m_exiting)
        return;
    SettingsWindow dialog(m_settings->values(), m_window.get());
    if (dialog.exec() == QDialog::Accepted && !m_exiting)
        m_window->applySettings(dialog.settings());
}

void Application::showStatistics()
{
    if (!m_exiting && m_statistics)
        m_statistics->showWindow();
}

void Application::switchLanguage(Language language)
{
    if (!m_exiting)
        m_settings->setLanguage(language);
}

void Application::warnAboutSettings(const FileStatus &status, Message::Id id)
{
    // The game plays on either way; telling it more than once would nag.
    if (m_settingsWarned || m_exiting)
        return;
    m_settingsWarned = true;
    m_window->ask(Message(id, status));
}

void Application::exitGame()
{
    // Closing the table is itself a close request; it must not come back here.
    if (m_exiting)
        return;
    m_exiting = true;
    // The game on the table is left, and the history written before the end.
    m_game->leaveGame();
    m_game->setLog(nullptr);
    if (m_statistics)
        m_statistics->close();
    m_sounds->shutdown();
    m_window->closeForExit();
    if (m_aux)
        m_aux->closeAll();
    emit exited();
    QCoreApplication::exit(0);
}
