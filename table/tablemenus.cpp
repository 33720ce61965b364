/*
 * Builds the main window's menu bar and the table's keyboard actions, then keeps their texts,
 * check marks and enabled states in step with the program. Every menu item is an action whose
 * object name is the key that retranslate uses to find it and set its caption, so the items are
 * built with empty text and worded afterwards. Choosing an item only emits a signal; the check
 * marks of the switch items come from Settings through showChecks. The table's keys are actions on
 * the cloth widget rather than menu items, so they work only while the keyboard is inside the
 * cloth.
 */
#include "tablemenus.h"

#include "settings.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <array>

// The object is parented to the window, so it lives as long as the window. The order matters:
// retranslate finds actions by name and showChecks uses m_music and the other switch items, so
// both run only after every build step. The event filter on the window brings LanguageChange
// events to retranslate.
TableMenus::TableMenus(QMainWindow &window, QWidget &table, const Settings &settings)
    : QObject(&window), m_window(window), m_table(table), m_settings(settings)
{
    setObjectName(QStringLiteral("menus"));
    m_gameMenu = window.menuBar()->addMenu(QString());
    m_gameMenu->setObjectName(QStringLiteral("ewr"));
    m_aboutMenu = window.menuBar()->addMenu(QString());
    m_aboutMenu->setObjectName(QStringLiteral("wqe"));
    buildGameMenu(*m_gameMenu);
    buildAboutMenu(*m_aboutMenu);
    buildLanguageMenu();
    buildKeys();
    retranslate();
    showChecks();
    connect(&settings, &Settings::changed, this, &TableMenus::showChecks);
    window.installEventFilter(this);
}

// The item starts with no text and is worded later by retranslate under `name`, so a new item
// needs a matching entry there. For a Ctrl+letter shortcut the item also gets the Ukrainian-layout
// twin.
QAction *TableMenus::addItem(QMenu &menu, const QString &name, const QKeySequence &shortcut,
                             void (TableMenus::*chosen)())
{
    QAction *item = menu.addAction(QString());
    item->setObjectName(name);
    item->setShortcuts(withCyrillicTwin(shortcut));
    connect(item, &QAction::triggered, this, chosen);
    return item;
}

void TableMenus::buildGameMenu(QMenu &game)
{
    addItem(game, QStringLiteral("NewGame"), Qt::Key_F2, &TableMenus::newGameChosen);
    addItem(game, QStringLiteral("numberedGame"), Qt::CTRL | Qt::Key_G, &TableMenus::numberedGameChosen);
    addItem(game, QStringLiteral("opening"), Qt::Key_F3, &TableMenus::loadChosen);
    m_saving = addItem(game, QStringLiteral("saving"), Qt::Key_F4, &TableMenus::saveChosen);

    // The settings decide the check marks; a click only asks for the flip.
    m_music = addItem(game, QStringLiteral("music"), Qt::CTRL | Qt::Key_M, &TableMenus::musicToggled);
    m_sounds = addItem(game, QStringLiteral("sounds"), Qt::CTRL | Qt::Key_S, &TableMenus::soundsToggled);
    m_animation = addItem(game, QStringLiteral("anime"), Qt::CTRL | Qt::Key_A, &TableMenus::animationToggled);
    m_hints = addItem(game, QStringLiteral("hints"), Qt::Key_F8, &TableMenus::hintsToggled);
    m_highContrast = addItem(game, QStringLiteral("highContrast"), Qt::Key_F9, &TableMenus::highContrastToggled);
    // A click flips a checkable action's own mark; showChecks puts it back in line with the
    // settings when they report a change.
    for (QAction *item : {m_music, m_sounds, m_animation, m_hints, m_highContrast})
        item->setCheckable(true);
    addItem(game, QStringLiteral("settings"), Qt::CTRL | Qt::Key_P, &TableMenus::settingsChosen);

    game.addSeparator();
    // Its mark is set by showZoom, not by the settings.
    m_fullScreen = addItem(game, QStringLiteral("fullScreen"), Qt::Key_F11, &TableMenus::fullScreenToggled);
    m_fullScreen->setCheckable(true);
    m_zoomMenu = game.addMenu(QString());
    m_zoomMenu->setObjectName(QStringLiteral("zoomMenu"));
    m_zoomIn = addItem(*m_zoomMenu, QStringLiteral("zoomIn"), Qt::CTRL | Qt::Key_Equal, &TableMenus::zoomInChosen);
    // Replaces the list addItem set, so both Ctrl+= and Ctrl++ zoom in.
    m_zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    m_zoomOut = addItem(*m_zoomMenu, QStringLiteral("zoomOut"), Qt::CTRL | Qt::Key_Minus, &TableMenus::zoomOutChosen);
    m_zoomReset = addItem(*m_zoomMenu, QStringLiteral("zoomReset"), Qt::CTRL | Qt::Key_0, &TableMenus::zoomResetChosen);
    game.addSeparator();

    addItem(game, QStringLiteral("statistics"), Qt::Key_F7, &TableMenus::statisticsChosen);
    addItem(game, QStringLiteral("records"), Qt::Key_F5, &TableMenus::recordsChosen);
    addItem(game, QStringLiteral("pause"), Qt::Key_F6, &TableMenus::pauseChosen);
    addItem(game, QStringLiteral("wert"), Qt::Key_F12, &TableMenus::exitChosen);
}

void TableMenus::buildAboutMenu(QMenu &about)
{
    addItem(about, QStringLiteral("rules"), Qt::Key_F1, &TableMenus::rulesChosen);
    addItem(about, QStringLiteral("about"), Qt::CTRL | Qt::Key_I, &TableMenus::developersChosen);
    addItem(about, QStringLiteral("keys"), Qt::CTRL | Qt::Key_K, &TableMenus::keysChosen);
}

void TableMenus::buildLanguageMenu()
{
    // Said in both languages, so that it is found from either.
    QMenu *languages = m_window.menuBar()->addMenu(QStringLiteral("&Мова / Language"));
    languages->setObjectName(QStringLiteral("languageMenu"));
    // Exclusive, so checking one language unchecks the other. These two actions are not in
    // retranslate's table: their captions are fixed, each in its own language.
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    m_ukrainian = languages->addAction(QStringLiteral("&Українська"));
    m_ukrainian->setObjectName(QStringLiteral("ukrainian"));
    // With Shift kept, Ctrl+Shift+U also gets its twin Ctrl+Shift+Г, since U is index 20 in the
    // layout string.
    m_ukrainian->setShortcuts(withCyrillicTwin(Qt::CTRL | Qt::SHIFT | Qt::Key_U));
    m_english = languages->addAction(QStringLiteral("&English"));
    m_english->setObjectName(QStringLiteral("english"));
    m_english->setShortcuts(withCyrillicTwin(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    for (QAction *item : {m_ukrainian, m_english}) {
        item->setCheckable(true);
        group->addAction(item);
    }
    connect(m_ukrainian, &QAction::triggered, this, [this] { emit languageChosen(Language::Ukrainian); });
    connect(m_english, &QAction::triggered, this, [this] { emit languageChosen(Language::English); });
}

void TableMenus::buildKeys()
{
    // Keys go by the physical key: the letter that key gives in the
    // Ukrainian layout counts too (D gives "в", S gives "і", or "ы").
    constexpr int CyrillicVe = 0x0412;
    constexpr int UkrainianI = 0x0406;
    constexpr int CyrillicYeru = 0x042B;
    struct Key
    {
        const char *name;
        QList<QKeySequence> keys;
        void (TableMenus::*pressed)();
    };
    const std::array<Key, 5> keys{{
        {"stakeUpKey", {Qt::Key_Up, Qt::Key_Plus, Qt::Key_Equal}, &TableMenus::stakeUpPressed},
        {"stakeDownKey", {Qt::Key_Down, Qt::Key_Minus}, &TableMenus::stakeDownPressed},
        {"forwardKey", {Qt::Key_Return, Qt::Key_Enter}, &TableMenus::forwardPressed},
        {"drawKey", {Qt::Key_D, CyrillicVe}, &TableMenus::drawPressed},
        {"standKey", {Qt::Key_S, UkrainianI, CyrillicYeru}, &TableMenus::standPressed},
    }};
    // Each action is owned by and added to the cloth with WidgetWithChildrenShortcut, so it fires
    // only while focus is on the cloth or inside it. That is why these keys stand back when the
    // menu bar or a dialog has the keyboard. They have no Ctrl, so withCyrillicTwin would add
    // nothing, and the Cyrillic keys are listed by hand above.
    for (const Key &key : keys) {
        auto *action = new QAction(&m_table);
        action->setObjectName(QLatin1String(key.name));
        action->setShortcuts(key.keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, key.pressed);
        m_table.addAction(action);
    }

    // F10 opens the menu bar from anywhere in the window, as desktops do.
    auto *menuKey = new QAction(&m_window);
    menuKey->setObjectName(QStringLiteral("menuKey"));
    menuKey->setShortcut(Qt::Key_F10);
    menuKey->setShortcutContext(Qt::WindowShortcut);
    connect(menuKey, &QAction::triggered, this, &TableMenus::openFirstMenu);
    m_window.addAction(menuKey);
}

// Making the game menu's action active on the bar opens that menu.
void TableMenus::openFirstMenu() { m_window.menuBar()->setActiveAction(m_gameMenu->menuAction()); }

// Only the first key of the sequence is looked at. An empty sequence gives an empty list, and
// anything without Ctrl, or outside A to Z, comes back alone.
QList<QKeySequence> TableMenus::withCyrillicTwin(const QKeySequence &shortcut)
{
    if (shortcut.isEmpty())
        return {};
    QList<QKeySequence> all{shortcut};
    const QKeyCombination combination = shortcut[0];
    const Qt::Key key = combination.key();
    if (!(combination.keyboardModifiers() & Qt::ControlModifier) || key < Qt::Key_A || key > Qt::Key_Z)
        return all;
    // The letters of the Ukrainian layout on the keys of A to Z.
    static constexpr char16_t Ukrainian[] = u"ФИСВУАПРШОЛДЬТЩЗЙКІЕГМЦЧНЯ";
    const auto twin = [&](char16_t letter) {
        return QKeySequence(QKeyCombination(combination.keyboardModifiers(), Qt::Key(letter)));
    };
    // The index is the letter's place from A. For Ctrl+S it is 18, which gives І, and the
    // Ukrainian letter's code stands as the Qt key, with the same modifiers.
    all << twin(Ukrainian[key - Qt::Key_A]);
    if (key == Qt::Key_S)
        all << twin(u'Ы'); // the Russian layout
    return all;
}

bool TableMenus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::LanguageChange)
        retranslate();
    // The event is never swallowed; the window still gets its LanguageChange.
    return QObject::eventFilter(watched, event);
}

void TableMenus::retranslate()
{
    // Each with its mnemonic, one letter to a menu.
    m_gameMenu->setTitle(tr("&Гра"));
    m_aboutMenu->setTitle(tr("&Про гру"));
    m_zoomMenu->setTitle(tr("Ма&сштаб"));
    const std::pair<const char *, QString> items[] = {
        {"NewGame", tr("&Нова гра")},
        {"numberedGame", tr("&Гра за номером…")},
        {"opening", tr("&Завантажити")},
        {"saving", tr("З&берегти")},
        {"music", tr("&Музика")},
        {"sounds", tr("Зв&уки")},
        {"anime", tr("&Анімація")},
        {"hints", tr("Під&казки")},
        {"highContrast", tr("&Висока контрастність")},
        {"settings", tr("Нала&штування…")},
        {"statistics", tr("Ста&тистика")},
        {"records", tr("&Рекорди")},
        {"pause", tr("&Пауза")},
        {"wert", tr("Ви&хід")},
        {"rules", tr("&Правила")},
        {"about", tr("&Розробники")},
        {"keys", tr("&Клавіші")},
        {"fullScreen", tr("На весь &екран")},
        {"zoomIn", tr("&Збільшити")},
        {"zoomOut", tr("З&меншити")},
        {"zoomReset", tr("Звичайний &розмір")},
    };
    // findChild searches the window's whole tree, reaching actions inside the menus. A name with
    // no matching action is skipped without error.
    for (const auto &[name, caption] : items) {
        if (auto *item = m_window.findChild<QAction *>(QLatin1String(name)))
            item->setText(caption);
    }
}

void TableMenus::showChecks()
{
    m_music->setChecked(m_settings.switches().music);
    m_sounds->setChecked(m_settings.switches().sounds);
    m_animation->setChecked(m_settings.switches().animation);
    m_hints->setChecked(m_settings.choices().hints);
    m_highContrast->setChecked(m_settings.choices().highContrast);
}

void TableMenus::setSavingAllowed(bool allowed) { m_saving->setEnabled(allowed); }

void TableMenus::showLanguage(Language spoken)
{
    // Any language other than English checks Ukrainian.
    m_ukrainian->setChecked(spoken != Language::English);
    m_english->setChecked(spoken == Language::English);
}

void TableMenus::showZoom(bool canZoomIn, bool canZoomOut, bool fullScreen)
{
    m_zoomIn->setEnabled(!fullScreen && canZoomIn);
    m_zoomOut->setEnabled(!fullScreen && canZoomOut);
    // Reset is enabled exactly when zoom out is, and all three items stay off in full screen.
    m_zoomReset->setEnabled(!fullScreen && canZoomOut);
    m_fullScreen->setChecked(fullScreen);
}
