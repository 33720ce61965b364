#pragma once

#include "gamemodel.h"
#include "odds.h"
#include "statistics.h"

#include <QString>

#include <optional>

class GameLog;

// The history of one game as it is played: its key, its settled rounds and
// how the player's moves compare with the better move by the exact odds.
// Rounds and the end of the game go to the log, when there is one.
class RoundHistory
{
public:
    void setLog(GameLog *log) { m_log = log; }

    // A game begins, numbered or not (a loaded game's number is unknown).
    void beginGame(std::optional<qint64> number);
    // A round begins: its moves are counted afresh.
    void beginRound();
    // The player draws or stands in this position.
    void weighMove(const GameModel &model, odds::Move move);
    void roundSettled(const GameModel &model, const GameModel::Settlement &settlement);
    void gameEnded(statistics::GameResult result, std::int32_t recordScore = 0);
    // The game is left (a new game, a load, the program's end): recorded
    // as abandoned once a round of it was settled.
    void leaveGame();

private:
    GameLog *m_log = nullptr;
    QString m_gameKey;       // names this game's rounds in the history
    std::optional<qint64> m_gameNumber;
    int m_roundsSettled = 0;
    int m_decisions = 0;     // this round's draws and stand
    int m_matchedDecisions = 0;
};
