/*
 * Folds rounds into running totals. add() updates the counters, streaks and points table for one
 * round, copyTo() hands the round figures to a summary, and totalsOf() folds a whole list starting
 * from zero.
 */
#include "statisticstotals.h"

#include <algorithm>
#include <utility>

namespace statistics {

void Totals::add(const RoundRow &round)
{
    // A points value seen for the first time gets a zeroed share here, and that share is then
    // counted.
    Summary::Share &share = byPlayerPoints[round.playerPoints];
    ++share.rounds;
    switch (round.outcome) {
    case RoundOutcome::PlayerWins:
        ++roundsWon;
        ++share.won;
        // A win after a losing run starts again at 1: from -3 the streak becomes 1, and from 2 it
        // becomes 3.
        currentStreak = std::max(currentStreak, 0) + 1;
        longestWinningStreak = std::max(longestWinningStreak, currentStreak);
        biggestPotWon = std::max(biggestPotWon, 2 * round.stake);
        break;
    case RoundOutcome::BankerWins:
        ++roundsLost;
        // This mirrors the win case: from 2 a loss gives -1, and from -1 it gives -2.
        currentStreak = std::min(currentStreak, 0) - 1;
        longestLosingStreak = std::max(longestLosingStreak, -currentStreak);
        break;
    case RoundOutcome::Draw:
        ++roundsDrawn;
        currentStreak = 0;
        break;
    }
    decisions += round.decisions;
    matchedDecisions += round.matchedDecisions;
}

void Totals::copyTo(Summary &summary) const
{
    // Every figure of Totals the summary shows, and nothing of the games.
    static constexpr std::pair<int Totals::*, int Summary::*> Figures[] = {
        {&Totals::roundsWon, &Summary::roundsWon},
        {&Totals::roundsDrawn, &Summary::roundsDrawn},
        {&Totals::roundsLost, &Summary::roundsLost},
        {&Totals::longestWinningStreak, &Summary::longestWinningStreak},
        {&Totals::longestLosingStreak, &Summary::longestLosingStreak},
        {&Totals::biggestPotWon, &Summary::biggestPotWon},
        {&Totals::decisions, &Summary::decisions},
        {&Totals::matchedDecisions, &Summary::matchedDecisions},
    };
    // currentStreak has no pair in Figures, so it never reaches the summary.
    for (const auto &[from, to] : Figures)
        summary.*to = this->*from;
    summary.byPlayerPoints = byPlayerPoints;
}

Totals totalsOf(std::span<const RoundRow> rounds)
{
    Totals totals;
    for (const RoundRow &round : rounds)
        totals.add(round);
    return totals;
}

} // namespace statistics
