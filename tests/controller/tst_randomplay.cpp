/*
 * Plays 3000 whole games through the fake table with one fixed-seed player who picks a stake from
 * 0 to 12 and a random point to stand on. After every card landing it checks the model's
 * invariants, that no more than one card is in the air, and that the buttons match the model's
 * moves. settle lands the flights one at a time and calls broken between landings, so a fault is
 * caught at the step that caused it and is reported with the seed. Refused bets, won games and
 * lost games are counted, and each must happen at least once.
 */
#include "invariants.h"
#include "testgame.h"

#include "scoring.h"

#include <QTest>

#include <algorithm>
#include <random>

using Button = TableView::Button;
using Side = TableView::Side;
using Phase = GameModel::Phase;

// Whole games through the fake table with a simple player, checking the
// game's invariants after every step.
class TestRandomPlay : public QObject
{
    Q_OBJECT

private:
    // Returns an empty string when everything holds, otherwise the first fault found; the model's
    // own invariants are checked before the table's.
    QString broken(const TestGame &g) const
    {
        if (const QString fault = brokenInvariant(g.model()); !fault.isEmpty())
            return fault;
        // A player card and a banker card flying at the same time would mean two deals overlapped.
        if (g.table.playerFlight && g.table.bankerFlight)
            return QStringLiteral("two cards in the air");
        // The buttons show the moves of the model, nothing else.
        const GameModel::Moves moves = g.model().moves();
        if (g.table.isButtonEnabled(Button::Bet) != moves.bet || g.table.isButtonEnabled(Button::Draw) != moves.draw
            || g.table.isButtonEnabled(Button::Stand) != moves.stand || g.table.isButtonEnabled(Button::Next) != moves.next)
            return QStringLiteral("buttons differ from the moves");
        return {};
    }

    // Lands flights one at a time, checking between landings.
    bool settle(TestGame &g, std::uint64_t seed)
    {
        // Checks before the first landing too, so a fault left by the call that started the
        // flights is caught before any card lands.
        for (;;) {
            const QString fault = broken(g);
            if (!fault.isEmpty()) {
                qWarning("seed %llu: %s", static_cast<unsigned long long>(seed), qPrintable(fault));
                return false;
            }
            // landOne returns false once nothing is left in the air, which ends the settling with
            // no fault.
            if (!g.table.landOne())
                return true;
        }
    }

private slots:
    void thousandsOfGames()
    {
        const std::uint64_t seed = 2026;
        // One seed drives both the game's deck and the player's choices, so a failing run can be
        // repeated exactly from the printed seed.
        TestGame g(seed);
        std::mt19937 player(static_cast<std::uint32_t>(seed));
        int won = 0, lost = 0, rounds = 0, refusals = 0;
        // A won game ends with one of these two texts; which one depends on whether the score made
        // the records table.
        const QString wonTexts[] = {QStringLiteral("Бажаєте грати ще?"),
                                    QStringLiteral("Ура! Ви перемогли! Бажаєте грати ще?")};

        g.game.newGame();
        QVERIFY(settle(g, seed));
        // Only finished games count toward the 3000; rounds within a game can number many more.
        while (won + lost < 3000) {
            // Sometimes an impossible stake, to see it refused.
            const int stake = std::uniform_int_distribution(0, 12)(player);
            // Stakes of 0 and stakes above either purse must be refused with exactly one message
            // while the phase stays Betting.
            g.table.setStake(stake);
            const auto messagesBefore = g.table.messages.size();
            g.game.bet();
            QVERIFY(settle(g, seed));
            if (g.model().phase() != Phase::PlayerTurn) {
                QCOMPARE(g.table.messages.size(), messagesBefore + 1);
                ++refusals;
                // The smallest of 10 and both purses is always a legal stake while both purses
                // hold at least 1, so the retry has to succeed.
                g.table.setStake(std::min<int>({10, g.model().playerMoney(), g.model().bankerMoney()}));
                g.game.bet();
                QVERIFY(settle(g, seed));
                QCOMPARE(g.model().phase(), Phase::PlayerTurn);
            }

            const int standOn = std::uniform_int_distribution(12, 19)(player);
            // The five-card limit stops the drawing even when the points are still below standOn.
            while (g.model().playerHand().count < 5 && scoring::points(g.model().playerHand()) < standOn) {
                g.game.drawCard();
                QVERIFY(settle(g, seed));
            }
            g.game.stand();
            QVERIFY(settle(g, seed));
            QVERIFY(!g.game.isBankerPlaying());
            ++rounds;

            // Read before nextRound, because the new round or new game it starts resets the purses
            // and counts.
            const bool gameWon = g.model().bankerMoney() < 1;
            const bool gameLost = g.model().playerMoney() < 1;
            const std::int32_t score = scoring::recordScore(g.model().winCount(), g.model().evaluationCount());
            // Cleared so that last() below can only be the message shown at the game's end.
            g.table.messages.clear();
            g.game.nextRound();
            QVERIFY(settle(g, seed));
            if (gameWon) {
                ++won;
                // recordScore is expected to stay within 0 to 1250 for any win and evaluation
                // counts a real game reaches.
                QVERIFY(score >= 0 && score <= 1250);
                QCOMPARE(g.table.messages.last().title, QStringLiteral("Перемога!"));
                QVERIFY(std::find(std::begin(wonTexts), std::end(wonTexts), g.table.messages.last().text)
                        != std::end(wonTexts));
            } else if (gameLost) {
                ++lost;
                QCOMPARE(g.table.messages.last().text, QStringLiteral("Повна поразка! Бажаєте грати ще?"));
            }
            // No game end may close the table; with no queued answer, play has to go on.
            QCOMPARE(g.table.exits, 0);
            QCOMPARE(g.model().phase(), Phase::Betting);
        }
        qInfo("%d rounds, %d games won, %d lost, %d refused bets", rounds, won, lost, refusals);
        QVERIFY(won > 0);
        QVERIFY(lost > 0);
        QVERIFY(refusals > 0);
    }
};

QTEST_GUILESS_MAIN(TestRandomPlay)
#include "tst_randomplay.moc"
