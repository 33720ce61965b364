// The one owner of the settings: what each change says, and what reaches
// the file.
#include "settings.h"
#include "testfiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Lets QFETCH and the signal spy carry Settings::Item, so a row's expected item can be compared
// with the argument the changed signal sent.
Q_DECLARE_METATYPE(Settings::Item)

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // Each setter says once what changed, and only when it changed; a
    // choice reaches the file, a switch never does.
    void settersSayWhatChanged_data()
    {
        // Each row holds the setter call itself, so one test body drives every setter; written
        // tells whether that change must create the settings file.
        QTest::addColumn<std::function<void(Settings &)>>("change");
        QTest::addColumn<Settings::Item>("item");
        QTest::addColumn<bool>("written");
        using Change = std::function<void(Settings &)>;
        // The switches must announce their change yet leave no file at all, since the test starts
        // in an empty folder and checks that the path still does not exist.
        QTest::newRow("music") << Change([](Settings &s) { s.setMusic(true); }) << Settings::Item::Music << false;
        QTest::newRow("sounds") << Change([](Settings &s) { s.setSounds(true); }) << Settings::Item::Sounds << false;
        QTest::newRow("animation") << Change([](Settings &s) { s.setAnimation(true); }) << Settings::Item::Animation
                                   << false;
        // Each value must differ from what load() leaves in an empty folder, or the first call
        // would emit nothing and the count of one would fail.
        QTest::newRow("music volume") << Change([](Settings &s) { s.setMusicVolume(40); })
                                      << Settings::Item::MusicVolume << true;
        QTest::newRow("effects volume") << Change([](Settings &s) { s.setEffectsVolume(0); })
                                        << Settings::Item::EffectsVolume << true;
        QTest::newRow("speed") << Change([](Settings &s) { s.setAnimationSpeed(AnimationSpeed::Slow); })
                               << Settings::Item::AnimationSpeed << true;
        QTest::newRow("hints") << Change([](Settings &s) { s.setHints(true); }) << Settings::Item::Hints << true;
        QTest::newRow("high contrast") << Change([](Settings &s) { s.setHighContrast(true); })
                                       << Settings::Item::HighContrast << true;
        QTest::newRow("language") << Change([](Settings &s) { s.setLanguage(Language::English); })
                                  << Settings::Item::Language << true;
        QTest::newRow("zoom") << Change([](Settings &s) { s.setZoomPercent(150); }) << Settings::Item::Zoom << true;
    }
    void settersSayWhatChanged()
    {
        QFETCH(std::function<void(Settings &)>, change);
        QFETCH(Settings::Item, item);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        // The folder is new and empty, so load() finds no file, reports ok and leaves every value
        // at its default; the spy is attached afterwards so nothing said while loading is counted.
        Settings settings(std::make_unique<SettingsStore>(path));
        QVERIFY(settings.load().ok());
        QSignalSpy changed(&settings, &Settings::changed);

        change(settings);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<Settings::Item>(), item);
        QCOMPARE(QFileInfo::exists(path), written);

        // The snapshot is taken after the first change, so the repeat is checked both for silence
        // and for leaving the file's bytes exactly as they were.
        const QByteArray file = contents(path);
        change(settings); // the same value again: nothing to say or write
        QCOMPARE(changed.count(), 1);
        QCOMPARE(contents(path), file);
        if (written) {
            // A second owner reading the same file shows the write held every choice, compared as
            // a whole rather than just the one that changed.
            Settings next(std::make_unique<SettingsStore>(path));
            QVERIFY(next.load().ok());
            QCOMPARE(next.choices() == settings.choices(), true);
        }
    }

    // Several choices from the settings window: one write, each change said.
    void valuesTogether()
    {
        QTemporaryDir dir;
        Settings settings(std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.ini"))));
        QSignalSpy changed(&settings, &Settings::changed);
        // Starting from the current values makes exactly three fields differ, so the expected
        // count of three is one signal per changed field, switch or choice alike.
        SettingsValues values = settings.values();
        values.switches.music = true;
        values.choices.hints = true;
        values.choices.musicVolume = 20;
        settings.setValues(values);
        QCOMPARE(changed.count(), 3);
        QVERIFY(settings.values() == values);
    }

    // Reading the file writes nothing back, and says what it changed.
    void loadingWritesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        // The file exists before load(); comparing its bytes afterwards shows load() neither
        // rewrote nor reformatted it, even though two values changed.
        const QByteArray file("[General]\nhints=true\nzoom=200\nmusicVolume=100\n");
        put(path, file);
        Settings settings(std::make_unique<SettingsStore>(path));
        QSignalSpy changed(&settings, &Settings::changed);
        QVERIFY(settings.load().ok());
        QCOMPARE(changed.count(), 2); // hints and zoom; the volume is the default
        QCOMPARE(contents(path), file);
    }

    // A choice that cannot be written is said, and the game goes on with it.
    void unsavedChoiceIsSaid()
    {
        QTemporaryDir dir;
        // A regular file named blocked stands where the store's folder must be made, so the save
        // behind setHints cannot create that folder.
        put(dir.filePath(QStringLiteral("blocked")), "a file, not a folder");
        Settings settings(std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("blocked/settings.ini"))));
        QSignalSpy notSaved(&settings, &Settings::notSaved);
        settings.setHints(true);
        QCOMPARE(notSaved.count(), 1);
        QCOMPARE(notSaved.at(0).at(0).value<FileStatus>().problem, FileProblem::FolderNotCreated);
        // The refused write does not undo the change held in memory.
        QVERIFY(settings.choices().hints);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
