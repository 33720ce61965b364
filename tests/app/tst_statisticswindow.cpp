/*
 * Tests the statistics window over real SQLite statistics files and over a source that answers
 * with figures or file problems set by the test. Each test builds its own database in a subfolder
 * of one temporary directory and fills it with a fixed nine-round fixture or a seeded long history
 * through addRound and addGame. It then constructs a StatisticsWindow over that database together
 * with RecordingSounds. Message boxes, the save-file dialog and the clearing step are swapped for
 * lambdas through the window's setters, so questions are answered and recorded without any dialog.
 * Other tests drive the chart classes directly: PointsChart::bars, ChartWidget::niceStep and the
 * pixels a chart paints in its data colour.
 */
#include "backbutton.h"
#include "messagetext.h"
#include "pointschart.h"
#include "pursechart.h"
#include "recordingsounds.h"
#include "statisticsdatabase.h"
#include "statisticswindow.h"
#include "tablelook.h"
#include "testfiles.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using statistics::GameResult;
using statistics::RoundOutcome;

namespace {

// A fixed base time, so each run writes the same timestamps: round i is stamped i minutes after
// it, and a game 30 seconds after its last round.
const QDateTime Start(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);

// A hand of real card codes worth `points`.
QList<int> handOf(int points)
{
    // Each branch returns codes only; roundRow stores the points themselves in playerPoints.
    if (points == 21)
        return {101, 113};
    // Over 21, the third code carries the excess, e.g. 23 gives {110, 210, 303}.
    if (points > 21)
        return {110, 210, 300 + points - 20};
    // From 12 to 20, two codes, e.g. 15 gives {110, 205}.
    if (points > 11)
        return {110, 200 + points - 10};
    // Up to 11, the points are split into two halves, e.g. 9 gives {104, 205}.
    return {100 + points / 2, 200 + points - points / 2};
}

// One round of the fixture, turned into a database row by roundRow.
struct Round
{
    // The game key; the rounds of a game stand one after another in the fixture.
    const char *game;
    RoundOutcome outcome;
    int points;
    int stake;
    int money; // the player's purse after it
    // decisions and matched feed the matched-decisions figure: over the fixture, 12 decisions with
    // 7 matched give "58 % (7 з 12)".
    int decisions;
    int matched;
};

// Three games: one left after a draw, one won with a record, one lost.
// In order: D | W W L | D L L L W.
constexpr Round FixtureRounds[] = {
    {"g0", RoundOutcome::Draw, 15, 1, 100, 1, 1},
    {"g1", RoundOutcome::PlayerWins, 21, 10, 110, 1, 1},
    {"g1", RoundOutcome::PlayerWins, 20, 4, 114, 2, 2},
    {"g1", RoundOutcome::BankerWins, 22, 10, 104, 2, 0},
    {"g2", RoundOutcome::Draw, 19, 2, 100, 1, 1},
    {"g2", RoundOutcome::BankerWins, 17, 5, 95, 1, 0},
    {"g2", RoundOutcome::BankerWins, 18, 5, 90, 1, 0},
    {"g2", RoundOutcome::BankerWins, 23, 4, 86, 2, 1},
    {"g2", RoundOutcome::PlayerWins, 21, 6, 92, 1, 1},
};

// The banker side is fixed at 17 points for every fixture round, and the two purses always sum to
// 200.
statistics::RoundRow roundRow(const Round &round, int index)
{
    statistics::RoundRow row;
    // One minute per index keeps the rounds in fixture order by time.
    row.playedAt = Start.addSecs(60 * index);
    row.gameKey = QString::fromLatin1(round.game);
    row.stake = round.stake;
    row.playerCards = handOf(round.points);
    row.bankerCards = {111, 307};
    row.playerPoints = round.points;
    row.bankerPoints = 17;
    row.outcome = round.outcome;
    row.playerMoney = round.money;
    row.bankerMoney = 200 - round.money;
    row.decisions = round.decisions;
    row.matchedDecisions = round.matched;
    return row;
}

// A game row ends 30 seconds after the round with the same index, so index should be that of the
// game's last round. The record stays empty unless one is given.
statistics::GameRow gameRow(const QString &key, GameResult result, int rounds, int index,
                            std::optional<int> record = {})
{
    statistics::GameRow row;
    row.endedAt = Start.addSecs(60 * index + 30);
    row.gameKey = key;
    row.result = result;
    row.rounds = rounds;
    row.recordScore = record;
    return row;
}

// Rounds go in first, then one game per key. Indexes 0, 3 and 8 are the last rounds of g0, g1 and
// g2, and the round counts 1, 3 and 5 match the fixture.
void addFixture(StatisticsDatabase &database)
{
    int index = 0;
    for (const Round &round : FixtureRounds)
        QVERIFY(database.addRound(roundRow(round, index++)).ok());
    QVERIFY(database.addGame(gameRow(QStringLiteral("g0"), GameResult::Abandoned, 1, 0)).ok());
    // The only game with a record, shown as bestRecordScore 150.
    QVERIFY(database.addGame(gameRow(QStringLiteral("g1"), GameResult::Won, 3, 3, 150)).ok());
    QVERIFY(database.addGame(gameRow(QStringLiteral("g2"), GameResult::Lost, 5, 8)).ok());
}

// A few hundred rounds of a plausible history, the same at every run.
void addLongHistory(StatisticsDatabase &database, int rounds)
{
    // A linear congruential generator from a fixed seed, so the history is the same at every run.
    // next(count) takes the bits from 16 up and returns 0 to count − 1.
    quint32 seed = 2024;
    auto next = [&seed](int count) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 16) % quint32(count));
    };
    int game = 0;
    int inGame = 0;
    int purse = 100;
    for (int i = 0; i < rounds; ++i) {
        // Player points run from 14 to 23 and banker points from 15 to 23, so both sides can go
        // over 21.
        const int points = 14 + next(10);
        const int banker = 15 + next(9);
        // The stake is 3 to 10, capped by the player's purse and by the banker's 200 minus it. For
        // example, a purse of 197 allows at most 3.
        const int stake = std::min({3 + next(8), purse, 200 - purse});
        RoundOutcome outcome = RoundOutcome::Draw;
        // The player wins when not over 21 and the banker is either over or lower. The banker wins
        // when only the player is over, or when the player is lower. Two busts or equal points are
        // a draw.
        if (points <= 21 && (banker > 21 || points > banker))
            outcome = RoundOutcome::PlayerWins;
        else if (points > 21 ? banker <= 21 : points < banker)
            outcome = RoundOutcome::BankerWins;
        purse += outcome == RoundOutcome::PlayerWins ? stake : outcome == RoundOutcome::BankerWins ? -stake : 0;
        ++inGame;
        const int decisions = 1 + next(3);
        // The game name stays empty because the key is set below; matched decisions are either all
        // of them or one fewer.
        const Round round{"", outcome, points, stake, purse, decisions, decisions - next(2)};
        statistics::RoundRow row = roundRow(round, i);
        row.gameKey = QStringLiteral("long%1").arg(game);
        row.bankerPoints = banker;
        QVERIFY(database.addRound(row).ok());
        // A game ends when a purse runs out, at 60 rounds, or at the last round of the history, so
        // no round is left without its game row. The purse then starts again at 100.
        const bool over = purse <= 0 || purse >= 200 || inGame == 60;
        if (over || i + 1 == rounds) {
            const GameResult result = purse <= 0   ? GameResult::Lost
                                      : purse >= 200 ? GameResult::Won
                                                     : GameResult::Abandoned;
            const std::optional<int> record =
                result == GameResult::Won ? std::optional<int>(1000 - 10 * inGame) : std::nullopt;
            QVERIFY(database.addGame(gameRow(row.gameKey, result, inGame, i, record)).ok());
            ++game;
            inGame = 0;
            purse = 100;
        }
    }
}

// Figures of the test's own, or the problem of reading them.
class FakeSource final : public StatisticsSource
{
public:
    // Handed out by summary only while problem is ok.
    statistics::Summary figures;
    // Returned by every call. sourceThatFailsLaterSaysWhy sets it to Damaged and later back to a
    // default FileStatus.
    FileStatus problem;

    FileStatus summary(statistics::Summary &summary) const override
    {
        if (problem.ok())
            summary = figures;
        return problem;
    }
    // Neither clears nor writes anything; both just report problem.
    FileStatus clear() override { return problem; }
    FileStatus exportCsv(const QString &) const override { return problem; }
};

// Boxes answered in place of the player, remembered in order.
struct Boxes
{
    // One box, as the window asked for it.
    struct Shown
    {
        QString text;
        QString title;
        bool question;
    };
    // Every box in call order, so tests can check a question and any failure message that follows
    // it.
    QList<Shown> shown;
    // No by default, so a test that answers nothing never clears the statistics.
    dialogs::Answer answer = dialogs::Answer::No;

    // The lambda captures this, so a Boxes object must outlive every use of the window's message
    // box; each test keeps both in one scope.
    StatisticsWindow::MessageBox function()
    {
        return [this](QWidget *, const QString &text, const QString &title, bool question) {
            shown.append({text, title, question});
            // Questions get the chosen answer; information boxes are answered with Ok.
            return question ? answer : dialogs::Answer::Ok;
        };
    }
};

QString figure(const StatisticsWindow &window, const QString &name)
{
    const auto *label = window.findChild<QLabel *>(name);
    // A missing label yields a text naming it, so a failing compare shows which objectName was not
    // found instead of dereferencing null.
    return label ? label->text() : QStringLiteral("<no label %1>").arg(name);
}

// Pixels of the chart in its data colour.
int dataPixels(ChartWidget &chart)
{
    // Only pixels exactly equal to the Highlight colour count, so blended edge pixels are left
    // out. This is why the tests ask for more than a small number rather than an exact count.
    const QImage image = chart.grab().toImage();
    const QRgb data = chart.palette().color(QPalette::Highlight).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == data ? 1 : 0;
    }
    return count;
}

// Pixels of the chart in anything but the background it was filled with.
int paintedPixels(ChartWidget &chart)
{
    // The chart is rendered onto a pixmap filled green, without the DrawWindowBackground flag, so
    // its own background stays out. Any pixel that is not green was therefore drawn by the chart.
    QPixmap pixmap(chart.size());
    const QColor background(0, 128, 0);
    pixmap.fill(background);
    chart.render(&pixmap, {}, {}, QWidget::RenderFlags());
    const QImage image = pixmap.toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != background.rgb() ? 1 : 0;
    }
    return count;
}

// What only the figures page shows, by objectName.
const QStringList SummaryParts = {
    QStringLiteral("gamesPlayed"),   QStringLiteral("matchedDecisions"), QStringLiteral("purseChart"),
    QStringLiteral("pointsChart"),   QStringLiteral("resetButton"),      QStringLiteral("exportButton"),
};

} // namespace

// Every test makes its own window and database; they share only the temporary folder and the name
// counter.
class TestStatisticsWindow : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run; each database goes into a subfolder of it.
    QTemporaryDir m_dir;
    // A counter for unique database names, also used for the reader connections.
    int m_connections = 0;

    // A database in a folder of its own, open for writing, with the
    // fixture in it when asked.
    std::unique_ptr<StatisticsDatabase> makeDatabase(bool withFixture)
    {
        // For example, the third call uses "db3" as the name and "db3/statistics.sqlite" as the
        // file.
        const QString name = QStringLiteral("db%1").arg(++m_connections);
        auto database =
            std::make_unique<StatisticsDatabase>(m_dir.filePath(name + QStringLiteral("/statistics.sqlite")), name);
        const FileStatus opened = database->open(StatisticsDatabase::Access::Write);
        // A database that fails to open comes back null; callers check it with QVERIFY.
        if (!opened.ok())
            return {};
        if (withFixture)
            addFixture(*database);
        return database;
    }

    // Every label is whole, inside the window and clear of the buttons;
    // the window is no wider than the table.
    static void checkFits(StatisticsWindow &window)
    {
        // Showing must not resize the window, so its size has to be settled before show().
        const QSize before = window.size();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), before);
        QVERIFY(window.width() <= 794);

        // The back button is listed on its own; hidden push buttons are skipped.
        QList<QRect> buttons{window.backButton()->geometry()};
        for (const QPushButton *button : window.findChildren<QPushButton *>()) {
            if (button->isVisible())
                buttons << button->geometry();
        }
        for (const QRect &button : buttons)
            QVERIFY(window.rect().contains(button));
        // The back button keeps its own size hint.
        QCOMPARE(window.backButton()->size(), window.backButton()->sizeHint());

        QList<QWidget *> shown;
        for (QWidget *widget : window.findChildren<QWidget *>()) {
            // Only visible labels and charts are measured, and at least three must be on show.
            if (widget->isVisible() && (qobject_cast<QLabel *>(widget) || qobject_cast<ChartWidget *>(widget)))
                shown << widget;
        }
        QVERIFY(shown.size() >= 3);
        for (const QWidget *widget : shown) {
            const QRect r = widget->geometry();
            const char *name = qPrintable(widget->objectName());
            QVERIFY2(window.rect().contains(r), name);
            // Each must get at least its size hint, lie inside the window, and overlap no button
            // and no other measured widget.
            QVERIFY2(r.width() >= widget->sizeHint().width() && r.height() >= widget->sizeHint().height(), name);
            for (const QRect &button : buttons)
                QVERIFY2(!r.intersects(button), name);
            for (const QWidget *other : shown)
                QVERIFY2(other == widget || !r.intersects(other->geometry()), name);
        }
    }

private slots:
    // Every database path is built inside m_dir.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The window is parented to a bare QWidget. Construction alone must neither show it nor play a
    // sound.
    void createdHiddenAndModal()
    {
        RecordingSounds sounds;
        QWidget table;
        auto database = makeDatabase(false);
        QVERIFY(database);
        StatisticsWindow window(*database, sounds, &table);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.objectName(), QStringLiteral("statisticsWindow"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Статистика"));
        QCOMPARE(window.windowModality(), Qt::ApplicationModal);
        QVERIFY(window.findChild<BackButton *>(QStringLiteral("Command1")));
        // A database with no rows still counts as available.
        QVERIFY(window.isAvailable());
        QVERIFY(sounds.played().isEmpty());
    }

    void showsTheFigures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value");

        // Each row names the value label; its caption label has the same name with "Caption"
        // appended.
        const char *rows[][3] = {
            {"gamesPlayed", "Ігор зіграно:", "3"},
            {"gamesWon", "виграно:", "1"},
            {"gamesLost", "програно:", "1"},
            // 9 rounds: 3 won, 2 drawn, 4 lost.
            {"roundsWon", "Раундів виграно:", "3 (33 %)"},
            {"roundsDrawn", "внічию:", "2 (22 %)"},
            {"roundsLost", "програно:", "4 (44 %)"},
            // The draw that opens the last game breaks the run of losses.
            {"longestWinningStreak", "Найдовша серія виграних раундів:", "2"},
            {"longestLosingStreak", "Найдовша серія програних раундів:", "3"},
            {"biggestPotWon", "Найбільший виграний банк:", "20"},
            {"bestRecordScore", "Найкращий результат:", "150"},
            {"matchedDecisions", "Збіг із кращим ходом:", "58 % (7 з 12)"},
        };
        // The objectName doubles as the row tag.
        for (const auto &row : rows)
            QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1])
                                  << QString::fromUtf8(row[2]);
    }

    void showsTheFigures()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, value);

        RecordingSounds sounds;
        auto database = makeDatabase(true);
        QVERIFY(database);
        StatisticsWindow window(*database, sounds);
        QCOMPARE(figure(window, name + QStringLiteral("Caption")), caption);
        QCOMPARE(figure(window, name), value);
        // A screen reader hears the figure with what it counts.
        const QString spoken = window.findChild<QLabel *>(name)->accessibleName();
        QVERIFY2(spoken.endsWith(QStringLiteral(": ") + value), qPrintable(spoken));
    }

    void chartsGetTheLatestGameAndThePoints()
    {
        RecordingSounds sounds;
        auto database = makeDatabase(true);
        QVERIFY(database);
        StatisticsWindow window(*database, sounds);
        const auto *purse = window.findChild<PurseChart *>(QStringLiteral("purseChart"));
        const auto *points = window.findChild<PointsChart *>(QStringLiteral("pointsChart"));
        QVERIFY(purse && points);
        // Only the latest game, g2, goes to the purse chart: its five purses in round order.
        QCOMPARE(purse->purse(), (QList<int>{100, 95, 90, 86, 92}));
        // The bars cover all nine rounds: one drawn round at 15, two won at 21, and 22 and 23
        // merged into one 22+ bar with no wins. Each Bar reads label, rounds, won.
        const QList<PointsChart::Bar> bars = PointsChart::bars(points->shares());
        QCOMPARE(bars.first(), (PointsChart::Bar{QStringLiteral("15"), 1, 0}));
        // 22+ comes last here, so the bar before it is 21.
        QCOMPARE(bars.at(bars.size() - 2), (PointsChart::Bar{QStringLiteral("21"), 2, 2}));
        QCOMPARE(bars.last(), (PointsChart::Bar{QStringLiteral("22+"), 2, 0}));
    }

    void emptyDatabaseShowsZeroesAndDashes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        // Counts show 0; figures with nothing to measure show a dash.
        const char *rows[][2] = {
            {"gamesPlayed", "0"},        {"roundsWon", "0"},      {"roundsDrawn", "0"},
            {"longestLosingStreak", "0"}, {"biggestPotWon", "—"}, {"bestRecordScore", "—"},
            {"matchedDecisions", "—"},
        };
        for (const auto &row : rows)
            QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
    }

    void emptyDatabaseShowsZeroesAndDashes()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);

        RecordingSounds sounds;
        auto database = makeDatabase(false);
        QVERIFY(database);
        StatisticsWindow window(*database, sounds);
        QVERIFY(window.isAvailable());
        QCOMPARE(figure(window, name), value);
    }

    void refreshedAtEveryShowing()
    {
        RecordingSounds sounds;
        auto database = makeDatabase(false);
        QVERIFY(database);
        StatisticsWindow window(*database, sounds);
        QCOMPARE(figure(window, QStringLiteral("roundsWon")), QStringLiteral("0"));

        // FixtureRounds[1] is the stake-10 win, so one round won out of one and a pot of 20.
        QVERIFY(database->addRound(roundRow(FixtureRounds[1], 0)).ok());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(figure(window, QStringLiteral("roundsWon")), QStringLiteral("1 (100 %)"));
        QCOMPARE(figure(window, QStringLiteral("biggestPotWon")), QStringLiteral("20"));

        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        // FixtureRounds[3] is a loss, making one lost out of two: 50 %.
        QVERIFY(database->addRound(roundRow(FixtureRounds[3], 1)).ok());
        window.show();
        // The figure is read straight after show() with no wait, so it must be refreshed by the
        // time show() returns.
        QCOMPARE(figure(window, QStringLiteral("roundsLost")), QStringLiteral("1 (50 %)"));
    }

    void unavailableSaysWhy()
    {
        RecordingSounds sounds;
        const QString reason = QStringLiteral("Файл «statistics.sqlite» пошкоджено.");
        // Built from a reason alone, with no source to read.
        StatisticsWindow window(reason, sounds);
        Boxes boxes;
        window.setMessageBox(boxes.function());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QVERIFY(!window.isAvailable());
        QCOMPARE(window.unavailableReason(), reason);
        QCOMPARE(figure(window, QStringLiteral("unavailable")), QStringLiteral("Статистика недоступна."));
        QCOMPARE(figure(window, QStringLiteral("unavailableReason")), reason);
        QVERIFY(window.findChild<QLabel *>(QStringLiteral("unavailable"))->isVisible());
        for (const QString &name : SummaryParts)
            QVERIFY2(!window.findChild<QWidget *>(name)->isVisible(), qPrintable(name));
        QVERIFY(window.backButton()->isVisible());

        // Nothing to reset or export, even if asked.
        window.resetStatistics();
        window.exportStatistics();
        QVERIFY(boxes.shown.isEmpty());
        // The unavailable layout must fit as well.
        checkFits(window);
    }

    // The source read afresh: one that can no longer be read turns the
    // window to why, and back once it can.
    void sourceThatFailsLaterSaysWhy()
    {
        RecordingSounds sounds;
        FakeSource source;
        source.figures.gamesPlayed = 7;
        StatisticsWindow window(source, sounds);
        QVERIFY(window.isAvailable());
        QCOMPARE(figure(window, QStringLiteral("gamesPlayed")), QStringLiteral("7"));

        source.problem = {FileProblem::Damaged, QStringLiteral("/data/statistics.sqlite")};
        // refresh() reads the source again.
        window.refresh();
        QVERIFY(!window.isAvailable());
        QCOMPARE(window.unavailableReason(), fileProblemText(source.problem));
        QCOMPARE(figure(window, QStringLiteral("unavailableReason")), fileProblemText(source.problem));
        for (const QString &name : SummaryParts)
            QVERIFY2(window.findChild<QWidget *>(name)->isHidden(), qPrintable(name));

        // With a default FileStatus the source is readable again, and the figures come back.
        source.problem = {};
        source.figures.gamesPlayed = 8;
        window.refresh();
        QVERIFY(window.isAvailable());
        QCOMPARE(figure(window, QStringLiteral("gamesPlayed")), QStringLiteral("8"));
        // isVisibleTo tells whether the label would show along with the window, which is what
        // matters while the window is hidden.
        QVERIFY(!window.findChild<QWidget *>(QStringLiteral("unavailable"))->isVisibleTo(&window));
    }

    void availableHidesTheUnavailableLines()
    {
        RecordingSounds sounds;
        auto database = makeDatabase(true);
        QVERIFY(database);
        StatisticsWindow window(*database, sounds);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.unavailableReason().isEmpty());
        QVERIFY(!window.findChild<QLabel *>(QStringLiteral("unavailable"))->isVisible());
        QVERIFY(!window.findChild<QLabel *>(QStringLiteral("unavailableReason"))->isVisible());
        for (const QString &name : SummaryParts)
            QVERIFY2(window.findChild<QWidget *>(name)->isVisible(), qPrintable(name));
    }

    void resetAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    // With Yes, the database is emptied, statisticsCleared fires once and the window shows the
    // empty figures; with No, nothing changes. Either way exactly one question is asked and the
    // window stays open.
    void resetAsksFirst()
    {
        QFETCH(bool, yes);

        RecordingSounds sounds;
        auto database = makeDatabase(true);
        QVERIFY(database);
        statistics::Summary before;
        QVERIFY(database->summary(before).ok());
        StatisticsWindow window(*database, sounds);
        Boxes boxes;
        boxes.answer = yes ? dialogs::Answer::Yes : dialogs::Answer::No;
        window.setMessageBox(boxes.function());
        QSignalSpy cleared(&window, &StatisticsWindow::statisticsCleared);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("resetButton")), Qt::LeftButton);

        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text, QStringLiteral("Скинути всю статистику? Цю дію не можна скасувати."));
        QCOMPARE(boxes.shown[0].title, QStringLiteral("Статистика"));
        QVERIFY(boxes.shown[0].question);
        statistics::Summary after;
        QVERIFY(database->summary(after).ok());
        if (yes) {
            // A cleared database summarises to a default Summary.
            QCOMPARE(after, statistics::Summary{});
            QCOMPARE(cleared.count(), 1);
            QCOMPARE(figure(window, QStringLiteral("gamesPlayed")), QStringLiteral("0"));
            QCOMPARE(figure(window, QStringLiteral("bestRecordScore")), QStringLiteral("—"));
            QVERIFY(window.findChild<PurseChart *>()->purse().isEmpty());
        } else {
            QCOMPARE(after, before);
            QCOMPARE(cleared.count(), 0);
            QCOMPARE(figure(window, QStringLiteral("gamesPlayed")), QStringLiteral("3"));
        }
        QVERIFY(window.isVisible());
    }

    // The game shows a reading connection and clears through its writer.
    void resetThroughTheWriter()
    {
        RecordingSounds sounds;
        auto writer = makeDatabase(true);
        QVERIFY(writer);
        StatisticsDatabase reader(writer->path(), QStringLiteral("reader%1").arg(++m_connections));
        QVERIFY(reader.open(StatisticsDatabase::Access::Read).ok());
        StatisticsWindow window(reader, sounds);
        Boxes boxes;
        boxes.answer = dialogs::Answer::Yes;
        window.setMessageBox(boxes.function());
        int clears = 0;
        window.setClearer([&] {
            ++clears;
            return writer->clear();
        });
        QSignalSpy cleared(&window, &StatisticsWindow::statisticsCleared);
        QCOMPARE(figure(window, QStringLiteral("gamesPlayed")), QStringLiteral("3"));

        window.resetStatistics();

        QCOMPARE(clears, 1);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(cleared.count(), 1);
        // Read again after clearing, the reader sees the writer's empty tables.
        QCOMPARE(figure(window, QStringLiteral("gamesPlayed")), QStringLiteral("0"));
        QCOMPARE(figure(window, QStringLiteral("roundsWon")), QStringLiteral("0"));
    }

    void resetThatFailsSaysSoAndKeepsTheFigures_data()
    {
        QTest::addColumn<bool>("ownClear");
        QTest::addColumn<QString>("expected"); // the start of the OK box's text
        // A second copy of the game reads the statistics but may not clear them.
        QTest::newRow("database open for reading")
            << false << QStringLiteral("Не вдалося скинути статистику: ");
        // With the clearer failing as Locked on stats.sqlite, the whole text is known. From the
        // read-only database only the start is fixed, since the rest comes from the database's own
        // error.
        QTest::newRow("the writer refuses")
            << true << QStringLiteral("Не вдалося скинути статистику: файл «stats.sqlite» зайнятий іншою запущеною копією гри.");
    }

    void resetThatFailsSaysSoAndKeepsTheFigures()
    {
        QFETCH(bool, ownClear);
        QFETCH(QString, expected);

        RecordingSounds sounds;
        auto writer = makeDatabase(true);
        QVERIFY(writer);
        StatisticsDatabase reader(writer->path(), QStringLiteral("reader%1").arg(++m_connections));
        QVERIFY(reader.open(StatisticsDatabase::Access::Read).ok());
        StatisticsWindow window(reader, sounds);
        Boxes boxes;
        boxes.answer = dialogs::Answer::Yes;
        window.setMessageBox(boxes.function());
        // Without a clearer of its own, the reset goes to the reader connection, opened for
        // reading only.
        if (ownClear)
            window.setClearer([] { return FileStatus{FileProblem::Locked, QStringLiteral("stats.sqlite")}; });
        QSignalSpy cleared(&window, &StatisticsWindow::statisticsCleared);

        window.resetStatistics();

        // First the question, then an OK box with the failure.
        QCOMPARE(boxes.shown.size(), 2);
        QVERIFY(!boxes.shown[1].question);
        QCOMPARE(boxes.shown[1].title, QStringLiteral("Статистика"));
        QVERIFY2(boxes.shown[1].text.startsWith(expected), qPrintable(boxes.shown[1].text));
        QCOMPARE(cleared.count(), 0);
        // The figures stay, and the file still holds all three games.
        QCOMPARE(figure(window, QStringLiteral("gamesPlayed")), QStringLiteral("3"));
        statistics::Summary kept;
        QVERIFY(writer->summary(kept).ok());
        QCOMPARE(kept.gamesPlayed, 3);
    }

    void exportsToTheChosenFile()
    {
        RecordingSounds sounds;
        auto database = makeDatabase(true);
        QVERIFY(database);
        StatisticsWindow window(*database, sounds);
        Boxes boxes;
        window.setMessageBox(boxes.function());
        const QString csv = m_dir.filePath(QStringLiteral("exported.csv"));
        QStringList asked;
        // The asker records what it is asked. An unexpected parent or suggestion adds an extra
        // entry, so the compare below fails.
        window.setSaveFileAsker([&](QWidget *parent, const QString &title, const QString &suggested,
                                    const QString &filter) {
            asked << title << filter;
            if (parent != &window || !suggested.endsWith(QLatin1String(".csv")))
                asked << QStringLiteral("unexpected: ") + suggested;
            // Always answers with the same path in m_dir.
            return csv;
        });

        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("exportButton")), Qt::LeftButton);

        QCOMPARE(asked, (QStringList{QStringLiteral("Експорт статистики"), QStringLiteral("CSV (*.csv)")}));
        QVERIFY(boxes.shown.isEmpty());
        // contents reads the written file; its lines are counted after trimming the final newline.
        const QList<QByteArray> lines = contents(csv).trimmed().split('\n');
        // A header and one line per round.
        QCOMPARE(lines.size(), 1 + int(std::size(FixtureRounds)));
    }

    void exportCancelledWritesNothing()
    {
        RecordingSounds sounds;
        auto database = makeDatabase(true);
        QVERIFY(database);
        StatisticsWindow window(*database, sounds);
        Boxes boxes;
        window.setMessageBox(boxes.function());
        int asked = 0;
        // An empty file name is what the window gets when the player cancels the dialog.
        window.setSaveFileAsker([&](QWidget *, const QString &, const QString &, const QString &) {
            ++asked;
            return QString();
        });
        // Only files directly in m_dir are listed; the database subfolders are folders and do not
        // count.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);

        window.exportStatistics();

        QCOMPARE(asked, 1);
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
    }

    void exportThatFailsSaysSo()
    {
        RecordingSounds sounds;
        auto database = makeDatabase(true);
        QVERIFY(database);
        StatisticsWindow window(*database, sounds);
        Boxes boxes;
        window.setMessageBox(boxes.function());
        // A folder stands where the file should go.
        const QString folder = m_dir.filePath(QStringLiteral("taken.csv"));
        // A folder at the chosen path makes the write fail, and it must still be a folder
        // afterwards.
        QVERIFY(QDir().mkpath(folder));
        window.setSaveFileAsker([&](QWidget *, const QString &, const QString &, const QString &) { return folder; });

        window.exportStatistics();

        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(!boxes.shown[0].question);
        QCOMPARE(boxes.shown[0].title, QStringLiteral("Експорт статистики"));
        QVERIFY2(boxes.shown[0].text.startsWith(QStringLiteral("Не вдалося експортувати статистику: ")),
                 qPrintable(boxes.shown[0].text));
        QVERIFY(QFileInfo(folder).isDir());
    }

    // Shares map points to rounds and wins, e.g. {18, {5, 2}} is five rounds at 18 with two won.
    // Bars run from the lowest points up to 21, with zero bars filling the gaps. All points over
    // 21 are summed into one 22+ bar, e.g. 22 and 26 give 22+ with 3 rounds.
    void pointsMakeBars_data()
    {
        QTest::addColumn<PointsChart::Shares>("shares");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("rounds");
        QTest::addColumn<QList<int>>("won");

        QTest::newRow("none") << PointsChart::Shares{} << QStringList{} << QList<int>{} << QList<int>{};
        QTest::newRow("21 alone") << PointsChart::Shares{{21, {4, 3}}} << QStringList{QStringLiteral("21")}
                                  << QList<int>{4} << QList<int>{3};
        QTest::newRow("gaps filled, busts together")
            << PointsChart::Shares{{18, {5, 2}}, {20, {3, 3}}, {22, {2, 0}}, {26, {1, 0}}}
            << QStringList{QStringLiteral("18"), QStringLiteral("19"), QStringLiteral("20"), QStringLiteral("21"),
                           QStringLiteral("22+")}
            << QList<int>{5, 0, 3, 0, 3} << QList<int>{2, 0, 3, 0, 0};
        // With only busts there are no numbered bars at all, just 22+.
        QTest::newRow("busts only") << PointsChart::Shares{{24, {2, 0}}} << QStringList{QStringLiteral("22+")}
                                    << QList<int>{2} << QList<int>{0};
    }

    void pointsMakeBars()
    {
        QFETCH(PointsChart::Shares, shares);
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, rounds);
        QFETCH(QList<int>, won);

        QStringList gotLabels;
        QList<int> gotRounds;
        QList<int> gotWon;
        for (const PointsChart::Bar &bar : PointsChart::bars(shares)) {
            gotLabels << bar.label;
            gotRounds << bar.rounds;
            gotWon << bar.won;
        }
        QCOMPARE(gotLabels, labels);
        QCOMPARE(gotRounds, rounds);
        QCOMPARE(gotWon, won);
    }

    // Every row fits the smallest of 1, 2 or 5 times a power of ten that covers span in maxSteps
    // steps. For example, 7/4 = 1.75 gives 2, 17/4 = 4.25 gives 5, 199/4 and 200/4 both give 50,
    // and 3 in one step gives 5. A span of 0 still gets 1.
    void niceSteps_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("maxSteps");
        QTest::addColumn<int>("step");
        QTest::newRow("nothing") << 0 << 4 << 1;
        QTest::newRow("small") << 3 << 4 << 1;
        QTest::newRow("to 2") << 7 << 4 << 2;
        QTest::newRow("to 5") << 17 << 4 << 5;
        QTest::newRow("to 50") << 199 << 4 << 50;
        QTest::newRow("exact") << 200 << 4 << 50;
        QTest::newRow("one step") << 3 << 1 << 5;
    }

    void niceSteps()
    {
        QFETCH(int, span);
        QFETCH(int, maxSteps);
        QFETCH(int, step);
        QCOMPARE(ChartWidget::niceStep(span, maxSteps), step);
    }

    void chartsPaintTheirData_data()
    {
        QTest::addColumn<QList<int>>("purse");
        QTest::addColumn<PointsChart::Shares>("shares");
        QTest::newRow("one round") << QList<int>{105} << PointsChart::Shares{{20, {1, 1}}};
        QTest::newRow("a few rounds") << QList<int>{100, 95, 90, 86, 92}
                                      << PointsChart::Shares{{15, {1, 0}}, {21, {2, 2}}, {23, {1, 0}}};
        // 300 values between 55 and 144, since i * 37 % 90 runs from 0 to 89.
        QList<int> wavy;
        for (int i = 0; i < 300; ++i)
            wavy << 100 + (i * 37 % 90) - 45;
        // Points 4 and 30 lie far outside the fixture's range.
        QTest::newRow("three hundred rounds") << wavy << PointsChart::Shares{{4, {1, 1}}, {30, {3, 0}}};
    }

    void chartsPaintTheirData()
    {
        QFETCH(QList<int>, purse);
        QFETCH(PointsChart::Shares, shares);

        PurseChart purseChart;
        PointsChart pointsChart;
        purseChart.setPurse(purse);
        pointsChart.setShares(shares);
        // White text and a pure yellow data colour, sized to the hint, so dataPixels counts only
        // what the data draws. More than 20 such pixels and an accessible description are
        // required.
        for (ChartWidget *chart : {static_cast<ChartWidget *>(&purseChart), static_cast<ChartWidget *>(&pointsChart)}) {
            QPalette pal = chart->palette();
            pal.setColor(QPalette::WindowText, Qt::white);
            pal.setColor(QPalette::Highlight, QColor(255, 255, 0));
            chart->setPalette(pal);
            chart->resize(chart->sizeHint());
            QVERIFY2(dataPixels(*chart) > 20, qPrintable(chart->objectName()));
            QVERIFY(!chart->accessibleDescription().isEmpty());
        }
    }

    // Without rounds: the axes' line of text, and nothing in the data colour.
    void chartsWithoutRoundsSaySo()
    {
        // Charts with no data: nothing yellow, yet something painted, and a description saying
        // there are no rounds.
        PurseChart purseChart;
        PointsChart pointsChart;
        for (ChartWidget *chart : {static_cast<ChartWidget *>(&purseChart), static_cast<ChartWidget *>(&pointsChart)}) {
            QPalette pal = chart->palette();
            pal.setColor(QPalette::WindowText, Qt::white);
            pal.setColor(QPalette::Highlight, QColor(255, 255, 0));
            chart->setPalette(pal);
            chart->resize(chart->sizeHint());
            QCOMPARE(dataPixels(*chart), 0);
            QVERIFY(paintedPixels(*chart) > 0);
            QCOMPARE(chart->accessibleDescription(), QStringLiteral("Ще немає зіграних раундів."));
        }
    }

    void chartsReadableInBothLooks()
    {
        RecordingSounds sounds;
        auto database = makeDatabase(true);
        QVERIFY(database);
        StatisticsWindow window(*database, sounds);
        // The order true, false, true also tests switching high contrast back on after leaving it.
        for (const bool high : {true, false, true}) {
            window.setHighContrast(high);
            const QColor background = window.palette().color(QPalette::Window);
            // The window background must be the table colour of that look.
            QCOMPARE(background, TableLook::forHighContrast(high).table);
            for (const ChartWidget *chart : window.findChildren<ChartWidget *>()) {
                for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Highlight}) {
                    const double ratio = contrastRatio(chart->palette().color(role), background);
                    // Each chart's text and data colours must reach a contrast of 7 against the
                    // background in high contrast, and 3 otherwise.
                    QVERIFY2(ratio >= (high ? 7.0 : 3.0), qPrintable(QString::number(ratio)));
                }
            }
        }
    }

    void linesFitWithoutClipping_data()
    {
        QTest::addColumn<bool>("highContrast");
        QTest::newRow("normal") << false;
        QTest::newRow("high contrast") << true;
    }

    void linesFitWithoutClipping()
    {
        QFETCH(bool, highContrast);

        RecordingSounds sounds;
        auto database = makeDatabase(true);
        QVERIFY(database);
        StatisticsWindow window(*database, sounds);
        // The look is set before checkFits shows the window.
        window.setHighContrast(highContrast);
        checkFits(window);
    }

    void goingBackHides_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("back button") << false;
        QTest::newRow("Escape") << true;
    }

    // Both ways must hide the window, emit wentBack once and play one click sound.
    void goingBackHides()
    {
        QFETCH(bool, escape);

        RecordingSounds sounds;
        auto database = makeDatabase(false);
        QVERIFY(database);
        StatisticsWindow window(*database, sounds);
        QSignalSpy wentBack(&window, &BackWindow::wentBack);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (escape)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            QTest::mouseClick(window.backButton(), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(wentBack.count(), 1);
        QCOMPARE(sounds.played(), QStringList{QStringLiteral("\\gamedata\\sounds\\click.wav")});
    }

    // A long history in the window. With TWENTYONE_STATISTICS_SCREENSHOT set
    // to a file name, the picture is kept there (and "-high-contrast" beside it).
    void manyRoundsFitAndPaint()
    {
        RecordingSounds sounds;
        auto database = makeDatabase(false);
        QVERIFY(database);
        // 400 rounds make at least seven games, since a game ends after 60 rounds at the latest.
        addLongHistory(*database, 400);
        StatisticsWindow window(*database, sounds);
        checkFits(window);
        // Both charts must paint more than 100 pixels in the data colour.
        QVERIFY(dataPixels(*window.findChild<PurseChart *>()) > 100);
        QVERIFY(dataPixels(*window.findChild<PointsChart *>()) > 100);

        const QString shot = qEnvironmentVariable("TWENTYONE_STATISTICS_SCREENSHOT");
        // Without the variable, the test ends here.
        if (shot.isEmpty())
            return;
        QVERIFY(window.grab().save(shot));
        window.setHighContrast(true);
        QFileInfo info(shot);
        // For example, "shot.png" gives "shot-high-contrast.png" in the same folder.
        QVERIFY(window.grab().save(info.dir().filePath(info.completeBaseName() + QStringLiteral("-high-contrast.")
                                                       + info.suffix())));
    }
};

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TestStatisticsWindow)
#include "tst_statisticswindow.moc"
