// The player's remembered choices in their INI file.
#include "settingsvalues.h"
#include "settingsstore.h"
#include "testfiles.h"
#include "settingsprint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Registered so these enums can be columns of the data-driven rows and pass through QFETCH.
Q_DECLARE_METATYPE(FileProblem)
Q_DECLARE_METATYPE(AnimationSpeed)
Q_DECLARE_METATYPE(Language)

namespace {

QStringList entries(const QString &folder)
{
    // Hidden entries are listed too, so comparing lists taken before and after catches any
    // temporary or backup file the store leaves beside its own.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

bool isRoot()
{
    // An effective user id of 0 ignores file permissions, so the cases that rely on them skip
    // under root.
    return geteuid() == 0;
}

// Every remembered choice away from its default.
Choices unusual()
{
    // A load that falls back to defaults therefore changes every field, and comparing with
    // Choices() catches any field load() leaves as it was.
    Choices s;
    s.musicVolume = 35;
    s.effectsVolume = 0;
    s.animationSpeed = AnimationSpeed::Fast;
    s.hints = true;
    s.highContrast = true;
    s.language = Language::English;
    s.zoomPercent = 175;
    return s;
}

// The file of unusual(), as a player's editor might have left it.
QByteArray unusualFile()
{
    // The keys and spellings here are the ones save() must produce for the round trip to match:
    // speed as a lowercase word, language as a short code, zoomPercent under the key zoom.
    // badValueFallsBackAlone swaps single lines of this text.
    return "[General]\nmusicVolume=35\neffectsVolume=0\nanimationSpeed=fast\nhints=true\nhighContrast=true\nlanguage=en\nzoom=175\n";
}

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void firstRunGivesTheDefaultsAndWritesNothing()
    {
        QTemporaryDir dir;
        // The gamedata folder does not exist yet; after load() the temporary folder must still be
        // empty, so reading never creates the folder or the file.
        const QString path = dir.filePath(QStringLiteral("gamedata/settings.ini"));
        SettingsStore store(path);
        Choices settings = unusual();

        const FileStatus status = store.load(settings);

        QVERIFY(status.ok());
        QCOMPARE(settings, Choices());
        QVERIFY(entries(dir.path()).isEmpty());
    }

    void choicesComeBackAndSwitchesStayOut_data()
    {
        QTest::addColumn<int>("musicVolume");
        QTest::addColumn<int>("effectsVolume");
        QTest::addColumn<AnimationSpeed>("speed");
        QTest::addColumn<bool>("hints");
        QTest::addColumn<bool>("highContrast");
        QTest::addColumn<Language>("language");
        // Rows cover both ends of the volume range, 0 and 100, and values just inside them,
        // together with every speed and language the table names.
        QTest::newRow("defaults") << 100 << 100 << AnimationSpeed::Normal << false << false << Language::System;
        QTest::newRow("silent, slow, all on") << 0 << 0 << AnimationSpeed::Slow << true << true << Language::English;
        QTest::newRow("instant") << 1 << 99 << AnimationSpeed::Instant << false << true << Language::Ukrainian;
        QTest::newRow("fast") << 50 << 7 << AnimationSpeed::Fast << true << false << Language::System;
    }

    void choicesComeBackAndSwitchesStayOut()
    {
        QFETCH(int, musicVolume);
        QFETCH(int, effectsVolume);
        QFETCH(AnimationSpeed, speed);
        QFETCH(bool, hints);
        QFETCH(bool, highContrast);
        QFETCH(Language, language);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("gamedata/settings.ini")); // folder made on save

        Choices saved;
        saved.musicVolume = musicVolume;
        saved.effectsVolume = effectsVolume;
        saved.animationSpeed = speed;
        saved.hints = hints;
        saved.highContrast = highContrast;
        saved.language = language;
        // Save and load go through separate store objects, so only what reached the file can bring
        // the values back.
        QVERIFY(SettingsStore(path).save(saved).ok());

        // The next run: the choices from the file.
        Choices next = unusual();
        QVERIFY(SettingsStore(path).load(next).ok());
        QCOMPARE(next, saved);

        const QByteArray text = contents(path);
        // Switch keys and the music track must not appear in the file; on failure QVERIFY2 prints
        // the whole file.
        for (const char *key : {"MusicOn", "SoundsOn", "AnimationOn", "MusicTrack"})
            QVERIFY2(!text.contains(key), text.constData());
        // Only the settings file itself may be in gamedata: no temporary or backup file may remain
        // after the save.
        QCOMPARE(entries(dir.filePath(QStringLiteral("gamedata"))), QStringList{QStringLiteral("settings.ini")});
    }

    // One bad value costs that choice alone, and the file may be written.
    void badValueFallsBackAlone_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("line"); // replaces the key's line; empty: no line
        // Each row breaks one key's value by range, type or shape; the volumes take whole numbers
        // only, so 101, -1, 50.5, a list and an empty value all fall back.
        QTest::newRow("music volume above 100") << QByteArray("musicVolume") << QByteArray("musicVolume=101");
        QTest::newRow("music volume below 0") << QByteArray("musicVolume") << QByteArray("musicVolume=-1");
        QTest::newRow("music volume a word") << QByteArray("musicVolume") << QByteArray("musicVolume=loud");
        QTest::newRow("music volume a fraction") << QByteArray("musicVolume") << QByteArray("musicVolume=50.5");
        QTest::newRow("music volume a list") << QByteArray("musicVolume") << QByteArray("musicVolume=40, 50");
        QTest::newRow("music volume empty") << QByteArray("musicVolume") << QByteArray("musicVolume=");
        // Too large for a 32-bit int; it must fall back to the default like any other bad value.
        QTest::newRow("effects volume huge") << QByteArray("effectsVolume")
                                             << QByteArray("effectsVolume=99999999999999");
        QTest::newRow("unknown speed") << QByteArray("animationSpeed") << QByteArray("animationSpeed=warp");
        QTest::newRow("speed as a number") << QByteArray("animationSpeed") << QByteArray("animationSpeed=2");
        // yes and 1 are bad values: the key falls back to its default instead of being read as on.
        QTest::newRow("hints yes") << QByteArray("hints") << QByteArray("hints=yes");
        QTest::newRow("hints 1") << QByteArray("hints") << QByteArray("hints=1");
        QTest::newRow("contrast maybe") << QByteArray("highContrast") << QByteArray("highContrast=maybe");
        // An empty line replaces the key's line, so the key is absent and takes its default while
        // the rest of the file still loads.
        QTest::newRow("contrast missing") << QByteArray("highContrast") << QByteArray();
        QTest::newRow("unknown language") << QByteArray("language") << QByteArray("language=fr");
        QTest::newRow("language a list") << QByteArray("language") << QByteArray("language=en, uk");
        QTest::newRow("language missing") << QByteArray("language") << QByteArray();
        // Zoom is bounded on both sides: 99 and 301 fall back, while 150, 175 and 200 load in the
        // other tests.
        QTest::newRow("zoom below today's size") << QByteArray("zoom") << QByteArray("zoom=99");
        QTest::newRow("zoom past the largest") << QByteArray("zoom") << QByteArray("zoom=301");
        QTest::newRow("zoom a fraction") << QByteArray("zoom") << QByteArray("zoom=1.5");
    }

    void badValueFallsBackAlone()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, line);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        // Splitting on '\n' leaves an empty last element, so join() gives back the file's final
        // newline.
        QByteArrayList lines = unusualFile().split('\n');
        for (QByteArray &each : lines) {
            // Matching the key with its '=' replaces only that key's line.
            if (each.startsWith(key + '='))
                each = line;
        }
        put(path, lines.join('\n'));

        SettingsStore store(path);
        // Loading into defaults means each field that matches unusual() can only have come from
        // the file.
        Choices settings = Choices();
        QVERIFY(store.load(settings).ok());

        const Choices defaults;
        Choices expected = unusual();
        // Only the broken key falls back; the final else handles highContrast, whose two rows are
        // the only ones left.
        if (key == "musicVolume")
            expected.musicVolume = defaults.musicVolume;
        else if (key == "effectsVolume")
            expected.effectsVolume = defaults.effectsVolume;
        else if (key == "animationSpeed")
            expected.animationSpeed = defaults.animationSpeed;
        else if (key == "hints")
            expected.hints = defaults.hints;
        else if (key == "language")
            expected.language = defaults.language;
        else if (key == "zoom")
            expected.zoomPercent = defaults.zoomPercent;
        else
            expected.highContrast = defaults.highContrast;
        // load() still reports ok here: a bad value is not treated as a damaged file.
        QCOMPARE(settings, expected);

        // Readable files are the program's to rewrite.
        QVERIFY(store.save(unusual()).ok());
        // A new store rereads the file, so the save must have replaced the bad line with a good
        // one.
        Choices reread = Choices();
        QVERIFY(SettingsStore(path).load(reread).ok());
        QCOMPARE(reread, unusual());
    }

    // A file the program cannot make sense of gives the defaults and stays on
    // disk exactly as it was, however often the game loads and saves.
    void unreadableFileIsNeverWrittenOver_data()
    {
        // kind picks what stands at the path: a regular file with content, a folder, a link to
        // itself, a named pipe, or a file the owner cannot read; problem is what both load() and
        // save() must report.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<FileProblem>("problem");
        QTest::newRow("section without its bracket") << QStringLiteral("file")
                                                     << QByteArray("[General\nmusicVolume=5\n") << FileProblem::Damaged;
        QTest::newRow("line without a value") << QStringLiteral("file")
                                              << QByteArray("[General]\nmusicVolume=5\nloud\n") << FileProblem::Damaged;
        QTest::newRow("bad line in a later section")
            << QStringLiteral("file") << QByteArray("[General]\nmusicVolume=5\n[Other]\nx\n") << FileProblem::Damaged;
        // The explicit length keeps the zero bytes, where the char-pointer constructor would stop
        // at the first one.
        QTest::newRow("binary junk") << QStringLiteral("file") << QByteArray("\x00\x01\x02\xff\xfe junk", 11)
                                     << FileProblem::Damaged;
        // Each line is 15 bytes, so 8000 repeats give 120000 bytes of valid comment lines; the
        // size alone must lead to TooLarge.
        QTest::newRow("far too large") << QStringLiteral("file") << QByteArray("; nothing here\n").repeated(8000)
                                       << FileProblem::TooLarge;
        QTest::newRow("folder in its place") << QStringLiteral("folder") << QByteArray() << FileProblem::IsDirectory;
        QTest::newRow("a link that leads to itself") << QStringLiteral("loop") << QByteArray() << FileProblem::Unreadable;
        QTest::newRow("pipe in its place") << QStringLiteral("pipe") << QByteArray() << FileProblem::Unreadable;
        // The content is the good file, so Unreadable here can only come from the permissions.
        QTest::newRow("no read permission") << QStringLiteral("unreadable") << unusualFile()
                                            << FileProblem::Unreadable;
    }

    void unreadableFileIsNeverWrittenOver()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(FileProblem, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("settings.ini")));
            // A file inside the folder, checked at the end, shows the store neither removed nor
            // replaced the folder.
            put(path + QStringLiteral("/inside"), "x");
        } else if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("loop")) {
            // The link's target is its own name, relative to its folder, so resolving it never
            // ends.
            QCOMPARE(::symlink("settings.ini", QFile::encodeName(path).constData()), 0);
        } else {
            put(path, content);
            if (kind == QLatin1String("unreadable")) {
                if (isRoot())
                    QSKIP("permissions do not stop root");
                // Write permission only: the file is intact but cannot be opened for reading.
                QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
            }
        }
        // Taken after setup, so any entry added by the store, such as a temporary file, makes the
        // lists differ.
        const QStringList entriesBefore = entries(dir.path());

        SettingsStore store(path);
        // Two rounds show a failed load or save leaves nothing in the store that lets the next
        // save go through.
        for (int round = 0; round < 2; ++round) {
            Choices settings = unusual();
            const FileStatus loaded = store.load(settings);
            QCOMPARE(loaded.problem, problem);
            QCOMPARE(loaded.path, path);
            // Every field is reset even though the load failed, so the game runs on defaults.
            QCOMPARE(settings, Choices());

            // save() reports the load's problem again instead of writing, so the file in the way
            // is never replaced.
            const FileStatus saved = store.save(unusual());
            QCOMPARE(saved.problem, problem);
        }
        // Read permission comes back before the byte comparison below, which must read the file.
        if (kind == QLatin1String("unreadable"))
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

        QCOMPARE(entries(dir.path()), entriesBefore);
        const QFileInfo after(path);
        if (kind == QLatin1String("folder")) {
            QVERIFY(after.isDir());
            QCOMPARE(contents(path + QStringLiteral("/inside")), QByteArray("x"));
        } else if (kind == QLatin1String("pipe")) {
            QVERIFY(after.exists() && !after.isFile() && !after.isDir()); // never opened: it would block
        } else if (kind == QLatin1String("loop")) {
            // symLinkTarget() of the self-loop is its own absolute path, showing the link was left
            // pointing at itself.
            QCOMPARE(after.symLinkTarget(), path);
        } else {
            QCOMPARE(contents(path), content);
        }
    }

    // Damage that appears after a clean load is still found before writing.
    void fileDamagedSinceLoadingIsKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        put(path, unusualFile());
        SettingsStore store(path);
        Choices settings;
        QVERIFY(store.load(settings).ok());

        // An unclosed section header appended after the load makes the file Damaged on disk while
        // the store's last load was clean.
        const QByteArray damaged = unusualFile() + "[Broken\n";
        put(path, damaged);
        // save() checks the file on disk again rather than trusting the earlier load, and refuses
        // both times.
        QCOMPARE(store.save(settings).problem, FileProblem::Damaged);
        QCOMPARE(store.save(settings).problem, FileProblem::Damaged);
        QCOMPARE(contents(path), damaged);
    }

    void writeFailureIsReported_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<FileProblem>("problem");
        QTest::newRow("parent is a regular file") << QStringLiteral("file as folder") << FileProblem::FolderNotCreated;
        QTest::newRow("folder below a regular file") << QStringLiteral("below a file") << FileProblem::FolderNotCreated;
        QTest::newRow("directory in place of the file") << QStringLiteral("directory") << FileProblem::IsDirectory;
        QTest::newRow("folder that takes no files") << QStringLiteral("proc") << FileProblem::Unwritable;
        QTest::newRow("read-only folder") << QStringLiteral("read-only folder") << FileProblem::Unwritable;
        QTest::newRow("read-only file") << QStringLiteral("read-only file") << FileProblem::Unwritable;
    }

    void writeFailureIsReported()
    {
        QFETCH(QString, obstacle);
        QFETCH(FileProblem, problem);
        QTemporaryDir dir;
        const QString gamedata = dir.filePath(QStringLiteral("gamedata"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("gamedata")));
        QString path = gamedata + QStringLiteral("/settings.ini");
        QString kept = path; // the file that must come through byte for byte
        QString folder = gamedata;
        put(path, unusualFile());

        if (obstacle == QLatin1String("file as folder")) {
            // settings.ini is a regular file, so the store cannot make a folder of that name for
            // the new path.
            path += QStringLiteral("/settings.ini");
        } else if (obstacle == QLatin1String("below a file")) {
            path += QStringLiteral("/deeper/settings.ini");
        } else if (obstacle == QLatin1String("directory")) {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir(gamedata).mkdir(QStringLiteral("settings.ini")));
            // The path itself is now a folder, so the file inside it is what must come through
            // unchanged.
            kept = path + QStringLiteral("/inside");
            put(kept, "x");
        } else if (obstacle == QLatin1String("proc")) {
            if (!QFileInfo(QStringLiteral("/proc/self")).exists())
                QSKIP("no /proc here");
            // A folder that exists but takes no new files; kept is the same path, where no file
            // may appear.
            path = QStringLiteral("/proc/settings.ini");
            kept = path;
            folder.clear(); // its entries come and go with the processes
        } else {
            if (isRoot())
                QSKIP("permissions do not stop root");
            if (obstacle == QLatin1String("read-only folder"))
                QVERIFY(QFile::setPermissions(gamedata, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            else
                QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        }
        const QByteArray before = contents(kept);
        const QStringList entriesBefore = entries(folder);

        SettingsStore store(path);
        Choices settings;
        // load() comes first, as in the game; its result is checked only after the save.
        const FileStatus loaded = store.load(settings);
        const FileStatus status = store.save(unusual());
        // Permissions come back before any QCOMPARE can end the test, so QTemporaryDir can remove
        // the folder.
        QFile::setPermissions(gamedata, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QCOMPARE(status.problem, problem);
        // For a folder that cannot be made, the status names the parent folder of the path, not
        // the file.
        if (problem == FileProblem::FolderNotCreated)
            QCOMPARE(status.path, QFileInfo(path).absolutePath());
        else
            QCOMPARE(status.path, path);
        // With a directory at the path the load fails too, so its status is not checked.
        if (problem != FileProblem::IsDirectory)
            QVERIFY(loaded.ok()); // nothing wrong with reading: the file or folder is just not there
        QCOMPARE(contents(kept), before);
        // Ties existence to the snapshot: the /proc path has no file and an empty snapshot, and
        // none may appear there.
        QCOMPARE(QFileInfo::exists(kept), !before.isEmpty());
        if (!folder.isEmpty())
            QCOMPARE(entries(folder), entriesBefore);
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
