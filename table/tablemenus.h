#pragma once

#include "settingsvalues.h"

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class Settings;

// The table's menu bar and the table's keys. Every item and key is an
// action with the name the table's layout gives it; choosing one only
// tells its signal. The check marks follow the settings. Every item has a
// mnemonic and a shortcut; a Ctrl shortcut also answers to the letter its
// key gives in the Ukrainian layout. The table's own keys (the stake, Enter,
// D, S) belong to the cloth, so they stand back while the menu bar or a
// dialog has the keyboard; F10 opens the first menu.
class TableMenus : public QObject
{
    Q_OBJECT

public:
    // `table` is the cloth the table's keys belong to.
    TableMenus(QMainWindow &window, QWidget &table, const Settings &settings);

    // A shortcut and the same with the letter its key gives in the Ukrainian
    // (and, for S, the Russian) layout, when it is Ctrl and a Latin letter.
    static QList<QKeySequence> withCyrillicTwin(const QKeySequence &shortcut);

    void setSavingAllowed(bool allowed);
    // Checks the language the program speaks now.
    void showLanguage(Language spoken);
    // Full screen decides the size by itself: the zoom items wait for it.
    void showZoom(bool canZoomIn, bool canZoomOut, bool fullScreen);

signals:
    void newGameChosen();
    void numberedGameChosen();
    void loadChosen();
    void saveChosen();
    void musicToggled();
    void soundsToggled();
    void animationToggled();
    void hintsToggled();
    void highContrastToggled();
    void settingsChosen();
    void fullScreenToggled();
    void zoomInChosen();
    void zoomOutChosen();
    void zoomResetChosen();
    void statisticsChosen();
    void recordsChosen();
    void pauseChosen();
    void exitChosen();
    void rulesChosen();
    void developersChosen();
    void keysChosen();
    void languageChosen(Language language);
    // The keys of the table itself.
    void stakeUpPressed();
    void stakeDownPressed();
    void forwardPressed();
    void drawPressed();
    void standPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildGameMenu(QMenu &game);
    void buildAboutMenu(QMenu &about);
    void buildLanguageMenu();
    void buildKeys();
    void retranslate();
    void showChecks();
    QAction *addItem(QMenu &menu, const QString &name, const QKeySequence &shortcut, void (TableMenus::*chosen)());
    void openFirstMenu();

    QMainWindow &m_window;
    QWidget &m_table;
    const Settings &m_settings;
    QMenu *m_gameMenu = nullptr;
    QMenu *m_aboutMenu = nullptr;
    QMenu *m_zoomMenu = nullptr;
    QAction *m_saving = nullptr;
    QAction *m_music = nullptr;
    QAction *m_sounds = nullptr;
    QAction *m_animation = nullptr;
    QAction *m_hints = nullptr;
    QAction *m_highContrast = nullptr;
    QAction *m_fullScreen = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QAction *m_zoomReset = nullptr;
    QAction *m_ukrainian = nullptr;
    QAction *m_english = nullptr;
};
