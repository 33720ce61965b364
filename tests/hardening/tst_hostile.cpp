// The engine in a hostile environment: no data folder, paths blocked by
// files, folders or pipes, read-only folders, a huge or empty saved game,
// and control or undefined bytes inside the fields. Every case ends in
// silence or a clear Ukrainian message, with the game on the table and
// every file on disk exactly as they were.
#include "testgame.h"
#include "twogames.h"
#include "testfiles.h"

#include "fixedwidth.h"
#include "gamepaths.h"
#include "recordsfile.h"
#include "savedgamemapping.h"
#include "savegame.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using Button = TableView::Button;

namespace {

// The text a successful save shows. Tests compare whole strings, so any change of wording in the
// game must be made here too.
const QString Saved = QStringLiteral("Гру успішно збережено... Для продовження натисніть на кнопку...");
// The text a successful load shows. A refused load or an odd-bytes row is told apart from success
// by comparing against it.
const QString Loaded = QStringLiteral("Гру успішно завантажено... Для продовження натисніть на кнопку...");
const QString SaveTitle = QStringLiteral("Збереження гри");
const QString LoadTitle = QStringLiteral("Завантаження гри");

// Every entry below `root`: folders and special files by kind, regular files
// by their bytes, and huge ones by size and first row.
QMap<QString, QByteArray> tree(const QString &root)
{
    // Keys are paths relative to `root`, so two snapshots of the same folder compare equal
    // whenever nothing was added, removed, retyped, rewritten or re-permissioned.
    QMap<QString, QByteArray> entries;
    // Hidden and System make dot files and pipes visible. Subdirectories walks every depth, so a
    // file put inside a folder that replaced a data file is seen too.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QByteArray &entry = entries[QDir(root).relativeFilePath(info.filePath())];
        if (info.isDir())
            entry = "<folder>";
        else if (!info.isFile())
            entry = "<special>"; // never opened: a pipe would block
        else if (info.size() > 1 << 20) {
            // Above 1 MiB (1 << 20 = 1048576 bytes), only the size and the first 400 bytes are
            // kept, so the 1 GiB sparse file is never read whole. If opening fails, only the size
            // is recorded.
            QFile file(info.filePath());
            entry = QByteArray::number(info.size()) + ' ' + (file.open(QIODevice::ReadOnly) ? file.read(400) : QByteArray());
        }
        else
            entry = contents(info.filePath());
        // Permission bits are appended in hex, so a chmod alone, as in the read-only rows, changes
        // the entry even when the bytes are the same.
        entry += " mode " + QByteArray::number(uint(info.permissions()), 16);
    }
    return entries;
}

// The row a save would write now.
QByteArray saveRow(const TestGame &g)
{
    // Encodes the record from the model, the switches and the current track. The missing-folder
    // test expects a save to write exactly this row.
    return savegame::encode(savedgamemapping::record(g.model(), g.settings.switches(), g.table.track, {}));
}

// Everything a refused load or a failed save must leave as it was.
QByteArray snapshot(const TestGame &g)
{
    // Equal snapshots mean the save row and the phase, last outcome, pot, player points and banker
    // points are all unchanged. A pot with no value is written as -1.
    const GameModel &m = g.model();
    return saveRow(g) + ' ' + QByteArray::number(int(m.phase())) + ' ' + QByteArray::number(int(m.lastOutcome()))
           + ' ' + QByteArray::number(m.pot().value_or(-1)) + ' ' + QByteArray::number(m.playerPoints()) + ' '
           + QByteArray::number(m.bankerPoints());
}

bool isUkrainian(const QString &text)
{
    // Passes when at least one character lies in the Cyrillic block U+0400–U+04FF. It does not
    // check the rest of the text.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x4ff; });
}

// Starts a game, bets 10 and stands, which leaves a game at rest for the snapshots. A failed
// QVERIFY here returns from this helper only; the calling test goes on with the failure recorded.
void playToStand(TestGame &g)
{
    g.start();
    g.bet(10);
    g.table.click(Button::Stand);
    QVERIFY(!g.game.isBankerPlaying());
}

// The other game of the crash test, as a saved row.
QByteArray otherGameRow()
{
    // Game 1 of the two games. Its money of 65 and track 7 are what hugeSavedGame expects after
    // loading it.
    return savegame::encode(twogames::game(1));
}

QByteArray recordsTable()
{
    return recordsfile::encode(twogames::records(0));
}

bool isRoot()
{
    // With effective uid 0, permission bits do not stop writes, so the read-only rows would fail
    // for the wrong reason and are skipped.
    return geteuid() == 0;
}

} // namespace

class TestHostile : public QObject
{
    Q_OBJECT

private slots:
    // A fresh TestGame has no gamedata folder. The test checks that reading creates none and that
    // writing creates what it needs.
    void missingDataFolder()
    {
        TestGame g;
        playToStand(g);
        const QByteArray before = snapshot(g);
        const QString gamedata = QDir(g.dir.path()).filePath(QStringLiteral("gamedata"));

        // Loading reports the missing file and creates nothing.
        g.game.loadGame();
        // Exactly one message: the load refusal. The model must stay as the snapshot had it.
        QCOMPARE(g.table.messages.size(), 1);
        QCOMPARE(g.table.messages[0].title, LoadTitle);
        QVERIFY2(g.table.messages[0].text.contains(QStringLiteral("не знайдено")), qPrintable(g.table.messages[0].text));
        QCOMPARE(snapshot(g), before);
        QVERIFY(!QFileInfo::exists(gamedata));

        // The records table reads as ten empty places; a score of 0 enters none.
        RecordsTable empty;
        // A missing records file is not an error: it reads as the default table.
        QVERIFY(g.files.readRecords(empty).ok());
        QCOMPARE(empty, RecordsTable());
        // A score of 0 enters no record, so no name is asked and no folder is made. Only the win
        // question is shown.
        g.game.enterRecord(0);
        QCOMPARE(g.table.messages.last().text, QStringLiteral("Ура! Ви перемогли! Бажаєте грати ще?"));
        QVERIFY(!QFileInfo::exists(gamedata));

        // Saving and entering a record create the folders they need.
        g.game.saveGame();
        QCOMPARE(g.table.messages.last().text, Saved);
        QCOMPARE(contents(gamePath(g.dir.path(), gamefiles::SavedGame)), saveRow(g));
        g.table.names.enqueue(QStringLiteral("Перший"));
        g.game.enterRecord(250);
        const QByteArray table = contents(gamePath(g.dir.path(), gamefiles::Records));
        // 250 bytes = 10 rows of 25: a 20-byte name and a 5-byte score. Row one: the 6 letters in
        // cp1251 are 6 bytes, plus 14 spaces makes 20, then " 250 " makes 5.
        QCOMPARE(table.size(), 250);
        QCOMPARE(table.first(25), cp1251::encode(QStringLiteral("Перший")) + QByteArray(14, ' ') + " 250 ");
        // The nine empty places are 20 spaces followed by " 0   ".
        QCOMPARE(table.mid(25), (QByteArray(20, ' ') + " 0   ").repeated(9));
    }

    void blockedPaths_data()
    {
        // Each bool says whether that step succeeds despite the obstacle. For example, a file in
        // place of the tables folder blocks only records, and a pipe as the saved game blocks save
        // and load but not records.
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("records");
        QTest::newRow("gamedata is a file") << "gamedata" << false << false << false;
        QTest::newRow("saves is a file") << "saves" << false << false << true;
        QTest::newRow("tables is a file") << "tables" << true << true << false;
        QTest::newRow("data files are folders") << "folders" << false << false << false;
        QTest::newRow("saved game is a pipe") << "pipe" << false << false << true;
        QTest::newRow("read-only folders") << "read-only folders" << false << true << false;
        QTest::newRow("read-only files") << "read-only files" << false << true << false;
    }
    void blockedPaths()
    {
        QFETCH(QString, obstacle);
        QFETCH(bool, saves);
        QFETCH(bool, loads);
        QFETCH(bool, records);

        TestGame g;
        const QString base = g.dir.path();
        const QString savePath = gamePath(base, gamefiles::SavedGame);
        const QString recordsPath = gamePath(base, gamefiles::Records);
        const QString savesDir = QFileInfo(savePath).path();
        const QString tablesDir = QFileInfo(recordsPath).path();
        // Both data files exist before the obstacle, so a load has something to read and the tree
        // comparisons cover real contents.
        put(savePath, otherGameRow());
        put(recordsPath, recordsTable());

        // Deletes the folder with everything in it and puts a regular file at the same path, so
        // any path through it fails.
        auto replaceByFile = [](const QString &folder) {
            QVERIFY(QDir(folder).removeRecursively());
            put(folder, "a file where a folder belongs");
        };
        if (obstacle == QLatin1String("gamedata")) {
            // The parent of the saves folder is gamedata, so this blocks both data files at once.
            replaceByFile(QFileInfo(savesDir).path());
        } else if (obstacle == QLatin1String("saves")) {
            replaceByFile(savesDir);
        } else if (obstacle == QLatin1String("tables")) {
            replaceByFile(tablesDir);
        } else if (obstacle == QLatin1String("folders")) {
            // Each data file becomes a folder holding one file, so opening the path as a file
            // fails and the folder must survive untouched.
            for (const QString &path : {savePath, recordsPath}) {
                QVERIFY(QFile::remove(path));
                put(path + QStringLiteral("/inside.txt"), "kept");
            }
        } else if (obstacle == QLatin1String("pipe")) {
            QVERIFY(QFile::remove(savePath));
            // A named pipe: opening it for reading would block until a writer appears, which is
            // why tree() never opens special files.
            QCOMPARE(mkfifo(QFile::encodeName(savePath).constData(), 0644), 0);
        } else {
            if (isRoot())
                QSKIP("root writes through file permissions; the other rows block it another way");
            const bool folders = obstacle == QLatin1String("read-only folders");
            // Folders get 0555 and files 0444; both forbid writing for the owner.
            for (const QString &path : folders ? QStringList{savesDir, tablesDir} : QStringList{savePath, recordsPath})
                QCOMPARE(chmod(QFile::encodeName(path).constData(), folders ? 0555 : 0444), 0);
        }
        // Restore permissions so the folder can be removed afterwards.
        auto restore = qScopeGuard([&] {
            // Only the two folders are restored. Files left at 0444 can still be removed, because
            // removal needs write access to the folder, not the file.
            for (const QString &path : {savesDir, tablesDir})
                chmod(QFile::encodeName(path).constData(), 0755);
        });

        // Play happens after the obstacles are placed, so the game is at rest with a pot before
        // each step.
        playToStand(g);

        // Saving.
        QMap<QString, QByteArray> files = tree(base);
        // The game state from before the save; a save, even a successful one, must not change it.
        QByteArray game = snapshot(g);
        // Cleared so that the size check below counts only the messages of this step.
        g.table.messages.clear();
        g.game.saveGame();
        QCOMPARE(g.table.messages.size(), 1);
        QCOMPARE(g.table.messages[0].title, SaveTitle);
        const QString saveText = g.table.messages[0].text;
        QCOMPARE(saveText == Saved, saves);
        QCOMPARE(snapshot(g), game);
        if (!saves) {
            QVERIFY2(saveText.startsWith(QStringLiteral("Не вдалося зберегти гру")), qPrintable(saveText));
            QVERIFY(saveText.contains(QStringLiteral("без змін")));
            // A refused save must leave the whole tree, including permissions and the obstacle
            // itself, unchanged.
            QCOMPARE(tree(base), files);
        }

        // Loading.
        files = tree(base);
        game = snapshot(g);
        g.table.messages.clear();
        g.game.loadGame();
        QCOMPARE(g.table.messages.size(), 1);
        QCOMPARE(g.table.messages[0].title, LoadTitle);
        QCOMPARE(g.table.messages[0].text == Loaded, loads);
        // Loading never writes to disk, whether it succeeds or not, so the tree is compared in
        // every row.
        QCOMPARE(tree(base), files);
        if (!loads) {
            QVERIFY2(isUkrainian(g.table.messages[0].text), qPrintable(g.table.messages[0].text));
            // Every refused load must say that the game goes on, and the model must be as it was.
            QVERIFY(g.table.messages[0].text.contains(QStringLiteral("гра триває")));
            QCOMPARE(snapshot(g), game);
        }

        // A won game offered to the records table.
        files = tree(base);
        g.table.messages.clear();
        g.table.names.enqueue(QStringLiteral("Переможець"));
        g.game.enterRecord(990);
        QCOMPARE(g.table.messages.last().title, QStringLiteral("Перемога!"));
        QCOMPARE(g.table.messages.last().question, true);
        // When records cannot be written, a message titled for the records comes first, then the
        // win question; on success only the question is shown.
        QCOMPARE(g.table.messages.size(), records ? 1 : 2);
        if (records) {
            RecordsTable read;
            QVERIFY(recordsfile::read(recordsPath, read).ok());
            QCOMPARE(read.names[0], QStringLiteral("Переможець"));
        } else {
            QCOMPARE(g.table.messages[0].title, QStringLiteral("Рекорди"));
            QVERIFY2(isUkrainian(g.table.messages[0].text), qPrintable(g.table.messages[0].text));
            QCOMPARE(tree(base), files);
        }
    }

    // Loading takes the first row of a huge file without reading the rest.
    void hugeSavedGame()
    {
        TestGame g;
        playToStand(g);
        const QString path = gamePath(g.dir.path(), gamefiles::SavedGame);
        const QByteArray row = otherGameRow();
        put(path, row);
        // 1 << 30 bytes is 1 GiB. The row written just before is kept at its start and the rest
        // reads as zero bytes.
        constexpr qint64 Huge = qint64(1) << 30;
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.resize(Huge)); // sparse: no disk space used
        }
        // Peak resident memory before and after the load. Reading the whole file would raise the
        // peak by about 1 GiB.
        const qint64 peakBefore = peakMemoryKiB();
        g.game.loadGame();
        const qint64 peakAfter = peakMemoryKiB();

        QCOMPARE(g.table.lastMessage()->text, Loaded);
        QCOMPARE(g.model().playerMoney(), 65);
        QCOMPARE(g.table.track, 7);
        QCOMPARE(QFileInfo(path).size(), Huge);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is untouched: the row followed by the zero bytes the resize added.
        QCOMPARE(file.read(row.size() + 16), row + QByteArray(16, '\0'));
        // A peak of 0 means the system does not report it, and the check is skipped. The limit 64
        // * 1024 KiB is 64 MiB.
        if (peakBefore > 0)
            QVERIFY2(peakAfter - peakBefore < 64 * 1024, qPrintable(QStringLiteral("peak grew by %1 KiB").arg(peakAfter - peakBefore)));
    }

    void oddBytesInSavedFields_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("resaved"); // the field as a save right after the load writes it; empty: refused

        // An empty file must be refused. An empty `bytes` makes the test clear the row instead of
        // replacing bytes.
        QTest::newRow("empty file") << 0 << QByteArray() << QByteArray();
        QTest::newRow("control bytes in DeckPos") << 294 << QByteArray("\x1b[5") << QByteArray();
        // The replacement keeps the field length, and `resaved` shows what the loader made of it:
        // here an unreadable card comes back as " 0  ".
        QTest::newRow("undefined byte in a hand card") << 252 << QByteArray("\x98""101") << QByteArray(" 0  ");
        QTest::newRow("NUL before the player's money") << 27 << QByteArray("\x00""130", 4) << QByteArray(" 0  ");
        // Digits before a NUL are kept: the banker's 7 is saved again as " 7  ".
        QTest::newRow("NUL after the banker's digits") << 35 << QByteArray(" 7\x00""0", 4) << QByteArray(" 7  ");
        QTest::newRow("tab before a hand card") << 274 << QByteArray("\t101") << QByteArray(" 0  ");
        QTest::newRow("control bytes in a count") << 250 << QByteArray("\x7f""5") << QByteArray(" 0");
        QTest::newRow("NUL inside the music flag") << 10 << QByteArray("True\x00", 5) << QByteArray("True ");
        // Twenty bytes of mixed junk in the phase field are read as 0 and written back as "0" with
        // 19 spaces.
        QTest::newRow("control and Cyrillic bytes in the phase")
            << 300 << QByteArray("\x01\x02\x1f\xcf\xe0\x98\xff\x00Finish\r\n\t\x7f  12", 20) << QByteArray("0" + QByteArray(19, ' '));
    }
    void oddBytesInSavedFields()
    {
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, resaved);

        TestGame g;
        playToStand(g);
        const QString path = gamePath(g.dir.path(), gamefiles::SavedGame);
        // Music off in the file, on in the game: a flag the load cannot read stays on.
        QByteArray file = otherGameRow();
        if (bytes.isEmpty())
            file.clear();
        else
            file.replace(offset, bytes.size(), bytes);
        put(path, file);
        const QByteArray before = snapshot(g);

        g.game.loadGame();
        // A load, accepted or refused, must not rewrite the file it read.
        QCOMPARE(contents(path), file);
        QCOMPARE(g.table.messages.last().title, LoadTitle);
        if (resaved.isEmpty()) {
            QVERIFY(g.table.messages.last().text != Loaded);
            QVERIFY2(isUkrainian(g.table.messages.last().text), qPrintable(g.table.messages.last().text));
            QCOMPARE(snapshot(g), before);
            return;
        }
        QCOMPARE(g.table.messages.last().text, Loaded);
        g.game.saveGame();
        QCOMPARE(g.table.messages.last().text, Saved);
        // A save after the load writes the same layout, so the field sits at the same offset in
        // the new row.
        QCOMPARE(contents(path).mid(offset, resaved.size()), resaved);

        // Play goes on from whatever was loaded, within the bounds of the hands and deck.
        for (int round = 0; round < 3 && g.table.exits == 0; ++round) {
            g.table.click(Button::Next);
            g.bet(1);
            g.table.click(Button::Draw);
            g.table.click(Button::Stand);
            // After each round the hands must hold 0 to 5 cards and the deck position must lie
            // between 1 and 53, whatever the load let in.
            QVERIFY(g.model().playerHand().count >= 0 && g.model().playerHand().count <= 5);
            QVERIFY(g.model().bankerHand().count >= 0 && g.model().bankerHand().count <= 5);
            QVERIFY(g.model().deck().position >= 1 && g.model().deck().position <= 53);
        }
    }

    // Names written by another program keep every byte when the table moves them down.
    void oddBytesInRecordNames()
    {
        TestGame g;
        const QString path = gamePath(g.dir.path(), gamefiles::Records);
        // No name is longer than 20 bytes, so padding with 20 - size spaces makes every row 25
        // bytes. Embedded NULs are kept by the explicit lengths.
        QByteArray names[10] = {
            QByteArray("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10\x11\x12\x13", 20),
            QByteArray("\x14\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f", 12),
            QByteArray("\x98\x98 undefined \x98"),
            QByteArray("\xcf\xe5\xf2\xf0\xee \xff\xbf\xb3\xba\xb4"), // "Петро яїієґ"
            QByteArray("tab\there\r\n"),
            QByteArray("\x7f\x80\x81\x83\x88\xad"),
            QByteArray("20 characters long!!"),
            QByteArray("\x00", 1),
            QByteArray("plain"),
            QByteArray("last"),
        };
        // Each score field is 5 bytes. Several hold control or undefined bytes to see how they
        // read.
        const QByteArray scores[10] = {" 900 ", "\x01 800", QByteArray(" 7\x00""0 ", 5), "-12  ", " 500 ",
                                       "\x98 400", " 300 ", " 200 ", " 100 ", "-50  "};
        QByteArray table;
        for (int n = 0; n < 10; ++n)
            table += names[n] + QByteArray(20 - names[n].size(), ' ') + scores[n];
        QCOMPARE(table.size(), 250);
        // Bytes after the 250-byte table must survive a rewrite unchanged.
        const QByteArray tail("\x00\x98 tail", 7);
        put(path, table + tail);

        // Characters cp1251 has no byte for are written as '?', while \x01 passes through, as the
        // expected first row shows.
        g.table.names.enqueue(QStringLiteral("Zoë\x01✓"));
        g.game.enterRecord(950);
        QCOMPARE(g.table.inputPrompts.size(), 1);
        const QByteArray written = contents(path);
        // The new table is still 250 bytes, with the tail after it.
        QCOMPARE(written.size(), 250 + tail.size());
        QCOMPARE(written.mid(250), tail);
        QCOMPARE(written.first(25), QByteArray("Zo?\x01?") + QByteArray(15, ' ') + " 950 ");
        // Rows 1..9 move down one place, names byte for byte; scores as they read.
        const QByteArray readScores[9] = {" 900 ", " 0   ", " 7   ", "-12  ", " 500 ", " 0   ", " 300 ", " 200 ", " 100 "};
        // Each old row n-1 becomes row n, so the old last row ("last", -50) drops off. A score
        // that does not read as a number becomes 0: "\x01 800" is written as " 0   ", and " 7\x000
        // " as " 7   ".
        for (int n = 1; n < 10; ++n) {
            const QByteArray row = written.mid(n * 25, 25);
            QCOMPARE(row.first(20), table.mid((n - 1) * 25, 20));
            QCOMPARE(row.mid(20), readScores[n - 1]);
        }
    }

    // A data folder whose path holds Cyrillic letters and spaces.
    void cyrillicFolder()
    {
        QTemporaryDir dir;
        // The folder does not exist yet and has two levels with Cyrillic letters, spaces and
        // parentheses. Save and records must create and use it.
        const QString base = dir.filePath(QStringLiteral("Мої ігри/21 (копія)"));
        Settings settings;
        FakeTable table;
        // Fixed seeds make the shuffles and numbers repeat on every run.
        SeededRandom random(3);
        SeededRandom numbers(4);
        const DataFolder files(base);
        GameController game(table, table, files, random, numbers, settings);
        // The fake table needs the controller to pass its clicks on.
        table.game = &game;
        game.newGame();
        table.land();
        game.saveGame();
        // Save, load and a record entry must all succeed under that path.
        QCOMPARE(table.lastMessage()->text, Saved);
        game.loadGame();
        QCOMPARE(table.lastMessage()->text, Loaded);
        table.names.enqueue(QStringLiteral("Олесь"));
        game.enterRecord(100);
        RecordsTable read;
        QVERIFY(recordsfile::read(gamePath(base, gamefiles::Records), read).ok());
        QCOMPARE(read.names[0], QStringLiteral("Олесь"));
    }

private:
    // The process's peak resident memory, or 0 where the system does not tell.
    static qint64 peakMemoryKiB()
    {
        // Linux exposes the process's memory figures in this file. Elsewhere opening fails and 0
        // is returned.
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            // For a line such as "VmHWM:     5120 kB", mid(6) drops the label, trimmed() removes
            // the leading blanks, and the first space-separated token "5120" is parsed. toLongLong
            // gives 0 if that fails.
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
        return 0;
    }
};

// A guiless main: the fake table needs no window system.
QTEST_GUILESS_MAIN(TestHostile)
#include "tst_hostile.moc"
