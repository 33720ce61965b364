#pragma once

#include "statistics.h"

#include <QMap>

#include <span>

namespace statistics {

// The figures of all rounds so far, folded one round at a time: the
// database keeps them beside the rounds, so the summary never walks the
// whole history, and a round adds to them what add() says. No file here.
struct Totals
{
    int roundsWon = 0;
    int roundsDrawn = 0;
    int roundsLost = 0;
    // Rounds won (above 0) or lost (below 0) in a row up to the latest
    // one; a draw breaks a run.
    int currentStreak = 0;
    int longestWinningStreak = 0;
    int longestLosingStreak = 0;
    int biggestPotWon = 0; // both stakes of a round the player won
    int decisions = 0;
    int matchedDecisions = 0;
    // By the player's final points: rounds played and rounds won.
    QMap<int, Summary::Share> byPlayerPoints;

    void add(const RoundRow &round);
    // The figures of rounds in the summary; the rest of it stays.
    void copyTo(Summary &summary) const;

    friend bool operator==(const Totals &, const Totals &) = default;
};

// The rounds, oldest first, folded into totals.
Totals totalsOf(std::span<const RoundRow> rounds);

} // namespace statistics
