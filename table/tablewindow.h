#pragma once

#include "settingsvalues.h"
#include "tableview.h"

#include <QMainWindow>

class FlightAnimator;
class Settings;
class SoundSystem;
class TableCanvas;
class TableMenus;
class TableZoom;

// The card table: the main window of the program and the game's view. It
// is a shell around its parts: the canvas shows the scenes the game sends,
// the animator flies the dealt cards, the menus and keys tell what the
// player chooses, and the zoom fits the table to the window. The player's
// commands leave as signals; the window never calls the game.
class TableWindow : public QMainWindow, public TableView
{
    Q_OBJECT

public:
    TableWindow(Settings &settings, SoundSystem &sounds, QWidget *parent = nullptr);
    ~TableWindow() override;

    // Start-up: each image button shows its normal plate.
    void resetButtonPictures();
    // The player's choices from the settings window: the music starts or
    // stops with its switch, everything else follows the settings.
    void applySettings(const SettingsValues &chosen);
    // Shutdown: the next close request is accepted and nothing flies any more.
    void closeForExit();
    // Puts the window in the middle of its screen's free area.
    void centreOnScreen();
    // Checks the language the program speaks now in the language menu.
    void showLanguage(Language spoken);
    // The table's zoom: 1 is its own size, the smallest.
    qreal zoom() const;
    // Before the first showing: the size the player left the table at, as
    // far as the screen holds it.
    void restoreZoom();

    // TableView
    void showScene(const TableScene &scene) override;
    void startFlight(Side side, int card) override;
    void stopFlights() override;
    Answer ask(const Message &message) override;
    QString askText(const Message &message) override;

signals:
    // The player's commands, for the game.
    void newGameChosen();
    void numberedGameChosen();
    void loadChosen();
    void saveChosen();
    void betPressed();
    void drawPressed();
    void standPressed();
    void nextPressed();
    void forwardPressed();
    void stakeChosen(int stake);
    // A dealt card has reached its slot.
    void cardLanded(TableView::Side side, int card);
    // The program's own windows and its end.
    void exitRequested();
    void settingsRequested();
    void keysRequested();
    void statisticsRequested();
    void recordsRequested();
    void rulesRequested();
    void developersRequested();
    // Ukrainian or English picked in the language menu.
    void languageChosen(Language language);
    // The table was laid out at another zoom; the small windows follow it.
    void zoomChanged(qreal zoom);
    // A line handed to screen readers: cards turned up, the result, a switch.
    void said(const QString &line);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void connectMenus();
    void toggleMusic();
    void pause();
    // The speed of the flights and whether they show at all.
    void followAnimation();
    void showZoomState();

    Settings &m_settings;
    SoundSystem &m_sounds;
    TableCanvas *m_canvas;
    TableMenus *m_menus;
    TableZoom *m_zoom;
    FlightAnimator *m_flights;
    bool m_closingForExit = false;
};
