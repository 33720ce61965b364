/*
 * Runs the twentyone-sim command-line program as a child process and checks its exit status, both
 * output streams and its JSON. A helper starts the program with the given arguments, waits up to a
 * minute and returns the exit code with everything written to stdout and stderr. Refused arguments
 * must give status 2 with a single error line, unwritable output status 1, and help and version
 * status 0 with stderr empty. The simulate JSON is checked for its keys, its totals and its
 * repeatability under a fixed seed; the odds JSON is checked against odds::compute run in this
 * process on the same position.
 */
#include "odds.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

struct Run
{
    // Stays -1 when the program did not finish within the time limit or crashed, so any check on
    // the status then fails.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// `output`: a file to write the standard output to instead of a pipe.
Run run(const QStringList &arguments, const QString &output = {})
{
    QProcess process;
    // With stdout sent to a file, nothing comes through the pipe and `out` stays empty.
    if (!output.isEmpty())
        process.setStandardOutputFile(output);
    process.start(QStringLiteral(TWENTYONE_SIM), arguments);
    Run r;
    // 60000 ms. A timeout or an abnormal exit returns before any stream is read.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return r;
    r.status = process.exitCode();
    r.out = process.readAllStandardOutput();
    r.err = process.readAllStandardError();
    return r;
}

QJsonObject json(const Run &r)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.out, &error);
    // Output that is not valid JSON becomes an empty object, so the key comparison fails instead
    // of a lookup going wrong.
    return error.error == QJsonParseError::NoError ? doc.object() : QJsonObject();
}

QStringList sortedKeys(const QJsonObject &o)
{
    QStringList keys = o.keys();
    // Sorting makes the comparison independent of the order the keys come in.
    keys.sort();
    return keys;
}

// Figures that pass through JSON text and are read back can differ in their last bits; an absolute
// tolerance of 1e-12 allows for that.
bool close(double a, double b) { return std::abs(a - b) < 1e-12; }

} // namespace

class TestSimCli : public QObject
{
    Q_OBJECT

private slots:
    // Every row must be refused with status 2, nothing on stdout and one error line.
    void refusesBadInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        const QStringList simulate{"simulate", "--strategy", "stand:17", "--rounds", "10"};
        const QStringList odds{"odds", "--player", "110,206", "--banker-up", "310"};
        QTest::newRow("no command") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"play"};
        QTest::newRow("unknown option") << simulate + QStringList{"--fast"};
        QTest::newRow("stray argument") << simulate + QStringList{"extra"};
        QTest::newRow("unknown strategy") << QStringList{"simulate", "--strategy", "stand:x", "--rounds", "10"};
        QTest::newRow("no strategy") << QStringList{"simulate", "--rounds", "10"};
        QTest::newRow("no rounds") << QStringList{"simulate", "--strategy", "hint"};
        QTest::newRow("rounds not a number") << QStringList{"simulate", "--strategy", "hint", "--rounds", "ten"};
        QTest::newRow("zero rounds") << QStringList{"simulate", "--strategy", "hint", "--rounds", "0"};
        QTest::newRow("option without its value") << QStringList{"simulate", "--strategy", "hint", "--rounds"};
        QTest::newRow("stake above 10") << simulate + QStringList{"--stake", "11"};
        // A negative seed is refused just like one that is not a number.
        QTest::newRow("seed not a number") << simulate + QStringList{"--seed", "-3"};
        QTest::newRow("no threads") << simulate + QStringList{"--threads", "0"};
        QTest::newRow("game 0") << simulate + QStringList{"--game", "0"};
        QTest::newRow("game past the last") << simulate + QStringList{"--game", "2000000001"};
        // --game and --seed are refused together.
        QTest::newRow("game and seed") << simulate + QStringList{"--game", "5", "--seed", "5"};
        QTest::newRow("an option of the other command") << odds + QStringList{"--rounds", "10"};
        QTest::newRow("a code that is no card") << QStringList{"odds", "--player", "110,114", "--banker-up", "310"};
        QTest::newRow("a code that is no number") << QStringList{"odds", "--player", "110,ace", "--banker-up", "310"};
        QTest::newRow("a card given twice") << odds + QStringList{"--seen", "101,206"};
        QTest::newRow("one player card") << QStringList{"odds", "--player", "110", "--banker-up", "310"};
        QTest::newRow("six player cards") << QStringList{"odds", "--player", "101,102,103,104,105,106", "--banker-up", "310"};
        QTest::newRow("two banker cards") << QStringList{"odds", "--player", "110,206", "--banker-up", "310,311"};
        QTest::newRow("no banker card") << QStringList{"odds", "--player", "110,206"};
    }
    void refusesBadInput()
    {
        QFETCH(QStringList, arguments);
        const Run r = run(arguments);
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
        // The error is exactly one line: the program's prefix, the message and a single final
        // newline.
        QVERIFY2(r.err.startsWith("twentyone-sim: ") && r.err.endsWith('\n') && r.err.count('\n') == 1, r.err.constData());
    }

    // Output that cannot be written is a failure with its line, not a silent 0.
    void unwritableOutputFails_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("simulate") << QStringList{"simulate", "--strategy", "stand:17", "--rounds", "2000"};
        QTest::newRow("simulate --json") << QStringList{"simulate", "--strategy", "hint", "--rounds", "200", "--json"};
        QTest::newRow("odds") << QStringList{"odds", "--player", "110,206", "--banker-up", "310"};
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("--version") << QStringList{"--version"};
    }
    void unwritableOutputFails()
    {
        QFETCH(QStringList, arguments);
        // Every write to /dev/full fails with "no space left on device", which makes any output
        // unwritable.
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        const Run r = run(arguments, QStringLiteral("/dev/full"));
        // Status 1, kept apart from status 2 for bad input, with one line naming the write
        // failure.
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith("twentyone-sim: the output could not be written: ") && r.err.count('\n') == 1,
                 r.err.constData());
    }

    void printsHelp_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("simulate --help") << QStringList{"simulate", "--help"};
        QTest::newRow("odds -h") << QStringList{"odds", "-h"};
    }
    void printsHelp()
    {
        QFETCH(QStringList, arguments);
        const Run r = run(arguments);
        QCOMPARE(r.status, 0);
        // All three spellings print the same usage, which includes the simulate line.
        QVERIFY(r.out.contains("twentyone-sim simulate --strategy S --rounds N"));
        QVERIFY(r.err.isEmpty());
    }

    void printsVersion_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--version") << QStringList{"--version"};
        QTest::newRow("-v") << QStringList{"-v"};
    }
    void printsVersion()
    {
        QFETCH(QStringList, arguments);
        const Run r = run(arguments);
        QCOMPARE(r.status, 0);
        // The version macro is pasted into the literal, so stdout must match it to the byte,
        // newline included.
        QCOMPARE(r.out, QByteArray("twentyone-sim " TWENTYONE_VERSION "\n"));
        QVERIFY(r.err.isEmpty());
    }

    void simulateJson()
    {
        // A fixed seed with two threads: the second run below must give the same figures.
        const QStringList arguments{"simulate", "--strategy", "banker", "--rounds", "3000", "--threads", "2", "--seed", "9", "--json"};
        QJsonObject o = json(run(arguments));
        QCOMPARE(sortedKeys(o), QStringList({"banker_rounds", "draw_rounds", "ev", "ev_ci95", "games", "games_won",
                                             "mean_record_score", "player_rounds", "rounds", "rounds_per_second"}));
        QCOMPARE(o["rounds"].toInteger(), 3000);
        // Every round ends as a player round, a draw or a banker round, so the three counts add up
        // to 3000.
        QCOMPARE(o["player_rounds"].toInteger() + o["draw_rounds"].toInteger() + o["banker_rounds"].toInteger(), 3000);
        // EV is (player - banker) / rounds. For example, 1400 player and 1300 banker rounds give
        // 100 / 3000 ≈ 0.0333.
        QVERIFY(close(o["ev"].toDouble(), (o["player_rounds"].toDouble() - o["banker_rounds"].toDouble()) / 3000));
        const QJsonArray ci = o["ev_ci95"].toArray();
        QCOMPARE(ci.size(), 2);
        // The 95% interval must hold the EV strictly inside it.
        QVERIFY(ci[0].toDouble() < o["ev"].toDouble() && o["ev"].toDouble() < ci[1].toDouble());
        QVERIFY(o["rounds_per_second"].toDouble() > 0);

        // Only the speed may differ between two runs with the same seed and thread count.
        QJsonObject again = json(run(arguments));
        o.remove("rounds_per_second");
        again.remove("rounds_per_second");
        QCOMPARE(again, o);
    }

    // The figures are the calculator's for the position the codes name.
    void oddsJson_data()
    {
        QTest::addColumn<QList<int>>("player");
        QTest::addColumn<int>("up");
        QTest::addColumn<QList<int>>("seen");
        QTest::newRow("16 against a ten") << QList<int>{110, 206} << 310 << QList<int>{};
        QTest::newRow("soft hand, cards seen") << QList<int>{101, 203} << 409 << QList<int>{105, 212, 313, 402, 107};
        QTest::newRow("five cards: no draw") << QList<int>{101, 202, 303, 204, 105} << 110 << QList<int>{};
    }
    void oddsJson()
    {
        QFETCH(QList<int>, player);
        QFETCH(int, up);
        QFETCH(QList<int>, seen);
        auto codes = [](const QList<int> &cards) {
            QStringList list;
            for (int c : cards)
                list << QString::number(c);
            return list.join(QLatin1Char(','));
        };
        QStringList arguments{"odds", "--player", codes(player), "--banker-up", QString::number(up), "--json"};
        if (!seen.isEmpty())
            arguments << "--seen" << codes(seen);
        const Run r = run(arguments);
        QCOMPARE(r.status, 0);
        const QJsonObject o = json(r);
        QCOMPARE(sortedKeys(o), QStringList({"best", "bust_next", "draw", "ev_optimal", "stand"}));

        // The same position is built here from the same codes, so the printed figures can be
        // compared with the calculator's own.
        odds::Position p;
        for (int c : player)
            p.player.add(static_cast<Card>(c));
        p.bankerUp = static_cast<Card>(up);
        for (int c : seen)
            p.addSeen(static_cast<Card>(c));
        const auto f = odds::compute(p);
        // compute gives no result for a position it cannot figure; every row here must have one.
        QVERIFY(f);
        auto sameChances = [](const QJsonValue &v, const odds::Chances &c) {
            const QJsonObject figures = v.toObject();
            return figures.size() == 4 && close(figures["win"].toDouble(), c.win) && close(figures["draw"].toDouble(), c.draw)
                   && close(figures["lose"].toDouble(), c.lose) && close(figures["ev"].toDouble(), c.ev);
        };
        QVERIFY(close(o["bust_next"].toDouble(), f->bustNext));
        QVERIFY(sameChances(o["stand"], f->stand));
        // "draw" is null exactly when the calculator has no draw figures, as in the five-card row.
        QCOMPARE(o["draw"].isNull(), !f->draw);
        if (f->draw)
            QVERIFY(sameChances(o["draw"], *f->draw));
        // "best" is "draw" when the calculator picks drawing, otherwise "stand".
        QCOMPARE(o["best"].toString(), f->best == odds::Move::Draw ? "draw" : "stand");
        QVERIFY(close(o["ev_optimal"].toDouble(), f->evOptimal));
    }

    void printsText_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("simulate") << QStringList{"simulate", "--strategy", "stand:17", "--rounds", "500"} << QByteArray("mean result per round");
        QTest::newRow("odds") << QStringList{"odds", "--player", "110,206", "--banker-up", "310"} << QByteArray("bust on the next card");
    }
    void printsText()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, expected);
        const Run r = run(arguments);
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.contains(expected));
        QVERIFY(r.err.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSimCli)
#include "tst_simcli.moc"
