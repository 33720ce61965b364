// The real program on a virtual X screen (the test runs under xvfb-run),
// ended by SIGTERM or SIGINT after a round: it ends as its close box ends
// it, the game on the table recorded as left and the statistics closed.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>

namespace {
constexpr int Patience = 20'000;

// Runs xdotool with these arguments; its output, or nothing on failure.
std::optional<QByteArray> xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(Patience) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return tool.readAllStandardOutput().trimmed();
}

// Rows of a query on the statistics file, or -1 while it cannot be read.
int count(const QString &database, const QString &query)
{
    int rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(database);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(query) && q.next())
                rows = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return rows;
}
} // namespace

class TestShutdownSignals : public QObject
{
    Q_OBJECT

private slots:
    void endsAsTheCloseBoxDoes_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void endsAsTheCloseBoxDoes()
    {
        QFETCH(int, signalNumber);
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "run under xvfb-run");
        // A copy of the program with a data folder of its own beside it.
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("twentyone"));
        QVERIFY(QFile::copy(QStringLiteral(TWENTYONE_PROGRAM), program));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("gamedata")));
        const QString statistics = dir.filePath(QStringLiteral("gamedata/statistics.sqlite"));

        QProcess game;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("HOME"), dir.path());
        game.setProcessEnvironment(environment);
        game.start(program);
        QVERIFY(game.waitForStarted());

        // One round by keys: a stake of 1 and the bet, then stand; the
        // banker plays it out.
        const QString window = QString::fromLatin1(xdotool({"search", "--sync", "--onlyvisible", "--pid",
                                                            QString::number(game.processId()), "--name", "^21$"})
                                                       .value_or(QByteArray())
                                                       .split('\n')
                                                       .value(0));
        QVERIFY2(!window.isEmpty(), "the table did not appear");
        QVERIFY(xdotool({"mousemove", "--window", window, "400", "300", "click", "1"}));
        QTest::qWait(3000); // the opening deal lands
        QVERIFY(xdotool({"key", "Up", "Return"}));
        QTest::qWait(1000);
        QVERIFY(xdotool({"key", "s"}));
        QTRY_VERIFY_WITH_TIMEOUT(count(statistics, QStringLiteral("SELECT COUNT(*) FROM rounds")) >= 1, Patience);
        QCOMPARE(count(statistics, QStringLiteral("SELECT COUNT(*) FROM games")), 0);
        QVERIFY(QFile::exists(statistics + QStringLiteral(".lock")));

        ::kill(static_cast<pid_t>(game.processId()), signalNumber);
        QVERIFY(game.waitForFinished(Patience));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
        QVERIFY(!QFile::exists(statistics + QStringLiteral(".lock")));
        QCOMPARE(count(statistics, QStringLiteral("SELECT COUNT(*) FROM games WHERE result = 'abandoned'")), 1);
    }
};

QTEST_GUILESS_MAIN(TestShutdownSignals)
#include "tst_shutdownsignals.moc"
