/*
 * Drives the whole table window through a TableFixture. The tests cover the fixed layout and
 * menus, keyboard reach, rounds played by clicks and by keys, screen-reader text, and hints
 * checked against the external simulator. They also cover card flights, zoom and full screen,
 * hover faces, pause and the on/off switches. Each test builds its own fixture, acts on the
 * window, and reads back the fixture's game, model, settings, recorded sound calls or recorded
 * message boxes. Cards come from code lists given to dealRound or stackNextDeck. Flights are run
 * to the end with fly or stepped one tick at a time with tableparts::tick, reaching inside the
 * window through tableparts.
 */
#include "tableparts.h"
#include "tablefixture.h"
#include "hintpanel.h"
#include "updown.h"
#include "artwork.h"

#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QToolButton>

namespace {

using Side = TableView::Side;
using Button = TableView::Button;

// Cards dealt player, banker, player, banker, then three for the player and
// three for the banker: the player stands on 20 with five cards, the banker
// draws up to five cards and stops on 17.
const std::initializer_list<int> FullRound{102, 202, 103, 203, 104, 105, 106, 207, 302, 303};

// Searches all descendants by object name and returns null when no label has that name.
QLabel *label(const TableWindow &window, const char *name)
{
    return window.findChild<QLabel *>(QLatin1String(name));
}

} // namespace

class TestTableWindow : public QObject
{
    Q_OBJECT

private:
    // Moves the pointer as the window system would, so that moves over
    // labels and disabled buttons reach the table the way they do on screen.
    static void pointAt(TableWindow &window, QWidget *target, QPoint pos = {})
    {
        // A null pos, including an explicit QPoint(0, 0), means the target's centre.
        if (pos.isNull())
            pos = target->rect().center();
        // The move goes to the window handle, so the point is mapped into window coordinates
        // first.
        QTest::mouseMove(window.windowHandle(), target->mapTo(&window, pos));
    }

    // The loop index is cast to Button, so indices 0 to 3 must match Bet, Draw, Stop and Next in
    // the order of the arguments. Every enabled button must show its Normal face and every
    // disabled one its Disabled face, which also catches a Hover face left behind.
    static void checkButtons(TableFixture &f, bool stavka, bool draw, bool stop, bool next, bool spinner)
    {
        const std::array<bool, 4> expected{stavka, draw, stop, next};
        for (int b = 0; b < 4; ++b) {
            const ImageButton *button = f.button(static_cast<Button>(b));
            const bool on = expected[static_cast<std::size_t>(b)];
            QVERIFY2(button->isEnabled() == on, qPrintable(button->objectName()));
            QCOMPARE(button->face(), on ? ImageButton::Normal : ImageButton::Disabled);
        }
        QCOMPARE(tableparts::spinner(f.window)->isEnabled(), spinner);
    }

    static void click(TableFixture &f, Button which) { QTest::mouseClick(f.button(which), Qt::LeftButton); }

    // One click on the spinner's up arrow per unit, then Bet; as spinnerStaysInRange shows, stakes
    // above 10 stop at 10.
    static void placeBet(TableFixture &f, int stake)
    {
        for (int i = 0; i < stake; ++i)
            QTest::mouseClick(tableparts::spinner(f.window)->upButton(), Qt::LeftButton);
        click(f, Button::Bet);
    }

    // Waits only for exposure; tests that send keys also activate the window and wait for that.
    static void showWindow(TableWindow &window)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

private slots:
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Label1") << "Label1" << QRect(16, 24, 273, 41) << true;
        QTest::newRow("Label5") << "Label5" << QRect(504, 24, 233, 33) << true;
        QTest::newRow("Label4") << "Label4" << QRect(728, 24, 49, 33) << true;
        for (int i = 0; i < 5; ++i) {
            const QString banker = QStringLiteral("Picture2_%1").arg(i);
            const QString player = QStringLiteral("Picture3_%1").arg(i);
            // Slots are spaced 120 pixels apart, so Picture2_4 sits at x = 16 + 4 × 120 = 496. The
            // banker's row is at y 64 and the player's at y 368, and every slot is hidden until a
            // card lands.
            QTest::newRow(qPrintable(banker)) << banker << QRect(16 + 120 * i, 64, 104, 158) << false;
            QTest::newRow(qPrintable(player)) << player << QRect(16 + 120 * i, 368, 104, 158) << false;
        }
        QTest::newRow("Picture1") << "Picture1" << QRect(672, 64, 101, 157) << true;
        QTest::newRow("Picture4") << "Picture4" << QRect(664, 72, 100, 154) << false;
        QTest::newRow("Label9") << "Label9" << QRect(624, 240, 105, 33) << true;
        QTest::newRow("Label8") << "Label8" << QRect(728, 240, 49, 33) << true;
        QTest::newRow("Label11") << "Label11" << QRect(552, 272, 177, 33) << true;
        QTest::newRow("Label12") << "Label12" << QRect(728, 272, 49, 33) << true;
        QTest::newRow("Label13") << "Label13" << QRect(360, 320, 105, 33) << true;
        QTest::newRow("Label14") << "Label14" << QRect(472, 320, 33, 33) << true;
        QTest::newRow("UpDown1") << "UpDown1" << QRect(512, 320, 17, 33) << true;
        QTest::newRow("CmdStavka") << "CmdStavka" << QRect(544, 320, 233, 33) << false;
        QTest::newRow("Label2") << "Label2" << QRect(16, 328, 217, 41) << true;
        QTest::newRow("CmdDraw") << "CmdDraw" << QRect(664, 384, 113, 33) << false;
        QTest::newRow("CmdStop") << "CmdStop" << QRect(664, 440, 113, 33) << false;
        QTest::newRow("CmdNext") << "CmdNext" << QRect(664, 496, 113, 33) << false;
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(bool, shown);
        TableFixture f;
        const auto *widget = f.window.findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
        // isHidden is used because the window is not shown here, and isVisible would be false for
        // every child.
        QCOMPARE(!widget->isHidden(), shown);
    }

    void windowFrame()
    {
        TableFixture f;
        QCOMPARE(f.window.objectName(), QStringLiteral("Form1"));
        QCOMPARE(f.window.windowTitle(), QStringLiteral("21"));
        QVERIFY(f.window.windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(f.window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(f.window.centralWidget()->size(), QSize(794, 548));
        // The central widget carries the table green, the same colour the ImageButton tests paint
        // behind the buttons.
        QCOMPARE(f.window.centralWidget()->palette().color(QPalette::Window), QColor(0, 128, 0));
        showWindow(f.window);
        // Today's size is the smallest.
        QCOMPARE(f.window.centralWidget()->size(), QSize(794, 548));
        QCOMPARE(f.window.centralWidget()->minimumSize(), QSize(794, 548));
        QCOMPARE(f.window.zoom(), 1.0);
        QVERIFY(label(f.window, "Label6")->isHidden());
        QVERIFY(label(f.window, "Label6")->text().isEmpty());
        QCOMPARE(tableparts::flightTimer(f.window, Side::Player)->objectName(), QStringLiteral("TmrMovePlayer"));
        QCOMPARE(tableparts::flightTimer(f.window, Side::Banker)->objectName(), QStringLiteral("TmrMoveComputer"));

        // The flying card stays above whatever it passes over.
        QWidget *table = f.window.centralWidget();
        f.window.showScene(TableScene{}); // the buttons come with the first scene
        for (const char *name : {"CmdDraw", "Label12", "UpDown1"}) {
            const auto *under = table->findChild<QWidget *>(QLatin1String(name));
            // The three targets are a button, a label and the spinner. childAt two pixels inside
            // each corner must return the flying card, so the card has to sit above all of them.
            tableparts::flyingCard(f.window)->move(under->geometry().topLeft());
            tableparts::flyingCard(f.window)->show();
            QCOMPARE(table->childAt(under->geometry().topLeft() + QPoint(2, 2)), tableparts::flyingCard(f.window));
        }
    }

    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("checkable");
        // The menu column holds the object name the QMenu is found by; menus() maps each name to
        // the title expected.
        const QString game = QStringLiteral("ewr"), about = QStringLiteral("wqe");
        QTest::newRow("NewGame") << game << "NewGame" << "&Нова гра" << QKeySequence(Qt::Key_F2) << false;
        QTest::newRow("numberedGame") << game << "numberedGame" << "&Гра за номером…" << QKeySequence(Qt::CTRL | Qt::Key_G) << false;
        QTest::newRow("opening") << game << "opening" << "&Завантажити" << QKeySequence(Qt::Key_F3) << false;
        QTest::newRow("saving") << game << "saving" << "З&берегти" << QKeySequence(Qt::Key_F4) << false;
        QTest::newRow("music") << game << "music" << "&Музика" << QKeySequence(Qt::CTRL | Qt::Key_M) << true;
        QTest::newRow("sounds") << game << "sounds" << "Зв&уки" << QKeySequence(Qt::CTRL | Qt::Key_S) << true;
        QTest::newRow("anime") << game << "anime" << "&Анімація" << QKeySequence(Qt::CTRL | Qt::Key_A) << true;
        QTest::newRow("settings") << game << "settings" << "Нала&штування…" << QKeySequence(Qt::CTRL | Qt::Key_P) << false;
        QTest::newRow("records") << game << "records" << "&Рекорди" << QKeySequence(Qt::Key_F5) << false;
        QTest::newRow("pause") << game << "pause" << "&Пауза" << QKeySequence(Qt::Key_F6) << false;
        QTest::newRow("fullScreen") << game << "fullScreen" << "На весь &екран" << QKeySequence(Qt::Key_F11) << true;
        QTest::newRow("wert") << game << "wert" << "Ви&хід" << QKeySequence(Qt::Key_F12) << false;
        QTest::newRow("rules") << about << "rules" << "&Правила" << QKeySequence(Qt::Key_F1) << false;
        QTest::newRow("about") << about << "about" << "&Розробники" << QKeySequence(Qt::CTRL | Qt::Key_I) << false;
        QTest::newRow("keys") << about << "keys" << "&Клавіші" << QKeySequence(Qt::CTRL | Qt::Key_K) << false;
    }
    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, checkable);
        TableFixture f;
        const auto *owner = f.window.findChild<QMenu *>(menu);
        QVERIFY(owner);
        QCOMPARE(owner->title(), menu == QLatin1String("ewr") ? QStringLiteral("&Гра") : QStringLiteral("&Про гру"));
        QAction *item = tableparts::menuAction(f.window, name);
        QVERIFY(item);
        QVERIFY(owner->actions().contains(item));
        QCOMPARE(item->text(), caption);
        QCOMPARE(item->shortcut(), shortcut);
        QCOMPARE(item->isCheckable(), checkable);
        QVERIFY(item->isEnabled());
        // The switches are on, as the start-up leaves them; nothing else is checked.
        const bool on = name == QLatin1String("music") || name == QLatin1String("sounds") || name == QLatin1String("anime");
        QCOMPARE(item->isChecked(), on);
    }

    // Every menu and item is reached from the keyboard: a mnemonic of its
    // own within its menu, and a shortcut; a Ctrl shortcut also answers to
    // the letter its key gives in the Ukrainian layout.
    void everyItemHasItsKeys()
    {
        TableFixture f;
        // Returns the lower-cased letter after the first ampersand, or a null QChar when there is
        // none or the ampersand ends the text; "З&берегти" gives "б".
        const auto mnemonic = [](const QString &text) {
            const qsizetype amp = text.indexOf(u'&');
            return amp >= 0 && amp + 1 < text.size() ? text.at(amp + 1).toLower() : QChar();
        };
        QSet<QChar> titles;
        // Menu-bar titles need mnemonics distinct from one another, checked separately from the
        // items inside each menu.
        for (QAction *title : f.window.menuBar()->actions()) {
            QVERIFY2(!mnemonic(title->text()).isNull(), qPrintable(title->text()));
            QVERIFY2(!titles.contains(mnemonic(title->text())), qPrintable(title->text()));
            titles << mnemonic(title->text());
        }
        // findChildren also returns submenus, so each menu's letters are checked on their own. An
        // item that opens a submenu needs a mnemonic but no shortcut.
        for (const QMenu *menu : f.window.findChildren<QMenu *>()) {
            QSet<QChar> letters;
            for (QAction *item : menu->actions()) {
                if (item->isSeparator())
                    continue;
                const QChar letter = mnemonic(item->text());
                QVERIFY2(!letter.isNull() && !letters.contains(letter), qPrintable(item->text()));
                letters << letter;
                if (!item->menu())
                    QVERIFY2(!item->shortcuts().isEmpty(), qPrintable(item->text()));
                const QKeySequence first = item->shortcut();
                // A Ctrl-plus-Latin-letter shortcut needs a second sequence for the same key in
                // the Ukrainian layout. Keys such as F2 or Ctrl+0 need only one.
                if (!first.isEmpty() && (first[0].keyboardModifiers() & Qt::ControlModifier) && first[0].key() >= Qt::Key_A
                    && first[0].key() <= Qt::Key_Z)
                    QVERIFY2(item->shortcuts().size() >= 2, qPrintable(item->text()));
            }
        }
    }

    // Ctrl shortcuts in the Ukrainian layout: Ctrl+Ш (the key of I) opens
    // the developers, Ctrl+Ь (M) switches the music.
    void ctrlShortcutsInTheUkrainianLayout()
    {
        TableFixture f;
        showWindow(f.window);
        QApplication::setActiveWindow(&f.window);
        QSignalSpy developers(&f.window, &TableWindow::developersRequested);
        const auto ctrl = [&f](int key) {
            // The key code is the Cyrillic capital letter and the text its lower case, as that
            // layout delivers the key; press and release are sent separately.
            QTest::sendKeyEvent(QTest::Press, &f.window, Qt::Key(key), QString(QChar(key).toLower()), Qt::ControlModifier);
            QTest::sendKeyEvent(QTest::Release, &f.window, Qt::Key(key), QString(QChar(key).toLower()), Qt::ControlModifier);
        };
        ctrl(0x0428); // Ш
        QCOMPARE(developers.count(), 1);
        // Music is read before the press and compared after, so the test holds whichever state the
        // settings start in.
        const bool music = f.settings.switches().music;
        ctrl(0x042C); // Ь
        QCOMPARE(f.settings.switches().music, !music);
    }

    void focusOrder()
    {
        TableFixture f;
        TableScene everything;
        // With every move allowed in the scene, all four buttons take part in the tab chain. The
        // loop's last stop is CmdDraw again, so the chain of five wraps around.
        everything.moves = {true, true, true, true};
        f.window.showScene(everything);
        showWindow(f.window);
        QApplication::setActiveWindow(&f.window);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.button(Button::Draw)->setFocus(Qt::TabFocusReason);
        for (const char *next : {"CmdStop", "UpDown1", "CmdStavka", "CmdNext", "CmdDraw"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(next));
        }
    }

    // The availability of the buttons and the spinner through one round,
    // every step a real click; the painting alongside.
    void roundDrivenByClicks()
    {
        TableFixture f;
        showWindow(f.window);
        f.game.newGame();
        QVERIFY(label(f.window, "Label8")->text().isEmpty()); // the pot was never set
        f.dealRound(FullRound);
        checkButtons(f, true, false, false, false, true);
        QVERIFY(!f.button(Button::Bet)->isHidden());

        // The stake is taken from both sides: the pot reads 6, and both figures fall from 100 to
        // 97.
        placeBet(f, 3);
        QCOMPARE(label(f.window, "Label14")->text(), QStringLiteral("3"));
        QCOMPARE(label(f.window, "Label8")->text(), QStringLiteral("6"));
        QCOMPARE(label(f.window, "Label12")->text(), QStringLiteral("97"));
        QCOMPARE(label(f.window, "Label4")->text(), QStringLiteral("97"));
        checkButtons(f, false, true, true, false, false);
        // The banker's first card lies face down during the player's turn.
        QCOMPARE(tableparts::slot(f.window, Side::Banker, 0)->pixmap().cacheKey(), tableparts::backPicture(f.window).cacheKey());
        QCOMPARE(tableparts::slot(f.window, Side::Banker, 1)->pixmap().cacheKey(), tableparts::facePicture(f.window, 203).cacheKey());
        QCOMPARE(tableparts::slot(f.window, Side::Player, 0)->pixmap().cacheKey(), tableparts::facePicture(f.window, 102).cacheKey());

        // Each Draw starts a flight that must land before the next click; card 3 lands as 104 and
        // card 5 as 106.
        for (int card = 3; card <= 5; ++card) {
            QVERIFY(f.button(Button::Draw)->isEnabled());
            click(f, Button::Draw);
            f.fly();
            QCOMPARE(tableparts::slot(f.window, Side::Player, card - 1)->pixmap().cacheKey(),
                     tableparts::facePicture(f.window, 100 + card + 1).cacheKey());
        }
        // After the fifth card Draw goes off, and only Stop is left.
        checkButtons(f, false, false, true, false, false);

        click(f, Button::Stand);
        checkButtons(f, false, false, false, true, false);
        QCOMPARE(f.model().phase(), GameModel::Phase::BankerTurn);
        // The result lines wait for the settlement, landing after landing.
        while (f.flying()) {
            QVERIFY(label(f.window, "Label6")->isHidden());
            QVERIFY(label(f.window, "Label7")->isHidden());
            // Each tick advances the banker's flight; the loop ends once the fixture reports no
            // flight, after the banker's last card.
            tableparts::tick(f.window, TableView::Side::Banker);
        }
        QCOMPARE(f.model().bankerHand().count, std::int16_t{5});
        QVERIFY(!label(f.window, "Label6")->isHidden());
        QCOMPARE(label(f.window, "Label6")->text(), QStringLiteral("Переміг Гравець"));
        QCOMPARE(label(f.window, "Label7")->text(), QStringLiteral("Очок у Гравця -  20. Очок у Банківника -  17"));
        const QLabel *points = label(f.window, "Label7");
        // The points label must be wide enough for its whole text rather than keeping its designed
        // width.
        QVERIFY(points->width() >= points->fontMetrics().horizontalAdvance(points->text()));
        QCOMPARE(points->pos(), QPoint(16, 280));
        QCOMPARE(tableparts::slot(f.window, Side::Banker, 0)->pixmap().cacheKey(), tableparts::facePicture(f.window, 202).cacheKey());
        // The player takes the pot, 97 + 6 = 103, and the pot label then shows "0" rather than
        // going empty.
        QCOMPARE(label(f.window, "Label12")->text(), QStringLiteral("103"));
        QCOMPARE(label(f.window, "Label8")->text(), QStringLiteral("0"));
        checkButtons(f, false, false, false, true, false);

        click(f, Button::Next);
        checkButtons(f, true, false, false, false, true);
        QCOMPARE(f.model().phase(), GameModel::Phase::Dealing); // the next deal is under way
        QVERIFY(label(f.window, "Label6")->isHidden());
    }

    // A whole round without the mouse: keys on the table, as a player presses them.
    void roundByKeys()
    {
        TableFixture f;
        showWindow(f.window);
        QApplication::setActiveWindow(&f.window);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.dealRound(FullRound);
        auto press = [&f](int key) {
            // The text of a Cyrillic letter key is the letter itself.
            const bool cyrillic = key >= 0x400 && key <= 0x4ff;
            const QString text = cyrillic ? QString(QChar(key)).toLower() : QString();
            QTest::sendKeyEvent(QTest::Click, &f.window, static_cast<Qt::Key>(key), text, Qt::NoModifier);
        };

        // Up and Plus raise the spinner and Minus lowers it: 1, 2, 3, then back to 2.
        press(Qt::Key_Up);
        press(Qt::Key_Plus);
        press(Qt::Key_Up);
        press(Qt::Key_Minus);
        QCOMPARE(tableparts::spinner(f.window)->value(), 2);
        press(Qt::Key_Return); // the bet
        QCOMPARE(f.model().phase(), GameModel::Phase::PlayerTurn);
        QCOMPARE(f.model().stake(), 2);
        press(Qt::Key_Up); // the spinner is off now
        QCOMPARE(tableparts::spinner(f.window)->value(), 2);

        press(Qt::Key_D);
        QVERIFY(f.flying());
        press(0x0412); // "в", where D lies in the Ukrainian layout: waits for the flight
        f.fly();
        QCOMPARE(f.model().playerHand().count, std::int16_t{4});
        // A click on the deck takes a card too.
        QTest::mouseClick(f.window.findChild<QLabel *>(QStringLiteral("Picture1")), Qt::LeftButton);
        f.fly();
        QCOMPARE(f.model().playerHand().count, std::int16_t{5});

        press(0x0406); // "і", where S lies: the stand
        QCOMPARE(f.model().phase(), GameModel::Phase::BankerTurn);
        f.fly();
        // A single fly completes the banker's whole turn and settles the round.
        QCOMPARE(f.model().phase(), GameModel::Phase::RoundOver);
        press(Qt::Key_Enter); // the next round
        QCOMPARE(f.model().phase(), GameModel::Phase::Dealing);
    }

    // What a screen reader hears: each slot names its card, or that it lies
    // face down; each figure its value, labelled by its caption; the cards
    // as they turn up with the player's points, the stake as it is chosen,
    // and the banker's cards with the result once the round is settled.
    void accessibleHand()
    {
        TableFixture f;
        showWindow(f.window);
        QStringList heard;
        connect(&f.window, &TableWindow::said, &f.window, [&heard](const QString &line) { heard << line; });

        // Dealt in the same order as FullRound: player, banker, player, banker, then the player's
        // third card and the banker's third.
        f.dealRound({107, 412, 201, 310, 105, 113});
        // Before the bet, the player's second card lies face down and the third slot is empty;
        // both slots still carry a name.
        QCOMPARE(tableparts::slot(f.window, Side::Player, 1)->accessibleName(), QStringLiteral("Ваша карта 2: лежить сорочкою догори"));
        QCOMPARE(tableparts::slot(f.window, Side::Player, 2)->accessibleName(), QStringLiteral("Ваша карта 3: немає"));
        QVERIFY(heard.isEmpty()); // nothing turned up yet

        placeBet(f, 4);
        // The spinner announces each step from 1 to 4. The fifth line comes with the bet and joins
        // the player's open cards, their points and the banker's open card.
        QCOMPARE(heard.mid(0, 4), (QStringList{"Ставка 1", "Ставка 2", "Ставка 3", "Ставка 4"}));
        QCOMPARE(heard.value(4), QStringLiteral("Ваша карта 1: сімка бубнова, Ваша карта 2: туз червовий, очок 18. "
                                                "Карта Банківника 2: десятка трефова"));
        QCOMPARE(tableparts::slot(f.window, Side::Player, 0)->accessibleName(), QStringLiteral("Ваша карта 1: сімка бубнова"));
        QCOMPARE(tableparts::slot(f.window, Side::Banker, 0)->accessibleName(), QStringLiteral("Карта Банківника 1: лежить сорочкою догори"));
        QCOMPARE(tableparts::slot(f.window, Side::Banker, 1)->accessibleName(), QStringLiteral("Карта Банківника 2: десятка трефова"));
        // Each figure once: its value, its caption the label that names it.
        QCOMPARE(label(f.window, "Label12")->accessibleName(), QStringLiteral("96"));
        QCOMPARE(label(f.window, "Label11")->buddy(), label(f.window, "Label12"));
        QCOMPARE(label(f.window, "Label8")->accessibleName(), QStringLiteral("8"));
        QCOMPARE(label(f.window, "Label9")->buddy(), label(f.window, "Label8"));

        heard.clear();
        click(f, Button::Draw);
        f.fly();
        QCOMPARE(tableparts::slot(f.window, Side::Player, 2)->accessibleName(), QStringLiteral("Ваша карта 3: п'ятірка бубнова"));
        // Each landed card gets one line with the new total, here 13 after the earlier 18.
        QCOMPARE(heard, QStringList{"Ваша карта 3: п'ятірка бубнова, очок 13"});

        // 7 + A + 5 = 13 against Q + 10 = 20: the banker stands and wins.
        heard.clear();
        click(f, Button::Stand);
        f.fly();
        QCOMPARE(tableparts::slot(f.window, Side::Banker, 0)->accessibleName(), QStringLiteral("Карта Банківника 1: дама пікова"));
        // The spoken points use one space after each dash, unlike the two-space form of
        // tabletext::points shown in Label7.
        QCOMPARE(heard, QStringList{"Карта Банківника 1: дама пікова. Переміг Банківник. Очок у Гравця - 13. "
                                    "Очок у Банківника - 20"});
        QCOMPARE(tableparts::button(f.window, Button::Next)->accessibleName(), QStringLiteral("Далі"));
    }

    // With hints on, the panel shows what twentyone-sim odds says of the
    // same position: the earlier round's cards, the player's and the banker's second.
    void hintsMatchTheSimulator()
    {
        TableFixture f;
        showWindow(f.window);
        // The item is triggered rather than set directly, so the setting changes along the same
        // path as a menu click.
        tableparts::menuAction(f.window, QStringLiteral("hints"))->trigger();
        QVERIFY(f.settings.choices().hints);
        // Round one: 19 against 19, a draw. Round two: 2 + 6 against a hidden card and the 8 of spades.
        f.dealRound({110, 210, 109, 209, 102, 305, 106, 408});
        QVERIFY(tableparts::hintPanel(f.window)->lines().isEmpty()); // not the player's turn yet
        placeBet(f, 1);
        click(f, Button::Stand);
        f.fly();
        // A draw keeps the round-one cards as seen, and they go to the simulator as --seen.
        QCOMPARE(f.model().lastOutcome(), Outcome::Draw);
        click(f, Button::Next);
        f.fly();
        placeBet(f, 1);

        QProcess sim;
        // The arguments give the player's two cards, the banker's open card and the four cards
        // seen in round one; standard output is then read as one JSON object.
        sim.start(QStringLiteral(TWENTYONE_SIM), {QStringLiteral("odds"), QStringLiteral("--player"), QStringLiteral("102,106"),
                                                   QStringLiteral("--banker-up"), QStringLiteral("408"), QStringLiteral("--seen"),
                                                   QStringLiteral("110,210,109,209"), QStringLiteral("--json")});
        // Waits 30 seconds at most; a timeout or a non-zero exit fails the test before any
        // parsing.
        QVERIFY(sim.waitForFinished(30000));
        QCOMPARE(sim.exitCode(), 0);
        const QJsonObject json = QJsonDocument::fromJson(sim.readAllStandardOutput()).object();
        auto chances = [](const QJsonObject &o) {
            return odds::Chances{o[QLatin1String("win")].toDouble(), o[QLatin1String("draw")].toDouble(),
                                 o[QLatin1String("lose")].toDouble(), o[QLatin1String("ev")].toDouble()};
        };
        odds::Figures figures;
        figures.bustNext = json[QLatin1String("bust_next")].toDouble();
        figures.stand = chances(json[QLatin1String("stand")].toObject());
        figures.draw = chances(json[QLatin1String("draw")].toObject());
        // Any best move other than "draw" counts as Stand.
        figures.best = json[QLatin1String("best")].toString() == QLatin1String("draw") ? odds::Move::Draw : odds::Move::Stand;
        figures.evOptimal = json[QLatin1String("ev_optimal")].toDouble();
        // A fresh HintPanel given the player's 8 points and the simulator's figures yields the
        // lines the window's panel must equal.
        HintPanel expected;
        expected.showHint(8, figures);
        QCOMPARE(tableparts::hintPanel(f.window)->lines(), expected.lines());
        // The better move (to draw on 8) lights up its button only.
        QCOMPARE(figures.best, odds::Move::Draw);
        QVERIFY(f.button(Button::Draw)->isHighlighted());
        QVERIFY(!f.button(Button::Stand)->isHighlighted());

        // Hints off: the panel empties and the highlight goes.
        tableparts::menuAction(f.window, QStringLiteral("hints"))->trigger();
        QVERIFY(tableparts::hintPanel(f.window)->lines().isEmpty());
        QVERIFY(!f.button(Button::Draw)->isHighlighted());
    }

    void flightTicks_data()
    {
        using Row = std::array<int, 6>;
        QTest::addColumn<bool>("animate");
        QTest::addColumn<Row>("player");
        QTest::addColumn<Row>("banker");
        // Each row holds the ticks taken per card, indexed 1 to 5, with entry 0 expected at 0.
        // Animated player flights take 48 ticks each while the banker's get shorter card by card;
        // without animation every card lands in one tick.
        QTest::newRow("animated") << true << Row{0, 48, 48, 48, 48, 48} << Row{0, 76, 62, 48, 35, 21};
        QTest::newRow("no animation") << false << Row{0, 1, 1, 1, 1, 1} << Row{0, 1, 1, 1, 1, 1};
    }
    void flightTicks()
    {
        using Row = std::array<int, 6>;
        QFETCH(bool, animate);
        QFETCH(Row, player);
        QFETCH(Row, banker);
        TableFixture f;
        f.settings.setAnimation(animate);
        showWindow(f.window);
        // The first game is flown out before stacking, so FullRound is dealt by the second
        // newGame.
        f.game.newGame();
        f.fly();

        f.random.stackNextDeck(QList<int>(FullRound));
        f.game.newGame();
        TableFixture::Ticks ticks = f.fly();
        placeBet(f, 1);
        for (int card = 3; card <= 5; ++card) {
            click(f, Button::Draw);
            // Only the entry for the card just drawn is copied from each fly, so each flight's
            // count stands apart.
            ticks.player[static_cast<std::size_t>(card)] = f.fly().player[static_cast<std::size_t>(card)];
        }
        click(f, Button::Stand);
        // One fly after Stand covers the banker's third to fifth cards, and their entries come
        // from it.
        const TableFixture::Ticks banker3to5 = f.fly();
        for (std::size_t c = 3; c <= 5; ++c)
            ticks.banker[c] = banker3to5.banker[c];

        QCOMPARE(ticks.player, player);
        QCOMPARE(ticks.banker, banker);
        // Every card landed and shows in its slot; nothing flies any more.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(!tableparts::slot(f.window, Side::Player, i)->isHidden());
            QVERIFY(!tableparts::slot(f.window, Side::Banker, i)->isHidden());
        }
        QVERIFY(tableparts::flyingCard(f.window)->isHidden());
        QVERIFY(!f.flying());
    }

    void flyingCardFollowsTheFlight()
    {
        TableFixture f;
        showWindow(f.window);
        f.game.newGame();
        tableparts::tick(f.window, TableView::Side::Player);
        QVERIFY(!tableparts::flyingCard(f.window)->isHidden());
        // After one tick, the card sits at the flight position divided by 15, the same conversion
        // zoomedTable applies to flights()->position().
        QCOMPARE(tableparts::flyingCard(f.window)->pos(), QPoint((10080 - 205) / 15, (960 + 95) / 15));
        QCOMPARE(tableparts::flyingCard(f.window)->pixmap().cacheKey(), tableparts::backPicture(f.window).cacheKey());
        // A new game under a flight stops it before dealing afresh.
        tableparts::menuAction(f.window, QStringLiteral("NewGame"))->trigger();
        QCOMPARE(f.model().playerHand().count, std::int16_t{1});
        // The flight is back at its starting left and no banker timer runs. The restarted deal has
        // one player card counted, and a fly brings both hands to two.
        QCOMPARE(tableparts::flights(f.window)->position().left, std::int16_t{10080});
        QVERIFY(tableparts::flyingCard(f.window)->isHidden());
        QVERIFY(!tableparts::flightTimer(f.window, Side::Banker)->isActive());
        f.fly();
        QCOMPARE(f.model().playerHand().count, std::int16_t{2});
        QCOMPARE(f.model().bankerHand().count, std::int16_t{2});
    }

    // A larger window shows the same table larger: every place, font, plate
    // and card times the zoom, the spare room split evenly around it, and
    // the pictures drawn for their pixels rather than blown up.
    void zoomedTable_data()
    {
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QPoint>("origin");
        // The room is the table size times the zoom: 794 × 1.5 = 1191 and 548 × 1.5 = 822. A room
        // 1788 wide leaves 200 spare pixels, split as 100 on each side. At 1.25 the table is 685
        // high in 785, so 50 goes above.
        QTest::newRow("1.5") << 1.5 << QSize(1191, 822) << QPoint(0, 0);
        QTest::newRow("2") << 2.0 << QSize(1588, 1096) << QPoint(0, 0);
        QTest::newRow("2, wider room") << 2.0 << QSize(1788, 1096) << QPoint(100, 0);
        QTest::newRow("1.25, taller room") << 1.25 << QSize(993, 785) << QPoint(0, 50);
    }
    void zoomedTable()
    {
        QFETCH(qreal, zoom);
        QFETCH(QSize, room);
        QFETCH(QPoint, origin);
        TableFixture f;
        showWindow(f.window);
        QWidget *table = f.window.centralWidget();
        // Geometries of the direct children are taken at zoom 1.0 before any resize, keyed by
        // object name.
        QHash<QString, QRect> base;
        for (const QWidget *child : table->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            base.insert(child->objectName(), child->geometry());
        f.game.newGame();
        f.dealRound(FullRound);
        placeBet(f, 1);

        QSignalSpy zoomed(&f.window, &TableWindow::zoomChanged);
        // Resizing the window by the difference leaves the central widget exactly the size of
        // room.
        f.window.resize(f.window.size() + room - table->size());
        QTRY_COMPARE(table->size(), room);
        QVERIFY(std::abs(f.window.zoom() - zoom) < 0.001);
        // Exactly one zoomChanged is expected for the whole resize.
        QCOMPARE(zoomed.count(), 1);

        for (const char *name : {"Label1", "Label4", "Picture1", "Picture2_0", "Picture3_1", "UpDown1", "CmdStavka",
                                 "CmdNext", "Label13", "Label14", "gameNumber", "hintPanel"}) {
            const QRect was = base.value(QLatin1String(name));
            const QRect now = table->findChild<QWidget *>(QLatin1String(name))->geometry();
            const QRectF expected(QPointF(origin) + QPointF(was.topLeft()) * zoom, QSizeF(was.size()) * zoom);
            // A pixel either way is allowed for rounding fractional positions.
            QVERIFY2(std::abs(now.x() - expected.x()) <= 1 && std::abs(now.y() - expected.y()) <= 1
                         && std::abs(now.width() - expected.width()) <= 1
                         && std::abs(now.height() - expected.height()) <= 1,
                     name);
        }
        // 24 is the label's pixel size at zoom 1.0, so at 1.5 it becomes 36.
        QCOMPARE(label(f.window, "Label1")->font().pixelSize(), qRound(24 * zoom));
        QCOMPARE(f.button(Button::Draw)->picture().deviceIndependentSize().toSize(),
                 (QSizeF(113, 33) * zoom).toSize());

        // The cards follow a moment later, drawn for the zoom.
        const QSize card = (QSizeF(artwork::CardWidth, artwork::CardHeight) * zoom).toSize();
        QLabel *first = tableparts::slot(f.window, Side::Player, 0);
        QTRY_COMPARE(first->pixmap().size(), card);
        // Cards are rendered at the zoomed size with ratio 1.0 and must equal artwork's output for
        // that zoom, not a scaled copy.
        QCOMPARE(first->pixmap().devicePixelRatio(), 1.0);
        QCOMPARE(first->pixmap().toImage(), artwork::cardFace(102, 1.0, f.window.zoom()).toImage());
        QCOMPARE(tableparts::slot(f.window, Side::Banker, 0)->pixmap().toImage(), artwork::cardBack(1.0, f.window.zoom()).toImage());
        QCOMPARE(f.window.findChild<QLabel *>(QStringLiteral("Picture1"))->pixmap().size(), card);

        // A flight keeps its ticks and lands where the zoomed slot is.
        click(f, Button::Draw);
        tableparts::tick(f.window, TableView::Side::Player);
        const QPoint at(tableparts::flights(f.window)->position().left / 15, tableparts::flights(f.window)->position().top / 15);
        QVERIFY((tableparts::flyingCard(f.window)->pos() - (origin + QPointF(at) * zoom).toPoint()).manhattanLength() <= 2);
        // One tick was already taken above, so the zoomed flight needs 47 more, keeping the tick
        // count of an unzoomed flight.
        QCOMPARE(f.fly().player[3], 47);
        QCOMPARE(tableparts::slot(f.window, Side::Player, 2)->pixmap().size(), card);

        // Back to today's size, today's pictures.
        tableparts::zoom(f.window)->reset();
        QTRY_COMPARE(table->size(), QSize(794, 548));
        QCOMPARE(f.window.zoom(), 1.0);
        QTRY_COMPARE(first->pixmap().size(), QSize(artwork::CardWidth, artwork::CardHeight));
        QCOMPARE(label(f.window, "Label1")->geometry(), base.value(QStringLiteral("Label1")));
    }

    // The steps go down to today's size and never past the screen; full
    // screen takes the zoom out of the player's hands until it is left.
    void zoomStepsAndFullScreen()
    {
        TableFixture f;
        showWindow(f.window);
        QWidget *table = f.window.centralWidget();
        QAction *in = tableparts::menuAction(f.window, QStringLiteral("zoomIn"));
        QAction *out = tableparts::menuAction(f.window, QStringLiteral("zoomOut"));
        QAction *reset = tableparts::menuAction(f.window, QStringLiteral("zoomReset"));
        // Zoom in must answer to Ctrl+= first; further sequences may follow it.
        QCOMPARE(in->shortcuts().first(), QKeySequence(Qt::CTRL | Qt::Key_Equal));
        QCOMPARE(out->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QCOMPARE(reset->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
        // At zoom 1.0, zooming out or resetting would change nothing, so both items are off.
        QVERIFY(!out->isEnabled());
        QVERIFY(!reset->isEnabled());

        in->trigger();
        const QSize screen = f.window.screen()->availableGeometry().size();
        // On a screen too small to grow, the first step may stay at 1.0, which the next check
        // allows.
        QTRY_VERIFY(f.window.frameGeometry().width() <= std::max(screen.width(), 794 + 50));
        const qreal afterIn = f.window.zoom();
        QVERIFY(afterIn == 1.0 || afterIn == 1.25);

        f.window.resize(f.window.size() + QSize(1588, 1096) - table->size());
        QTRY_COMPARE(f.window.zoom(), 2.0);
        QVERIFY(out->isEnabled());
        out->trigger();
        // Steps are 0.25: out from 2.0 gives 1.75, and the table becomes 794 × 1.75 ≈ 1390 by 548
        // × 1.75 = 959.
        QTRY_COMPARE(f.window.zoom(), 1.75);
        QCOMPARE(table->size(), QSize(1390, 959));
        reset->trigger();
        QTRY_COMPARE(f.window.zoom(), 1.0);
        QVERIFY(!out->isEnabled());

        QAction *full = tableparts::menuAction(f.window, QStringLiteral("fullScreen"));
        full->trigger();
        QTRY_VERIFY(f.window.isFullScreen());
        QVERIFY(full->isChecked());
        // In full screen the zoom-in item is disabled.
        QVERIFY(!in->isEnabled());
        full->trigger();
        QTRY_VERIFY(!f.window.isFullScreen());
        QVERIFY(!full->isChecked());
    }

    // The size a normal window settles at is kept, once, for the next run;
    // the next run opens at it as far as the screen holds it.
    void zoomIsRemembered()
    {
        TableFixture f;
        showWindow(f.window);
        QWidget *table = f.window.centralWidget();
        QSignalSpy changed(&f.settings, &Settings::changed);
        f.window.resize(f.window.size() + QSize(1588, 1096) - table->size());
        // Zoom 2.0 is stored as 200 percent; the 200 ms wait shows that no second changed signal
        // follows.
        QTRY_COMPARE(f.settings.choices().zoomPercent, 200);
        QTest::qWait(200);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<Settings::Item>(), Settings::Item::Zoom);

        // Full screen is the screen's size, not the player's.
        tableparts::menuAction(f.window, QStringLiteral("fullScreen"))->trigger();
        QTRY_VERIFY(f.window.isFullScreen());
        QTest::qWait(200);
        // Full screen changes the size but not the stored zoom.
        QCOMPARE(f.settings.choices().zoomPercent, 200);
        tableparts::menuAction(f.window, QStringLiteral("fullScreen"))->trigger();
        QTRY_VERIFY(!f.window.isFullScreen());

        TableFixture next;
        next.settings.setZoomPercent(300);
        next.window.adjustSize();
        next.window.restoreZoom();
        showWindow(next.window);
        const QSize room = next.window.screen()->availableGeometry().size();
        // fits is the largest zoom the free screen area holds, keeping 40 pixels of height spare
        // and never below 1.0. For example, 1920 by 1040 gives min(2.42, 1.82) = 1.82, so a stored
        // 300 opens at 1.82 at most.
        const qreal fits = std::max(1.0, std::min(qreal(room.width()) / 794, qreal(room.height() - 40) / 548));
        // Either the restored zoom rose above 1.0, or the screen could not hold even the 1.25
        // step.
        QTRY_VERIFY(next.window.zoom() > 1.0 || fits < 1.25);
        QVERIFY(next.window.zoom() <= std::min(3.0, fits) + 0.01);
    }

    void hover_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("picture");
        const QString table = QStringLiteral("table");
        QTest::newRow("onto an enabled button") << QStringList{"CmdStavka"} << "CmdStavka" << 1;
        QTest::newRow("then onto a label") << QStringList{"CmdStavka", "Label13"} << "CmdStavka" << 1;
        QTest::newRow("then onto the spinner") << QStringList{"CmdStavka", "UpDown1"} << "CmdStavka" << 1;
        QTest::newRow("then onto a disabled button") << QStringList{"CmdStavka", "CmdNext"} << "CmdStavka" << 1;
        // Only reaching the bare table at (400, 200) changes the face; labels, the spinner and a
        // disabled button leave it as it was on CmdStavka.
        QTest::newRow("then onto the bare table") << QStringList{"CmdStavka", "Label13", table} << "CmdStavka" << 0;
        // Draw is disabled after the deal, so pointing at it, or leaving it, keeps the same face.
        QTest::newRow("over a disabled button") << QStringList{"CmdDraw"} << "CmdDraw" << 2;
        QTest::newRow("disabled, then the table") << QStringList{"CmdDraw", table} << "CmdDraw" << 2;
    }
    void hover()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, button);
        QFETCH(int, picture);
        TableFixture f;
        showWindow(f.window);
        f.game.newGame();
        f.fly();
        QWidget *table = f.window.centralWidget();
        // The pointer starts on the bare table, so the first move onto a target is a real entry.
        pointAt(f.window, table, QPoint(400, 200));
        for (const QString &name : path) {
            if (name == QLatin1String("table"))
                pointAt(f.window, table, QPoint(400, 200));
            else
                pointAt(f.window, table->findChild<QWidget *>(name));
        }
        QCOMPARE(f.window.findChild<ImageButton *>(button)->face(), picture);
    }

    void hoveredButtonDisabledByItsClick()
    {
        TableFixture f;
        showWindow(f.window);
        f.game.newGame();
        f.fly();
        // One step up makes a stake possible, so Bet is enabled and can be hovered.
        QTest::mouseClick(tableparts::spinner(f.window)->upButton(), Qt::LeftButton);
        ImageButton *stavka = f.button(Button::Bet);
        pointAt(f.window, stavka);
        QCOMPARE(stavka->face(), ImageButton::Hover);
        const qint64 hoverKey = stavka->picture().cacheKey();
        click(f, Button::Bet);
        QCOMPARE(stavka->face(), ImageButton::Disabled);
        // A different cache key shows that the disabled face got its own picture, not the kept
        // hover one.
        QVERIFY(stavka->picture().cacheKey() != hoverKey);
        // Draw came on under no pointer: its normal plate.
        QCOMPARE(f.button(Button::Draw)->face(), ImageButton::Normal);
    }

    void damagedCardCodeLeavesSlotEmpty()
    {
        TableFixture f;
        TableScene scene;
        // 150 is a code the slot cannot show, so its slot stays hidden while the next slot still
        // shows 105.
        scene.player[0] = {SlotShows::Face, 150};
        scene.player[1] = {SlotShows::Face, 105};
        f.window.showScene(scene);
        QVERIFY(tableparts::slot(f.window, Side::Player, 0)->isHidden());
        QVERIFY(!tableparts::slot(f.window, Side::Player, 1)->isHidden());
        QCOMPARE(tableparts::slot(f.window, Side::Player, 1)->pixmap().cacheKey(), tableparts::facePicture(f.window, 105).cacheKey());
    }

    void pause_data()
    {
        QTest::addColumn<bool>("musicOn");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("music on") << true << QStringList{"stopMusic", "resumeMusic"};
        QTest::newRow("music off") << false << QStringList{"stopMusic"};
    }
    void pause()
    {
        QFETCH(bool, musicOn);
        QFETCH(QStringList, calls);
        TableFixture f;
        f.settings.setMusic(musicOn);
        // The window is not shown here; boxes records the message box the pause would have raised.
        tableparts::menuAction(f.window, QStringLiteral("pause"))->trigger();
        QCOMPARE(f.sounds.calls, calls);
        QCOMPARE(f.window.boxes.size(), 1);
        QCOMPARE(f.window.boxes[0].text, QStringLiteral("Пауза... Для продовження натисніть на кнопку..."));
        QCOMPARE(f.window.boxes[0].title, QStringLiteral("Пауза!"));
        QCOMPARE(f.window.boxes[0].question, false);
    }

    void toggles_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("music") << "music" << QStringList{"stopMusic", "resumeMusic"};
        // Switching sounds or animation makes no sound calls; only music stops and resumes.
        QTest::newRow("sounds") << "sounds" << QStringList{};
        QTest::newRow("anime") << "anime" << QStringList{};
    }
    void toggles()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, calls);
        TableFixture f;
        const auto flag = [&f, item] {
            const Switches &on = f.settings.switches();
            return item == QLatin1String("music") ? on.music : item == QLatin1String("sounds") ? on.sounds : on.animation;
        };
        QAction *action = tableparts::menuAction(f.window, item);
        // The action is checked by hand first, so the two triggers go from on to off and back to
        // on.
        action->setChecked(true);
        action->trigger();
        QVERIFY(!flag());
        QVERIFY(!action->isChecked());
        action->trigger();
        QVERIFY(flag());
        QVERIFY(action->isChecked());
        QCOMPARE(f.sounds.calls, calls);
    }

    void spinnerStaysInRange()
    {
        TableFixture f;
        f.game.newGame();
        f.fly();
        UpDown *spinner = tableparts::spinner(f.window);
        QCOMPARE(spinner->value(), 0);
        // Down from 0 stays at 0, twelve ups stop at 10, and Label14 follows the spinner.
        QTest::mouseClick(spinner->downButton(), Qt::LeftButton);
        QCOMPARE(spinner->value(), 0);
        for (int i = 0; i < 12; ++i)
            QTest::mouseClick(spinner->upButton(), Qt::LeftButton);
        QCOMPARE(spinner->value(), 10);
        QCOMPARE(label(f.window, "Label14")->text(), QStringLiteral("10"));
    }
};

// QTEST_MAIN gives the widgets their QApplication.
QTEST_MAIN(TestTableWindow)
#include "tst_tablewindow.moc"
