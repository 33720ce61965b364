// The files on a really full disk: a small tmpfs mounted for the test and
// filled to the last page. Every write must leave the old file byte for
// byte and say that the disk is full; the statistics wait for room and go
// on by themselves once there is some.
#include "testfiles.h"
#include "testgame.h"

#include "gamepaths.h"
#include "recordsfile.h"
#include "settingsvalues.h"
#include "settingsstore.h"
#include "statisticsdatabase.h"
#include "statisticswriter.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

using Button = TableView::Button;

namespace {

// A tmpfs of its own size, gone with the object.
class SmallDisk
{
public:
    explicit SmallDisk(int kibibytes)
    {
        const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0755";
        if (::geteuid() != 0)
            m_refusal = QStringLiteral("needs root to mount a small tmpfs");
        else if (::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", 0, options.constData()) != 0)
            m_refusal = QStringLiteral("cannot mount a tmpfs here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        else
            m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    // Why there is no disk; empty when there is one.
    const QString &refusal() const { return m_refusal; }
    QString path(const QString &name) const { return m_folder.filePath(name); }

    // Takes every free byte, down to the last page.
    bool fill()
    {
        const int file = ::open(QFile::encodeName(path(FillerName)).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (file < 0)
            return false;
        const QByteArray chunk(64 * 1024, 'x');
        for (qsizetype size = chunk.size(); size > 0; size /= 2) {
            while (::write(file, chunk.constData(), static_cast<size_t>(size)) == size) {
            }
        }
        const bool full = errno == ENOSPC;
        ::close(file);
        return full;
    }
    void makeRoom() { QFile::remove(path(FillerName)); }

    // The entries of the disk but the filler.
    QStringList entries() const
    {
        QStringList names = QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                                            QDir::Name);
        names.removeAll(FillerName);
        return names;
    }

private:
    inline static const QString FillerName = QStringLiteral("filler");
    QTemporaryDir m_folder;
    QString m_refusal;
    bool m_mounted = false;
};

statistics::RoundRow round(int n)
{
    statistics::RoundRow row;
    row.playedAt = QDateTime(QDate(2026, 12, 1), QTime(20, 0), Qt::UTC).addSecs(60 * n);
    row.gameKey = QStringLiteral("full-disk");
    row.stake = 5;
    row.playerCards = {110, 209};
    row.bankerCards = {305, 412};
    row.playerPoints = 19;
    row.bankerPoints = 17;
    row.outcome = statistics::RoundOutcome::PlayerWins;
    row.playerMoney = 100 + 5 * n;
    row.bankerMoney = 100 - 5 * n;
    return row;
}

int roundsIn(const QString &path)
{
    StatisticsDatabase reader(path, QStringLiteral("full-disk-reader"));
    statistics::Summary summary;
    if (!reader.open(StatisticsDatabase::Access::Read).ok() || !reader.summary(summary).ok())
        return -1;
    return summary.roundsWon + summary.roundsDrawn + summary.roundsLost;
}

} // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT

private slots:
    // Each file of ours, replaced on a full disk: the old bytes stay, the
    // problem is the full disk, and no half-written copy is left beside it.
    void oldBytesStay_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("saved game") << QStringLiteral("saved game");
        QTest::newRow("records table") << QStringLiteral("records");
        QTest::newRow("settings") << QStringLiteral("settings");
        QTest::newRow("statistics export") << QStringLiteral("csv");
    }
    void oldBytesStay()
    {
        QFETCH(QString, file);
        SmallDisk disk(256);
        if (!disk.refusal().isEmpty())
            QSKIP(qPrintable(disk.refusal()));
        QTemporaryDir elsewhere;
        const DataFolder files(disk.path(QStringLiteral("data")));
        StatisticsDatabase history(elsewhere.filePath(QStringLiteral("statistics.sqlite")), QStringLiteral("full-disk"));
        QVERIFY(history.open(StatisticsDatabase::Access::Write).ok());
        QVERIFY(history.addRound(round(1)).ok());
        const QString csvPath = disk.path(QStringLiteral("rounds.csv"));

        // The old file, written while there was room.
        QString path;
        std::function<FileStatus()> replace;
        if (file == QLatin1String("saved game")) {
            path = files.savedGamePath();
            QVERIFY(files.save(TestGame::between(130, 70)).ok());
            replace = [&files] { return files.save(TestGame::between(90, 110)); };
        } else if (file == QLatin1String("records")) {
            path = files.recordsPath();
            RecordsTable table;
            table.names[0] = QStringLiteral("Перший");
            table.scores[0] = 300;
            QVERIFY(files.writeRecords(table).ok());
            table.names[1] = QStringLiteral("Другий");
            table.scores[1] = 250;
            replace = [&files, table] { return files.writeRecords(table); };
        } else if (file == QLatin1String("settings")) {
            path = disk.path(QStringLiteral("settings.ini"));
            Choices settings;
            settings.musicVolume = 35;
            QVERIFY(SettingsStore(path).save(settings).ok());
            settings.zoomPercent = 150;
            replace = [path, settings] { return SettingsStore(path).save(settings); };
        } else {
            path = csvPath;
            QVERIFY(history.exportCsv(csvPath).ok());
            QVERIFY(history.addRound(round(2)).ok());
            replace = [&history, csvPath] { return history.exportCsv(csvPath); };
        }
        const QByteArray before = contents(path);
        QVERIFY(!before.isEmpty());
        const QStringList entriesBefore = disk.entries();

        QVERIFY(disk.fill());
        const FileStatus status = replace();
        QCOMPARE(status.problem, FileProblem::NoSpace);
        QCOMPARE(status.path, path);
        QCOMPARE(contents(path), before);
        QCOMPARE(disk.entries(), entriesBefore);

        // With room again the same write goes through.
        disk.makeRoom();
        QVERIFY(replace().ok());
        QVERIFY(contents(path) != before);
    }

    // The player is told the truth: no "saved" on a full disk.
    void savingSaysTheDiskIsFull()
    {
        SmallDisk disk(256);
        if (!disk.refusal().isEmpty())
            QSKIP(qPrintable(disk.refusal()));
        TestGame g(21, disk.path(QStringLiteral("data")));
        g.start();
        g.bet(5);
        g.table.click(Button::Stand);
        g.game.saveGame();
        QCOMPARE(g.table.lastMessage()->id, Message::Id::GameSaved);
        const QByteArray saved = contents(g.files.savedGamePath());
        QCOMPARE(saved.size(), savegame::RowBytes);

        g.table.click(Button::Next);
        g.table.land();
        g.bet(3);
        g.table.click(Button::Stand);
        QVERIFY(disk.fill());
        g.game.saveGame();
        const FakeTable::Box said = *g.table.lastMessage();
        QCOMPARE(said.id, Message::Id::SaveFailed);
        QVERIFY2(said.text.contains(QStringLiteral("на диску не лишилося вільного місця")), qPrintable(said.text));
        QCOMPARE(contents(g.files.savedGamePath()), saved);
    }

    // Rounds settled while the disk is full wait, and go in with the next
    // one once there is room: no restart, nothing lost, nothing twice.
    void statisticsWaitForRoom()
    {
        SmallDisk disk(1024);
        if (!disk.refusal().isEmpty())
            QSKIP(qPrintable(disk.refusal()));
        const QString path = gamePath(disk.path(QStringLiteral("data")), gamefiles::Statistics);
        StatisticsWriter writer(path);
        QSignalSpy paused(&writer, &StatisticsWriter::paused);
        QSignalSpy unavailable(&writer, &StatisticsWriter::unavailable);
        writer.roundSettled(round(1));
        writer.flush();
        QCOMPARE(roundsIn(path), 1);

        QVERIFY(disk.fill());
        writer.roundSettled(round(2));
        writer.roundSettled(round(3));
        writer.flush();
        QTRY_COMPARE(paused.count(), 1); // told once, not once a row
        QCOMPARE(paused.at(0).at(0).value<FileStatus>().problem, FileProblem::NoSpace);
        QCOMPARE(roundsIn(path), 1);

        disk.makeRoom();
        writer.roundSettled(round(4));
        writer.flush();
        QCOMPARE(roundsIn(path), 4);
        QCoreApplication::processEvents();
        QCOMPARE(unavailable.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
