/*
 * Tests saving and loading a game through the TestGame fixture. A round is played to a stand,
 * saveGame writes a fixed-width row of 323 bytes, and the tests patch that row at byte offsets
 * before calling loadGame. The checks cover the messages the table shows and what the model and
 * table hold after a load. They also cover the phase text a save writes, the refusal of malformed
 * or unplayable rows without touching the running game, and whether a save waits or is made at
 * once while cards fly. `contents` and `put` read and write the file, while savegame::encode and
 * savedgamemapping::record build the same row without the controller.
 */
#include "testgame.h"
#include "testfiles.h"

#include "gamepaths.h"
#include "savedgamemapping.h"
#include "savegame.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using Button = TableView::Button;
using Label = FakeTable::Label;
using Phase = GameModel::Phase;

namespace {
// The table shows this text after each successful save. Tests compare against it to tell a save
// from a refusal or a failure.
const QString Saved = QStringLiteral("Гру успішно збережено... Для продовження натисніть на кнопку...");

// The same random bytes at every run.
QByteArray noise(int size)
{
    // A seeded QRandomGenerator repeats its sequence. bounded(256) yields 0 to 255, so each byte
    // can take any value.
    QRandomGenerator random(21);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    return bytes;
}

// A game right after the player has stood and the round is settled.
void playToStand(TestGame &g)
{
    g.start();
    g.bet(10);
    g.table.click(Button::Stand);
    // The bet of 10 and the stand must leave the banker's turn finished, so a save right after
    // writes a settled round. The "Finish" phase text and the offsets used below rely on that.
    QVERIFY(!g.game.isBankerPlaying());
}

SavedGame decoded(const QByteArray &row)
{
    SavedGame s;
    // QVERIFY returns from the function it is written in, so it is wrapped in a lambda that is
    // called at once. A failed decode then records a test failure and `decoded` still returns the
    // default SavedGame.
    [&] { QVERIFY(savegame::decode(row, s).ok()); }();
    return s;
}
} // namespace

class TestSavedGame : public QObject
{
    Q_OBJECT

private slots:
    void saveAndLoadRoundTrip()
    {
        TestGame g;
        playToStand(g);
        const QString path = g.files.savedGamePath();
        // The save is made through the controller, so the table's message and title are checked as
        // well as the file.
        g.game.saveGame();
        QCOMPARE(g.table.lastMessage()->text, Saved);
        QCOMPARE(g.table.lastMessage()->title, QStringLiteral("Збереження гри"));
        const QByteArray saved = contents(path);
        // A settled round saves as 323 bytes, with the phase in the 20 bytes from offset 300,
        // space-padded.
        QCOMPARE(saved.size(), 323);
        QCOMPARE(saved.mid(300, 20), QByteArray("Finish              "));
        // Saving again with no play in between gives identical bytes, so nothing in the row
        // changes from one save to the next.
        g.game.saveGame();
        QCOMPARE(contents(path), saved);

        // Snapshots taken before play moves on. The stake of 3 and track 5 set below must not
        // survive the load.
        const GameModel before = g.model();
        const std::int16_t trackBefore = g.table.track;
        g.table.click(Button::Next); // play on, then come back
        g.table.setStake(3);
        g.table.track = 5; // the music moved on meanwhile
        g.game.loadGame();

        QCOMPARE(g.table.lastMessage()->text, QStringLiteral("Гру успішно завантажено... Для продовження натисніть на кнопку..."));
        QCOMPARE(g.table.lastMessage()->title, QStringLiteral("Завантаження гри"));
        const GameModel &m = g.model();
        QCOMPARE(m.deck(), before.deck());
        QCOMPARE(m.playerHand(), before.playerHand());
        QCOMPARE(m.bankerHand(), before.bankerHand());
        QCOMPARE(m.playerMoney(), before.playerMoney());
        QCOMPARE(m.bankerMoney(), before.bankerMoney());
        QCOMPARE(m.evaluationCount(), before.evaluationCount());
        QCOMPARE(m.winCount(), before.winCount());
        QCOMPARE(g.table.track, trackBefore);
        // Whatever phase the file held, a load leaves phase Resumed, a pot of 0 rather than no
        // pot, and a stake of 0.
        QCOMPARE(m.phase(), Phase::Resumed);
        QCOMPARE(m.pot(), std::optional<std::int16_t>(0));
        QCOMPARE(m.stake(), 0);
        QCOMPARE(g.table.rows(), FakeTable::Rows::FaceUp);
        QVERIFY(!g.table.scene.result);

        // Only Next is usable, the spinner is off at 0, stake and pot show 0.
        QVERIFY(!g.table.isButtonEnabled(Button::Bet));
        QVERIFY(!g.table.isButtonEnabled(Button::Draw));
        QVERIFY(!g.table.isButtonEnabled(Button::Stand));
        QVERIFY(g.table.isButtonEnabled(Button::Next));
        QVERIFY(!g.table.spinnerEnabled());
        QCOMPARE(g.table.scene.spinnerValue, 0);
        QCOMPARE(g.table.label(Label::Stake), QStringLiteral("0"));
        QCOMPARE(g.table.label(Label::Pot), QStringLiteral("0"));
        // The list holding only the saved track shows that the load restarted that track once, and
        // only that one.
        QCOMPARE(g.table.tracksPlayed, QList<int>{trackBefore});

        // Saving right after the load writes the phase the load left.
        g.game.saveGame();
        // Phase Resumed saves as "0", unlike the "Finish" of a settled round. phaseFieldRoundTrips
        // builds on this.
        QCOMPARE(contents(path).mid(300, 20), QByteArray("0                   "));

        // Play goes on with the next round.
        g.table.click(Button::Next);
        QCOMPARE(g.model().phase(), Phase::Betting);
        // The two purses hold 200 between them, so no stake leaks out through the load.
        QCOMPARE(g.model().playerMoney() + g.model().bankerMoney(), 200);
    }

    // What a save writes for each phase, and what a load leaves, round-trips byte for byte.
    void phaseFieldRoundTrips_data()
    {
        // `field` is written into the 20-byte phase slot at offset 300. `resaved` is what the next
        // save writes after loading it.
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("resaved");
        QTest::newRow("a stand") << QByteArray("Finish              ") << QByteArray("0                   ");
        QTest::newRow("a number") << QByteArray("-17                 ") << QByteArray("-17                 ");
        // The space-padded " 12.5Stavka" comes back as "12". The load keeps the leading whole
        // number and drops the fraction and the text.
        QTest::newRow("a number with text") << QByteArray(" 12.5Stavka         ") << QByteArray("12                  ");
    }
    void phaseFieldRoundTrips()
    {
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, resaved);
        TestGame g;
        playToStand(g);
        g.game.saveGame();
        QByteArray row = contents(g.files.savedGamePath());
        // Only the phase slot is patched; every other byte stays as the controller wrote it.
        row.replace(300, 20, field);
        put(g.files.savedGamePath(), row);
        g.game.loadGame();
        g.game.saveGame();
        const QByteArray again = contents(g.files.savedGamePath());
        QCOMPARE(again.mid(300, 20), resaved);
        // Everything else comes back as it was, but the stake a load clears.
        QCOMPARE(again.left(300), row.left(300).replace(31, 4, " 0  "));
        // After a load and save, the three bytes after the phase slot read " 0 ".
        QCOMPARE(again.mid(320), QByteArray(" 0 "));
        // A second load and save must reproduce `again` exactly, so one cycle is enough to reach a
        // stable row.
        g.game.loadGame();
        g.game.saveGame();
        QCOMPARE(contents(g.files.savedGamePath()), again);
    }

    void loadedFlags_data()
    {
        // `music` is written into the 5 bytes at offset 10. `musicOn` is the switch expected after
        // the load.
        QTest::addColumn<QByteArray>("music");
        QTest::addColumn<bool>("musicOn");
        QTest::newRow("False stops the music") << QByteArray("False") << false;
        QTest::newRow("True restarts the track") << QByteArray("True ") << true;
        // Lower-case "true " is not taken as a value, so the switch keeps what the fixture already
        // had, which is on.
        QTest::newRow("lower case leaves the flag") << QByteArray("true ") << true;
    }
    void loadedFlags()
    {
        QFETCH(QByteArray, music);
        QFETCH(bool, musicOn);
        TestGame g;
        playToStand(g);
        // The row is encoded directly instead of saved, so no save message is shown before the
        // load.
        QByteArray row = savegame::encode(savedgamemapping::record(g.model(), g.settings.switches(), g.table.track, {}));
        row.replace(10, 5, music);
        put(g.files.savedGamePath(), row);
        g.game.loadGame();
        QCOMPARE(g.settings.switches().music, musicOn);
        // Music never plays while the menu shows it off.
        QCOMPARE(g.table.musicStops, musicOn ? 0 : 1);
        QCOMPARE(g.table.tracksPlayed.size(), musicOn ? 1 : 0);
    }

    void refusedFileKeepsTheGame_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("present");
        // "missing" writes no file, while "empty" writes a file of zero bytes. "short" is one byte
        // under the 323 of a full row.
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("short") << QByteArray(322, ' ') << true;
        QTest::newRow("blank row") << QByteArray(323, ' ') << true; // purses 0 would win a game without evaluations
    }
    void refusedFileKeepsTheGame()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, present);
        TestGame g;
        // newGame starts the deal, so a card is in flight when the refused load is attempted.
        g.game.newGame(); // a card is in the air
        const QString path = g.files.savedGamePath();
        if (present)
            put(path, bytes);
        const GameModel before = g.model();
        // Flights stopped so far are counted, because a refused load must not stop the card in the
        // air.
        const int stops = g.table.flightsStopped;
        g.game.loadGame();
        // Exactly one message appears, under the load title, and it is not the success text.
        QCOMPARE(g.table.messages.size(), 1);
        QCOMPARE(g.table.messages[0].title, QStringLiteral("Завантаження гри"));
        QVERIFY(g.table.messages[0].text != QStringLiteral("Гру успішно завантажено... Для продовження натисніть на кнопку..."));
        QCOMPARE(g.model().deck(), before.deck());
        QCOMPARE(g.model().playerHand(), before.playerHand());
        QCOMPARE(g.model().phase(), before.phase());
        QCOMPARE(g.table.flightsStopped, stops);
        // A refused load neither creates nor deletes the file.
        QCOMPARE(QFile::exists(path), present);
        // The deal goes on.
        g.table.land();
        // Once the table reports the landing, the deal continues to the banker's second card,
        // which shows the flight state survived the refusal.
        QCOMPARE(g.model().bankerHand().count, 2);
    }

    // Values the rules cannot play are refused with the first one named, and
    // a file that holds no saved game at all is called so; the game stays as
    // it was.
    void unplayableRecordIsRefused_data()
    {
        // `field` is written at `offset` into a freshly saved row. `words` is the text expected
        // right after the fixed prefix of the refusal message.
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("words");
        // Blank, zero-byte and noise rows all get the same text for a file with no saved game, not
        // an error about a single field.
        QTest::newRow("blank row") << 0 << QByteArray(323, ' ') << "він порожній або містить не збережену гру";
        QTest::newRow("zero bytes") << 0 << QByteArray(323, '\0') << "він порожній або містить не збережену гру";
        // The deck is 52 fields of 4 bytes from offset 42, so this row blanks bytes 42 to 249, the
        // whole deck.
        QTest::newRow("blank deck") << 42 << QByteArray(52 * 4, ' ') << "він порожній або містить не збережену гру";
        QTest::newRow("noise") << 0 << noise(323) << "він порожній або містить не збережену гру";
        // 42 + 4 * 17 = 110, the start of the 18th deck field. One bad card among valid ones is
        // named by its value.
        QTest::newRow("one 0 among the deck's cards") << 42 + 4 * 17 << QByteArray(" 0  ") << "число 0 не є кодом карти";
        QTest::newRow("card 114 in the deck") << 42 << QByteArray(" 114") << "число 114 не є кодом карти";
        QTest::newRow("card 100 in the deck") << 246 << QByteArray(" 100") << "число 100 не є кодом карти";
        // The banker's hand count sits at offset 250 and the player's at 272, each 2 bytes, with 0
        // to 5 allowed. The cards of each hand follow in 4-byte fields.
        QTest::newRow("banker holds 6") << 250 << QByteArray(" 6") << "кількість карт у руці (6) поза межами від 0 до 5";
        QTest::newRow("player holds -1") << 272 << QByteArray("-1") << "кількість карт у руці (-1) поза межами від 0 до 5";
        QTest::newRow("card 501 in a hand") << 252 << QByteArray(" 501") << "число 501 не є кодом карти";
        QTest::newRow("negative card in a hand") << 290 << QByteArray("-101") << "число -101 не є кодом карти";
        // The deck position sits at offset 294, and both 54 and 0 fall outside 1 to 53.
        QTest::newRow("DeckPos 54") << 294 << QByteArray(" 54") << "позиція в колоді (54) поза межами від 1 до 53";
        QTest::newRow("DeckPos 0") << 294 << QByteArray(" 0 ") << "позиція в колоді (0) поза межами від 1 до 53";
        // An evaluation count of 40000 is refused as out of range and named by its offset 0, not
        // by its value.
        QTest::newRow("40000 evaluations") << 0 << QByteArray("40000") << "число в полі на позиції 0 виходить за межі допустимого";
    }
    void unplayableRecordIsRefused()
    {
        QFETCH(int, offset);
        QFETCH(QByteArray, field);
        QFETCH(QString, words);
        TestGame g;
        playToStand(g);
        g.game.saveGame();
        QByteArray row = contents(g.files.savedGamePath());
        row.replace(offset, field.size(), field);
        put(g.files.savedGamePath(), row);
        const GameModel before = g.model();
        // `kept` encodes the running game before the load. Equal bytes afterwards show the refusal
        // changed nothing, including the switches and the track.
        const QByteArray kept = savegame::encode(savedgamemapping::record(g.model(), g.settings.switches(), g.table.track, {}));
        g.game.loadGame();
        const QString text = g.table.lastMessage()->text;
        QVERIFY2(text.startsWith(QStringLiteral("Файл збереженої гри пошкоджено: ") + words), qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("Поточна гра триває.")));
        QCOMPARE(savegame::encode(savedgamemapping::record(g.model(), g.settings.switches(), g.table.track, {})), kept);
        QCOMPARE(g.model().phase(), before.phase());
        // The damaged file stays on disk as written.
        QCOMPARE(contents(g.files.savedGamePath()), row);
    }

    void loadDuringAFlightStopsItAndClearsSlots()
    {
        TestGame g;
        playToStand(g);
        g.game.saveGame();
        g.table.click(Button::Next);
        // A new round with three draws fills the player's hand to five cards. The load must clear
        // all of them from the slots.
        g.bet(2);
        for (int i = 0; i < 3; ++i)
            g.table.click(Button::Draw);
        g.game.newGame(); // first card of the new deal in the air
        g.game.loadGame();
        // The load stops every card still flying, here at least two.
        QVERIFY(g.table.flightsStopped >= 2);
        QVERIFY(!g.game.isCardFlying());
        // The slots show the loaded hands and nothing of the game before.
        for (int i = 0; i < 5; ++i) {
            // A slot is shown exactly when its index is below the loaded hand's count. Any slot
            // left over from the abandoned five-card hand would fail this.
            QCOMPARE(g.table.playerSlots()[static_cast<std::size_t>(i)], i < g.model().playerHand().count);
            QCOMPARE(g.table.bankerSlots()[static_cast<std::size_t>(i)], i < g.model().bankerHand().count);
        }
        // A landing reported for the stopped flight changes nothing.
        const auto count = g.model().playerHand().count;
        // A landing report that arrives after the load is ignored. The hand and the Resumed phase
        // stay.
        g.game.cardLanded(TableView::Side::Player, 1);
        QCOMPARE(g.model().playerHand().count, count);
        QCOMPARE(g.model().phase(), Phase::Resumed);
    }

    // Saving while the banker still plays waits for the settlement, so the
    // stakes are never saved out of both purses.
    void saveDuringTheBankersTurnWaits()
    {
        TestGame g;
        // These stacked cards leave the banker still drawing after the stand, as the next check
        // confirms.
        g.startWith({110, 102, 109, 103, 104, 105, 106});
        g.bet(10);
        g.game.stand();
        QVERIFY(g.game.isBankerPlaying());
        g.game.saveGame();
        g.game.saveGame(); // asked twice, made once
        const QString path = g.files.savedGamePath();
        // Nothing is written and no message is shown while the banker's turn is still open.
        QVERIFY(!QFile::exists(path));
        QVERIFY(g.table.messages.isEmpty());
        // The landing lets the banker finish. The deferred save is written then, once, and purses
        // totalling 200 show the stakes are back in the purses.
        g.table.land();
        const SavedGame s = decoded(contents(path));
        QCOMPARE(s.playerMoney + s.bankerMoney, 200);
        QCOMPARE(g.table.messages.size(), 1);
        QCOMPARE(g.table.messages[0].text, Saved);
    }

    // Stand, choose a new game, save while the opening cards fly: the save
    // is made there and then, and the next stand does not save again.
    void saveDuringTheDealIsMadeAtOnce()
    {
        TestGame g;
        playToStand(g);
        // A new game asked for right after a settled round starts a deal with its first card in
        // flight.
        g.game.newGame(); // the first card of the deal is in the air
        QVERIFY(g.game.isCardFlying());
        g.game.saveGame();
        QCOMPARE(g.table.messages.size(), 1);
        QCOMPARE(g.table.messages[0].text, Saved);
        const QByteArray row = contents(g.files.savedGamePath());
        // The save holds the deal as it stands, phase "Stavka" with one player card, rather than
        // waiting for the deal to end.
        QCOMPARE(row.mid(300, 20), QByteArray("Stavka              "));
        QCOMPARE(decoded(row).playerCount, 1);

        g.table.land();
        g.bet(1);
        g.table.click(Button::Stand);
        g.table.click(Button::Next);
        g.bet(1);
        g.table.click(Button::Stand);
        // Later stands produce no second message and leave the file unchanged, so no save request
        // was left pending.
        QCOMPARE(g.table.messages.size(), 1);
        QCOMPARE(contents(g.files.savedGamePath()), row);
    }

    void saveFailureIsReported()
    {
        TestGame g;
        playToStand(g);
        // A file where the saves folder should be.
        put(g.dir.path() + QStringLiteral("/gamedata/saves"), "x");
        g.game.saveGame();
        QCOMPARE(g.table.messages.size(), 1);
        QVERIFY(g.table.messages[0].text != Saved);
        QVERIFY(g.table.messages[0].text.startsWith(QStringLiteral("Не вдалося зберегти гру: не вдалося створити папку")));
        // The failed save leaves the blocking file as it was.
        QCOMPARE(contents(g.dir.path() + QStringLiteral("/gamedata/saves")), QByteArray("x"));
    }
};

// QTEST_GUILESS_MAIN runs the tests with a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(TestSavedGame)
#include "tst_savedgame.moc"
