#pragma once

#include "gamemodel.h"
#include "recordsdesk.h"
#include "roundhistory.h"
#include "saveslot.h"
#include "tableview.h"

#include <QList>
#include <QObject>

#include <optional>

class DataFolder;
class GameLog;
class GameSounds;
class RandomSource;
class Settings;

// Plays the rules on the table: each command of the player goes to the
// model, and what the model reports becomes flights, effects, boxes and a
// new scene for the table. Cards fly one at a time; the opening deal and
// the banker's turn go on as each card lands.
class GameController : public QObject
{
    Q_OBJECT

public:
    using Side = TableView::Side;
    using Answer = TableView::Answer;

    // Every game has a number: its shuffles follow from that number alone.
    // `numbers` picks the numbers of new games, `deals` shuffles the cards.
    GameController(TableView &table, GameSounds &sounds, const DataFolder &files, RandomSource &deals,
                   RandomSource &numbers, Settings &settings, QObject *parent = nullptr);

    // Settled rounds and ended games go here; none by default.
    void setLog(GameLog *log) { m_history.setLog(log); }

    const GameModel &model() const { return m_model; }
    // Empty for a game loaded from a file.
    std::optional<qint64> gameNumber() const { return m_gameNumber; }
    bool isCardFlying() const { return m_flight.has_value(); }
    bool isBankerPlaying() const { return m_model.phase() == GameModel::Phase::BankerTurn; }

    // Offers a won game's score to the records table; returns the answer
    // to "another game?".
    Answer enterRecord(std::int32_t score) { return m_records.enterRecord(score); }

public slots:
    // Menu "Нова гра", start-up and another game after one is over: a game
    // with a number picked at random.
    void newGame();
    // The game with this number (1..GameModel::LargestGameNumber).
    void newGame(qint64 number);
    // Menu "Гра за номером…": asks for the number; anything but a whole
    // number in range is refused and the game goes on.
    void chooseGameNumber();
    // The spinner: the stake the player has in mind, previewed on the purses.
    void chooseStake(int stake);
    // The four buttons. A press made while a card flies, the opening deal
    // goes on or the banker plays is carried out once that is over, in the
    // order made; one that is no move by then is dropped.
    void bet();
    void drawCard();
    void stand();
    void nextRound();
    // The move forward from here: the bet, the stand, or the next round.
    void moveForward();
    // Shows the table again, as after a change of the hints.
    void refresh();
    // Menu "Зберегти": during the banker's turn the save waits for the
    // settlement, otherwise it is made at once.
    void saveGame();
    // Menu "Завантажити": a refused file leaves the game as it was.
    void loadGame();
    // The table reports that card number `card` of `side` has landed.
    void cardLanded(TableView::Side side, int card);
    // The program is closing: a game on the table is left.
    void leaveGame();

signals:
    // The player declined another game when one was over.
    void quitChosen();

private:
    struct Flight
    {
        Side side;
        int card;
    };
    enum class Press { Bet, Draw, Stand, Next };
    // What the table shows of the last painting: the four figures (or the
    // stake's preview), the result lines and the hint.
    struct Painted
    {
        int playerMoney = 100;
        int bankerMoney = 100;
        std::optional<int> pot;
        int stake = 0;
        std::optional<GameModel::Settlement> result;
        std::optional<TableScene::Hint> hint;
    };

    bool isBusy() const { return m_flight || m_model.isAutoPlaying(); }
    void press(Press press, bool offered);
    void carryOut(Press press);
    void carryOutPending();
    void beginRound();
    void continueDeal();
    void finishDeal();
    void placeBet();
    void takeCard();
    void handOver();
    void goOn();
    void followBanker(const GameModel::Report &report);
    void fly(const GameModel::DealtCard &dealt);
    void stopFlights();
    void endGame(Answer anotherGame);
    // Paints the figures, the result lines and the hint from the game, then shows.
    void repaint();
    // Shows the scene: the cards and controls as they are, the rest as painted.
    void show();
    TableScene::Row row(Side side) const;

    TableView &m_table;
    GameSounds &m_sounds;
    RandomSource &m_deals;
    RandomSource &m_numbers;
    Settings &m_settings;
    GameModel m_model;
    RoundHistory m_history;
    SaveSlot m_saveSlot;
    RecordsDesk m_records;
    std::optional<qint64> m_gameNumber;
    int m_stakeChoice = 0; // the spinner's value: it outlives a new game, the model's stake does not
    bool m_savingAllowed = false;
    Painted m_painted;
    std::optional<Flight> m_flight;
    QList<Press> m_pending;  // pressed while the game was busy
    bool m_saveHeld = false; // save asked for during the banker's turn
};
