/*
 * TableWindow builds the canvas, menus, zoom and flight animator and relays between them. Canvas
 * buttons, deck clicks and menu commands leave as the window's own signals, animator ticks move
 * the flying card on the canvas, and settings changes retune the flights and the contrast. The
 * TableView side shows scenes, starts and stops flights and asks messages through dialog boxes.
 * Shutdown goes through closeForExit: the flag it sets makes closeEvent accept, and makes ask and
 * askText return at once instead of showing anything.
 */
#include "tablewindow.h"

#include "dialogs.h"
#include "flightanimator.h"
#include "messagetext.h"
#include "settings.h"
#include "soundsystem.h"
#include "tablecanvas.h"
#include "tablemenus.h"
#include "tablezoom.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QScreen>

namespace {

// Milliseconds between the ticks of a flight, by speed; a flight keeps its
// number of ticks.
int flightInterval(AnimationSpeed speed)
{
    // Normal and Instant share the default interval; Instant is switched off in followAnimation,
    // not by its interval.
    switch (speed) {
    case AnimationSpeed::Slow:
        return 10;
    case AnimationSpeed::Fast:
        return 2;
    case AnimationSpeed::Normal:
    case AnimationSpeed::Instant:
        break;
    }
    return 5;
}

} // namespace

// Members are built in their declared order, so m_canvas exists before the menus and zoom take a
// reference to it.
TableWindow::TableWindow(Settings &settings, SoundSystem &sounds, QWidget *parent)
    : QMainWindow(parent)
    , m_settings(settings)
    , m_sounds(sounds)
    , m_canvas(new TableCanvas(this))
    , m_menus(new TableMenus(*this, *m_canvas, settings))
    , m_zoom(new TableZoom(*this, *m_canvas, settings))
    , m_flights(new FlightAnimator(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("21"));
    // The icon (seven sizes to decode) comes after the first frame: Application.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setCentralWidget(m_canvas);
    connectMenus();

    // Each canvas button maps onto the matching command signal, one to one.
    connect(m_canvas, &TableCanvas::buttonPressed, this, [this](Button which) {
        switch (which) {
        case Button::Bet: emit betPressed(); break;
        case Button::Draw: emit drawPressed(); break;
        case Button::Stand: emit standPressed(); break;
        case Button::Next: emit nextPressed(); break;
        }
    });
    connect(m_canvas, &TableCanvas::stakeChosen, this, &TableWindow::stakeChosen);
    // Clicking the deck is the same command as the draw button.
    connect(m_canvas, &TableCanvas::deckClicked, this, &TableWindow::drawPressed);
    connect(m_canvas, &TableCanvas::zoomChanged, this, &TableWindow::zoomChanged);
    connect(m_canvas, &TableCanvas::said, this, &TableWindow::said);

    connect(m_flights, &FlightAnimator::cardMoved, m_canvas, &TableCanvas::moveFlyingCard);
    connect(m_flights, &FlightAnimator::flightEnded, m_canvas, &TableCanvas::hideFlyingCard);
    connect(m_flights, &FlightAnimator::cardLanded, this, &TableWindow::cardLanded);

    connect(m_zoom, &TableZoom::stateChanged, this, &TableWindow::showZoomState);
    // Only the animation items and the contrast matter to the window; every other item is left to
    // its own listeners.
    connect(&settings, &Settings::changed, this, [this](Settings::Item item) {
        switch (item) {
        case Settings::Item::Animation:
        case Settings::Item::AnimationSpeed: followAnimation(); break;
        case Settings::Item::HighContrast: m_canvas->setHighContrast(m_settings.choices().highContrast); break;
        default: break;
        }
    });
    // The changed signal covers only later changes, so the current contrast and animation are
    // applied once here.
    m_canvas->setHighContrast(settings.choices().highContrast);
    followAnimation();
    showZoomState();
    // The size hint holds the table at zoom 1, so the window starts at the smallest zoom until
    // restoreZoom is called.
    resize(sizeHint());
}

TableWindow::~TableWindow() = default;

void TableWindow::connectMenus()
{
    TableMenus *menus = m_menus;
    connect(menus, &TableMenus::newGameChosen, this, &TableWindow::newGameChosen);
    connect(menus, &TableMenus::numberedGameChosen, this, &TableWindow::numberedGameChosen);
    connect(menus, &TableMenus::loadChosen, this, &TableWindow::loadChosen);
    connect(menus, &TableMenus::saveChosen, this, &TableWindow::saveChosen);
    connect(menus, &TableMenus::musicToggled, this, &TableWindow::toggleMusic);
    // Each switch flips the value the settings hold now, so the menu item need not carry its own
    // state.
    connect(menus, &TableMenus::soundsToggled, this, [this] { m_settings.setSounds(!m_settings.switches().sounds); });
    connect(menus, &TableMenus::animationToggled, this,
            [this] { m_settings.setAnimation(!m_settings.switches().animation); });
    connect(menus, &TableMenus::hintsToggled, this, [this] { m_settings.setHints(!m_settings.choices().hints); });
    connect(menus, &TableMenus::highContrastToggled, this,
            [this] { m_settings.setHighContrast(!m_settings.choices().highContrast); });
    connect(menus, &TableMenus::settingsChosen, this, &TableWindow::settingsRequested);
    connect(menus, &TableMenus::fullScreenToggled, m_zoom, &TableZoom::toggleFullScreen);
    connect(menus, &TableMenus::zoomInChosen, m_zoom, &TableZoom::zoomIn);
    connect(menus, &TableMenus::zoomOutChosen, m_zoom, &TableZoom::zoomOut);
    connect(menus, &TableMenus::zoomResetChosen, m_zoom, &TableZoom::reset);
    connect(menus, &TableMenus::statisticsChosen, this, &TableWindow::statisticsRequested);
    connect(menus, &TableMenus::recordsChosen, this, &TableWindow::recordsRequested);
    connect(menus, &TableMenus::pauseChosen, this, &TableWindow::pause);
    connect(menus, &TableMenus::exitChosen, this, &TableWindow::exitRequested);
    connect(menus, &TableMenus::rulesChosen, this, &TableWindow::rulesRequested);
    connect(menus, &TableMenus::developersChosen, this, &TableWindow::developersRequested);
    connect(menus, &TableMenus::keysChosen, this, &TableWindow::keysRequested);
    connect(menus, &TableMenus::languageChosen, this, &TableWindow::languageChosen);
    connect(menus, &TableMenus::stakeUpPressed, m_canvas, &TableCanvas::stepStakeUp);
    connect(menus, &TableMenus::stakeDownPressed, m_canvas, &TableCanvas::stepStakeDown);
    // The focused widget is clicked only if it is an enabled button inside the canvas; any other
    // focus, such as a menu or nothing, sends the general forward command.
    connect(menus, &TableMenus::forwardPressed, this, [this] {
        // Enter presses the button the keyboard is on; elsewhere it is the move at hand.
        auto *focused = qobject_cast<QAbstractButton *>(focusWidget());
        if (focused && focused->isEnabled() && m_canvas->isAncestorOf(focused))
            focused->click();
        else
            emit forwardPressed();
    });
    connect(menus, &TableMenus::drawPressed, this, &TableWindow::drawPressed);
    connect(menus, &TableMenus::standPressed, this, &TableWindow::standPressed);
}

void TableWindow::showZoomState()
{
    // Full screen is passed along so the menu can reflect it alongside the two zoom limits.
    m_menus->showZoom(m_zoom->canZoomIn(), m_zoom->canZoomOut(), isFullScreen());
}

void TableWindow::followAnimation()
{
    const AnimationSpeed speed = m_settings.choices().animationSpeed;
    m_flights->setInterval(flightInterval(speed));
    // Flights animate only with the animation switch on and a speed other than Instant.
    m_flights->setAnimated(m_settings.switches().animation && speed != AnimationSpeed::Instant);
}

qreal TableWindow::zoom() const { return m_canvas->zoom(); }

void TableWindow::restoreZoom() { m_zoom->restore(); }

void TableWindow::resetButtonPictures() { m_canvas->resetButtonFaces(); }

void TableWindow::showLanguage(Language spoken) { m_menus->showLanguage(spoken); }

void TableWindow::centreOnScreen()
{
    const QScreen *s = screen();
    if (!s)
        return;
    const QRect free = s->availableGeometry();
    // expandedTo keeps at least the hint size before the first showing. For example, a free-area
    // centre of (960, 520) and a size of 800x600 moves the window to (560, 220).
    const QSize size = frameGeometry().size().expandedTo(sizeHint());
    move(free.center() - QPoint(size.width() / 2, size.height() / 2));
}

void TableWindow::closeForExit()
{
    // The flag is set before close so that closeEvent accepts this one request.
    m_closingForExit = true;
    stopFlights();
    close();
}

void TableWindow::closeEvent(QCloseEvent *event)
{
    // Every way out runs the one shutdown, which closes this window itself;
    // a close request nobody turns into a shutdown leaves the table open.
    if (!m_closingForExit)
        emit exitRequested();
    // A plain close becomes an exit request and is itself refused; only a close that follows
    // closeForExit goes through.
    event->setAccepted(m_closingForExit);
}

// --- TableView --------------------------------------------------------------

void TableWindow::showScene(const TableScene &scene)
{
    m_canvas->showScene(scene);
    m_menus->setSavingAllowed(scene.savingAllowed);
}

void TableWindow::startFlight(Side side, int card) { m_flights->start(side, card); }

void TableWindow::stopFlights() { m_flights->stop(); }

TableView::Answer TableWindow::ask(const Message &message)
{
    // Nothing appears any more once the program is closing.
    if (m_closingForExit)
        return message.isQuestion() ? Answer::No : Answer::Ok;
    const MessageText words = messageText(message);
    // The dialog's answer maps onto TableView's answer; Ok is also where any other result ends up.
    switch (dialogs::messageBox(this, words.text, words.title, message.isQuestion())) {
    case dialogs::Answer::Yes: return Answer::Yes;
    case dialogs::Answer::No: return Answer::No;
    case dialogs::Answer::Ok: break;
    }
    return Answer::Ok;
}

QString TableWindow::askText(const Message &message)
{
    // While closing, the text asked for comes back empty.
    if (m_closingForExit)
        return {};
    const MessageText words = messageText(message);
    return dialogs::inputBox(this, words.title, words.text);
}

// --- The player's switches ----------------------------------------------------

void TableWindow::toggleMusic()
{
    m_settings.setMusic(!m_settings.switches().music);
    // The switch is read again after it is set, so the music follows the stored value.
    if (m_settings.switches().music)
        m_sounds.resumeMusic();
    else
        m_sounds.stopMusic();
}

void TableWindow::pause()
{
    // The pause box is modal: the music stays off until it is closed.
    m_sounds.stopMusic();
    // However the box is closed, the game goes on.
    ask(Message(Message::Id::Pause));
    // The music resumes only if its switch is on; if it was off before the pause, it stays off.
    if (m_settings.switches().music)
        m_sounds.resumeMusic();
}

void TableWindow::applySettings(const SettingsValues &chosen)
{
    // The music is started or stopped only when its switch changes, so a playing track is not
    // restarted for other changes.
    const bool musicWasOn = m_settings.switches().music;
    m_settings.setValues(chosen);
    if (m_settings.switches().music != musicWasOn) {
        if (m_settings.switches().music)
            m_sounds.resumeMusic();
        else
            m_sounds.stopMusic();
    }
    // Both volumes are applied every time, whether or not they changed.
    m_sounds.setMusicVolume(chosen.choices.musicVolume);
    m_sounds.setEffectsVolume(chosen.choices.effectsVolume);
}
