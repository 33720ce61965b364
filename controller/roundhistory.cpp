/*
 * Tracks one game for the statistics log. beginGame gives the game a fresh random key and
 * beginRound resets the move counts. weighMove counts how many of the player's moves match the
 * best move by the odds, and roundSettled and gameEnded build the rows the log receives. gameEnded
 * clears the key, and both gameEnded and leaveGame skip an empty key, so one key gets at most one
 * game row.
 */
#include "roundhistory.h"

#include "gamelog.h"

#include <QDateTime>
#include <QUuid>

void RoundHistory::beginGame(std::optional<qint64> number)
{
    m_gameKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_gameNumber = number;
    m_roundsSettled = 0;
    beginRound();
}

void RoundHistory::beginRound()
{
    m_decisions = 0;
    m_matchedDecisions = 0;
}

void RoundHistory::weighMove(const GameModel &model, odds::Move move)
{
    // Moves are weighed only when a log will receive them; without one the counts stay 0.
    if (!m_log)
        return;
    // Only what the player could see counts; a deck from a file may make it unknowable.
    const std::optional<odds::Position> seen = odds::visiblePosition(model);
    const std::optional<odds::Figures> figures = seen ? odds::compute(*seen) : std::nullopt;
    // A move whose odds cannot be worked out is not counted at all, so matchedDecisions never
    // exceeds decisions.
    if (!figures)
        return;
    ++m_decisions;
    if (figures->best == move)
        ++m_matchedDecisions;
}

void RoundHistory::roundSettled(const GameModel &model, const GameModel::Settlement &settlement)
{
    // This is counted before the log check, so leaveGame sees settled rounds even when no log is
    // attached.
    ++m_roundsSettled;
    if (!m_log)
        return;
    statistics::RoundRow row;
    row.playedAt = QDateTime::currentDateTime();
    row.gameKey = m_gameKey;
    row.gameNumber = m_gameNumber;
    row.stake = model.stake();
    for (const Hand *hand : {&model.playerHand(), &model.bankerHand()}) {
        QList<int> &cards = hand == &model.playerHand() ? row.playerCards : row.bankerCards;
        // Cards are indexed from 1, and both bounds apply, so a count beyond MaxCards still copies
        // at most MaxCards cards.
        for (int k = 1; k <= hand->count && k <= Hand::MaxCards; ++k)
            cards << (*hand)[k];
    }
    row.playerPoints = settlement.playerPoints;
    row.bankerPoints = settlement.bankerPoints;
    switch (settlement.outcome) {
    case Outcome::PlayerWins: row.outcome = statistics::RoundOutcome::PlayerWins; break;
    case Outcome::BankerWins: row.outcome = statistics::RoundOutcome::BankerWins; break;
    case Outcome::Draw: row.outcome = statistics::RoundOutcome::Draw; break;
    }
    row.playerMoney = model.playerMoney();
    row.bankerMoney = model.bankerMoney();
    row.decisions = m_decisions;
    row.matchedDecisions = m_matchedDecisions;
    m_log->roundSettled(row);
}

void RoundHistory::gameEnded(statistics::GameResult result, std::int32_t recordScore)
{
    if (m_log && !m_gameKey.isEmpty()) {
        statistics::GameRow row;
        row.endedAt = QDateTime::currentDateTime();
        row.gameKey = m_gameKey;
        row.gameNumber = m_gameNumber;
        row.result = result;
        row.rounds = m_roundsSettled;
        if (result == statistics::GameResult::Won)
            row.recordScore = recordScore;
        m_log->gameEnded(row);
    }
    m_gameKey.clear(); // written once
}

void RoundHistory::leaveGame()
{
    // A game left before any round was settled is no game played.
    if (!m_gameKey.isEmpty() && m_roundsSettled > 0)
        gameEnded(statistics::GameResult::Abandoned);
}
