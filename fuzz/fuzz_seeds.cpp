// Writes the seed corpus of the fuzz targets with the real encoders: saved
// games from play through the engine, records tables with Cyrillic names
// and a negative score, and typical fields. Usage: fuzz_seeds DIR
#include "fixedwidth.h"
#include "recordsfile.h"
#include "savegame.h"
#include "testgame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

using Button = TableView::Button;

// Writes the bytes into the file, replacing what it held. Returns false when the file cannot be
// opened or not every byte is written.
bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// An unreadable file gives an empty array.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The saved-game file as the game writes it.
QByteArray saved(TestGame &g)
{
    // The save goes through the game itself, so the seed is the row exactly as the program writes
    // it.
    g.game.saveGame();
    return contents(g.files.savedGamePath());
}

// The same row with some fields changed.
QByteArray edited(const QByteArray &row, const std::function<void(SavedGame &)> &edit)
{
    SavedGame record;
    savegame::decode(row, record);
    edit(record);
    return savegame::encode(record);
}

QList<QPair<QString, QByteArray>> savedGames()
{
    // Presses after the row: Next, land, stake 5, bet, land, draw, land,
    // stop, land, save, Next, land, load, Next, land.
    const QByteArray script("\x03\x08\x36\x00\x08\x01\x08\x02\x08\x05\x03\x08\x06\x03\x08", 15);

    // A game is started, bet 10 and stood, so the first seed is a save made from the stand.
    TestGame g;
    g.start();
    g.bet(10);
    g.table.click(Button::Stand);
    const QByteArray stood = saved(g);

    // After the load, the switches are reset to their defaults and the track is set to 7. The
    // second save therefore carries those flags and another track.
    g.game.loadGame(); // phase "0" from now on
    g.settings.setSwitches(Switches{});
    g.table.track = 7;
    const QByteArray loaded = saved(g);

    // The next press ends a won game, a lost one, or finds a worn deck.
    const QByteArray won = edited(loaded, [](SavedGame &s) {
        s.bankerMoney = 0;
        s.playerMoney = 200;
        s.evaluationCount = 30;
        s.winCount = 12;
    });
    // Built from won, so it keeps won's counters and only the purses change.
    const QByteArray lost = edited(won, [](SavedGame &s) {
        s.bankerMoney = 200;
        s.playerMoney = 0;
    });
    const QByteArray worn = edited(lost, [](SavedGame &s) {
        s.playerMoney = s.bankerMoney = 100;
        s.deckPos = 50;
    });

    // In the fuzz target a byte of 3 after the row is the Next press, so won and lost go one press
    // beyond the load.
    return {{QStringLiteral("stood"), stood},
            {QStringLiteral("stood-then-play"), stood + script},
            {QStringLiteral("loaded-flags-off"), loaded + script},
            {QStringLiteral("won"), won + QByteArray(1, '\x03')},
            {QStringLiteral("lost"), lost + QByteArray(1, '\x03')},
            {QStringLiteral("worn-deck"), worn + script}};
}

QList<QPair<QString, QByteArray>> recordsTables(const QString &scratch)
{
    // The names and scores fill the table row by row. They mix Cyrillic, Latin, padded, empty and
    // other non-ASCII names, with scores descending to a negative one.
    RecordsTable table;
    const QStringList names = {QStringLiteral("Олена Петренко"), QStringLiteral("Іван"),
                               QStringLiteral("Ґалаґан Євгенія Їжакова"), QStringLiteral("Анонім"),
                               QStringLiteral("Player One"), QStringLiteral("  пробіли  "),
                               QStringLiteral("Ярослав"), QString(), QStringLiteral("Zoë ✓"),
                               QStringLiteral("Останній")};
    const std::int16_t scores[] = {1250, 980, 500, 321, 120, 45, 7, 0, 0, -15};
    for (std::size_t n = 0; n < RecordsTable::Rows; ++n) {
        table.names[n] = names[static_cast<qsizetype>(n)];
        table.scores[n] = scores[n];
    }
    // The table goes through the real file writer into the scratch folder and is read back as
    // bytes. A failed write gives no seeds, which makes main fail.
    const QString path = scratch + QStringLiteral("/table.dat");
    if (!recordsfile::write(path, table).ok())
        return {};
    const QByteArray bytes = contents(path);
    // Besides the whole file, the seeds are a copy with trailing bytes, its first 60 bytes, and an
    // empty file.
    return {{QStringLiteral("cyrillic"), bytes},
            {QStringLiteral("with-tail"), bytes + QByteArray("bytes after the tenth row")},
            {QStringLiteral("short"), bytes.first(60)},
            {QStringLiteral("empty"), QByteArray()}};
}

// Builds an input for the writing rules: the value's eight bytes in the machine's order, then a
// byte the target reads as width 1 + byte % 20. For example, width 5 stores 4, which reads back as
// 1 + 4 % 20 = 5.
QByteArray writingSeed(qint64 value, int width)
{
    QByteArray bytes(9, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    bytes[8] = static_cast<char>(width - 1);
    return bytes;
}

QList<QPair<QString, QByteArray>> fields()
{
    // Readable fields serve the reading and text rules. The last two are the only inputs long
    // enough for the writing rules: -32768 at width 5, and 123456, which is too wide for width 4.
    return {{QStringLiteral("number"), fixedwidth::number(100, 4)},
            {QStringLiteral("negative"), fixedwidth::number(-15, 5)},
            {QStringLiteral("half"), QByteArray(" 2.5 ")},
            {QStringLiteral("fraction"), QByteArray("+7.50001")},
            {QStringLiteral("long-digits"), QByteArray("99999999999999999999999")},
            {QStringLiteral("flag"), fixedwidth::flag(true)},
            {QStringLiteral("cp1251"), cp1251::encode(QStringLiteral("Привіт, Ґанно! €"))},
            {QStringLiteral("control"), QByteArray("\x00\x1f\x98\x7f 12", 8)},
            {QStringLiteral("write-min"), writingSeed(-32768, 5)},
            {QStringLiteral("write-wide"), writingSeed(123456, 4)}};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // Scratch space for the records file, removed when main returns.
    QTemporaryDir scratch;
    const QList<QPair<QString, QList<QPair<QString, QByteArray>>>> corpora = {
        {QStringLiteral("fuzz_savegame"), savedGames()},
        {QStringLiteral("fuzz_records"), recordsTables(scratch.path())},
        {QStringLiteral("fuzz_fields"), fields()}};
    for (const auto &[target, seeds] : corpora) {
        // A fresh folder each time: the fuzzer adds what it finds to it.
        QDir dir(root.filePath(target));
        dir.removeRecursively();
        // An empty seed list, such as one from a failed records write, or a folder that cannot be
        // made ends the run with 1.
        if (seeds.isEmpty() || !QDir().mkpath(dir.path()))
            return 1;
        for (const auto &[name, bytes] : seeds) {
            if (!put(dir.filePath(name), bytes))
                return 1;
        }
        std::printf("%s: %lld seeds\n", qPrintable(target), static_cast<long long>(seeds.size()));
    }
    return 0;
}
