// The totals of rounds, folded without a file: the counts, the streaks
// (a draw breaks a run), the biggest pot won and the points table.
#include "statisticstotals.h"

#include <QTest>

using namespace statistics;

namespace {

// "W7/21": the player won a stake of 7 with 21 points; L lost, D drawn.
// Each round has two decisions, one of them matched.
QList<RoundRow> roundsOf(const QString &spec)
{
    QList<RoundRow> rounds;
    for (const QString &token : spec.split(u' ', Qt::SkipEmptyParts)) {
        RoundRow round;
        const QChar outcome = token.at(0);
        round.outcome = outcome == u'W'   ? RoundOutcome::PlayerWins
                        : outcome == u'L' ? RoundOutcome::BankerWins
                                          : RoundOutcome::Draw;
        round.stake = token.mid(1).section(u'/', 0, 0).toInt();
        round.playerPoints = token.section(u'/', 1).toInt();
        round.decisions = 2;
        round.matchedDecisions = 1;
        rounds.append(round);
    }
    return rounds;
}

// "19:1/0 20:2/1": rounds and rounds won by the player's points.
QMap<int, Summary::Share> pointsOf(const QString &spec)
{
    QMap<int, Summary::Share> points;
    for (const QString &token : spec.split(u' ', Qt::SkipEmptyParts)) {
        const QString share = token.section(u':', 1);
        points.insert(token.section(u':', 0, 0).toInt(),
                      {share.section(u'/', 0, 0).toInt(), share.section(u'/', 1).toInt()});
    }
    return points;
}

} // namespace

class TestStatisticsTotals : public QObject
{
    Q_OBJECT

private slots:
    void roundsFoldIntoTotals_data()
    {
        QTest::addColumn<QString>("rounds");
        QTest::addColumn<QList<int>>("counts"); // won, drawn, lost
        QTest::addColumn<QList<int>>("streaks"); // current, longest won, longest lost
        QTest::addColumn<int>("biggestPot");
        QTest::addColumn<QString>("points");

        QTest::newRow("nothing yet") << "" << QList<int>{0, 0, 0} << QList<int>{0, 0, 0} << 0 << "";
        QTest::newRow("one win") << "W3/20" << QList<int>{1, 0, 0} << QList<int>{1, 1, 0} << 6 << "20:1/1";
        QTest::newRow("a draw breaks a run")
            << "W1/20 W1/20 D1/19 W1/21" << QList<int>{3, 1, 0} << QList<int>{1, 2, 0} << 2
            << "19:1/0 20:2/2 21:1/1";
        QTest::newRow("a loss ends a run of wins")
            << "W2/20 W2/20 W2/20 L1/18 L1/18" << QList<int>{3, 0, 2} << QList<int>{-2, 3, 2} << 4
            << "18:2/0 20:3/3";
        QTest::newRow("the pot of a won round only")
            << "L10/25 W4/20 D9/19" << QList<int>{1, 1, 1} << QList<int>{0, 1, 1} << 8 << "19:1/0 20:1/1 25:1/0";
        QTest::newRow("the longest run is not the latest")
            << "L1/17 L1/22 L1/16 W5/21 L2/18" << QList<int>{1, 0, 4} << QList<int>{-1, 1, 3} << 10
            << "16:1/0 17:1/0 18:1/0 21:1/1 22:1/0";
        QTest::newRow("the same points won and lost")
            << "W1/20 L1/20 D1/20" << QList<int>{1, 1, 1} << QList<int>{0, 1, 1} << 2 << "20:3/1";
    }

    void roundsFoldIntoTotals()
    {
        QFETCH(QString, rounds);
        QFETCH(QList<int>, counts);
        QFETCH(QList<int>, streaks);
        QFETCH(int, biggestPot);
        QFETCH(QString, points);

        const QList<RoundRow> played = roundsOf(rounds);
        const Totals totals = totalsOf(played);
        QCOMPARE((QList<int>{totals.roundsWon, totals.roundsDrawn, totals.roundsLost}), counts);
        QCOMPARE((QList<int>{totals.currentStreak, totals.longestWinningStreak, totals.longestLosingStreak}), streaks);
        QCOMPARE(totals.biggestPotWon, biggestPot);
        QCOMPARE(totals.byPlayerPoints, pointsOf(points));
        QCOMPARE(totals.decisions, 2 * int(played.size()));
        QCOMPARE(totals.matchedDecisions, int(played.size()));
    }

    // The database keeps the figures and reads back only the line of the
    // points a round adds to: that is all add() may need.
    void aRoundNeedsOnlyItsOwnPoints()
    {
        const QList<RoundRow> played = roundsOf(QStringLiteral("W3/20 L4/18 W2/20 D1/19 L5/20 W6/21 W1/18"));
        Totals stored; // as the file holds them
        for (qsizetype n = 0; n < played.size(); ++n) {
            const int points = played[n].playerPoints;
            Totals loaded = stored;
            loaded.byPlayerPoints.clear();
            if (stored.byPlayerPoints.contains(points))
                loaded.byPlayerPoints.insert(points, stored.byPlayerPoints.value(points));
            loaded.add(played[n]);
            // Written back: the figures and that one line; the other lines stay.
            const Summary::Share line = loaded.byPlayerPoints.value(points);
            loaded.byPlayerPoints = stored.byPlayerPoints;
            loaded.byPlayerPoints.insert(points, line);
            stored = loaded;
            QCOMPARE(stored, totalsOf(played.first(n + 1)));
        }
    }

    void copiedIntoTheSummary()
    {
        Summary summary;
        summary.gamesPlayed = 4;
        summary.bestRecordScore = 150;
        summary.lastGamePurse = {100, 104};
        totalsOf(roundsOf(QStringLiteral("W3/20 L4/18"))).copyTo(summary);
        Summary expected;
        expected.gamesPlayed = 4;
        expected.bestRecordScore = 150;
        expected.lastGamePurse = {100, 104};
        expected.roundsWon = 1;
        expected.roundsLost = 1;
        expected.longestWinningStreak = 1;
        expected.longestLosingStreak = 1;
        expected.biggestPotWon = 6;
        expected.decisions = 4;
        expected.matchedDecisions = 2;
        expected.byPlayerPoints = {{18, {1, 0}}, {20, {1, 1}}};
        QCOMPARE(summary, expected);
    }
};

QTEST_GUILESS_MAIN(TestStatisticsTotals)
#include "tst_statisticstotals.moc"
