#include "gamefolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

// Where the program keeps its files: beside itself in a portable copy, in the
// installed data folder and the user's own folders otherwise.
class TestGameFolders : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QCoreApplication::setApplicationName(QStringLiteral("twentyone"));
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("usr/bin")));
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("usr/share/twentyone/gamedata/music")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
    }

    void locate_data()
    {
        QTest::addColumn<QString>("gamedata");  // made beside the program, or none
        QTest::addColumn<bool>("installed");
        QTest::newRow("a portable copy") << "usr/bin/gamedata" << false;
        QTest::newRow("installed") << "" << true;
        // A file named gamedata is no data folder: nothing is written beside the program.
        QTest::newRow("installed, a file named gamedata beside it") << "usr/bin/gamedata:file" << true;
    }
    void locate()
    {
        QFETCH(QString, gamedata);
        QFETCH(bool, installed);
        if (gamedata.endsWith(QLatin1String(":file"))) {
            QFile file(m_dir->filePath(gamedata.chopped(5)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (!gamedata.isEmpty()) {
            QVERIFY(QDir(m_dir->path()).mkpath(gamedata));
        }
        const QString bin = m_dir->filePath(QStringLiteral("usr/bin"));
        const GameFolders folders = GameFolders::locate(bin, QStringLiteral("../share/twentyone"));
        QCOMPARE(folders.installed, installed);
        if (!installed) {
            QCOMPARE(folders.media, bin);
            QCOMPARE(folders.data, bin);
            QCOMPARE(folders.config, bin);
            return;
        }
        QCOMPARE(folders.media, m_dir->filePath(QStringLiteral("usr/share/twentyone")));
        QCOMPARE(folders.data, m_dir->filePath(QStringLiteral("data/twentyone")));
        QCOMPARE(folders.config, m_dir->filePath(QStringLiteral("config/twentyone")));
    }

    // Only an installed program makes its user folders; a portable copy's
    // folder is made by the first file written there, as ever.
    void makeUserFolders()
    {
        const GameFolders installed = GameFolders::locate(m_dir->filePath(QStringLiteral("usr/bin")),
                                                          QStringLiteral("../share/twentyone"));
        installed.makeUserFolders();
        QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("data/twentyone/gamedata"))).isDir());
        QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("config/twentyone/gamedata"))).isDir());
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("usr/share/twentyone/gamedata/saves"))));

        const QString portable = m_dir->filePath(QStringLiteral("copy"));
        GameFolders::portable(portable).makeUserFolders();
        QVERIFY(!QFileInfo::exists(portable));
    }

    // The XDG rules: a base folder only when its variable is an absolute
    // path, else below HOME; without a usable HOME there are none.
    void userFoldersFollowTheXdgRules_data()
    {
        QTest::addColumn<QByteArray>("dataHome");   // "-": unset
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("data");         // below the test's folder; "": none
        QTest::addColumn<QString>("config");
        QTest::newRow("absolute") << QByteArray("@/xd") << QByteArray("@/xc") << QByteArray("@/home")
                                  << "xd/twentyone" << "xc/twentyone";
        QTest::newRow("unset") << QByteArray("-") << QByteArray("-") << QByteArray("@/home")
                               << "home/.local/share/twentyone" << "home/.config/twentyone";
        QTest::newRow("empty") << QByteArray("") << QByteArray("") << QByteArray("@/home")
                               << "home/.local/share/twentyone" << "home/.config/twentyone";
        QTest::newRow("relative ones are ignored") << QByteArray("xd") << QByteArray("./xc") << QByteArray("@/home")
                                                   << "home/.local/share/twentyone" << "home/.config/twentyone";
        QTest::newRow("no HOME") << QByteArray("-") << QByteArray("-") << QByteArray("-") << "" << "";
        QTest::newRow("a relative HOME") << QByteArray("-") << QByteArray("-") << QByteArray("home") << "" << "";
        QTest::newRow("no HOME, absolute XDG") << QByteArray("@/xd") << QByteArray("@/xc") << QByteArray("-")
                                               << "xd/twentyone" << "xc/twentyone";
    }
    void userFoldersFollowTheXdgRules()
    {
        QFETCH(QByteArray, dataHome);
        QFETCH(QByteArray, configHome);
        QFETCH(QByteArray, home);
        QFETCH(QString, data);
        QFETCH(QString, config);
        const QByteArray savedHome = qgetenv("HOME");
        const auto set = [this](const char *name, const QByteArray &value) {
            if (value == "-")
                qunsetenv(name);
            else
                qputenv(name, QByteArray(value).replace("@", QFile::encodeName(m_dir->path())));
        };
        set("XDG_DATA_HOME", dataHome);
        set("XDG_CONFIG_HOME", configHome);
        set("HOME", home);
        const GameFolders folders = GameFolders::locate(m_dir->filePath(QStringLiteral("usr/bin")),
                                                        QStringLiteral("../share/twentyone"));
        qputenv("HOME", savedHome);
        const auto expected = [this](const QString &below) { return below.isEmpty() ? below : m_dir->filePath(below); };
        QCOMPARE(folders.data, expected(data));
        QCOMPARE(folders.config, expected(config));
        QCOMPARE(folders.hasNoHome(), data.isEmpty());
        folders.makeUserFolders(); // makes nothing for missing folders, and nothing relative
        QVERIFY(!QFileInfo::exists(QStringLiteral("gamedata")));
    }

    // A portable copy in a folder whose name is not UTF-8 (here Latin-1)
    // still keeps its own files: the copy of a small probe reports where it
    // looked and what it found there.
    void folderNameInAnyEncoding()
    {
        const std::filesystem::path folder = std::filesystem::path(QFile::encodeName(m_dir->path()).toStdString())
                                             / std::string("caf\xe9 \xb2" "1");
        std::filesystem::create_directories(folder / "gamedata");
        std::filesystem::copy_file(FOLDER_PROBE, folder / "folderprobe");
        {
            std::ofstream note(folder / "gamedata" / "note.txt");
            note << "beside the program";
        }
        const std::string command = "'" + (folder / "folderprobe").string() + "'";
        FILE *probe = ::popen(command.c_str(), "r");
        QVERIFY(probe);
        QByteArray said;
        char buffer[256];
        while (const size_t got = std::fread(buffer, 1, sizeof buffer, probe))
            said.append(buffer, static_cast<qsizetype>(got));
        const int status = ::pclose(probe);
        const bool saved = std::filesystem::is_regular_file(folder / "gamedata" / "saves" / "table.dat");
        std::filesystem::remove_all(folder); // a name QTemporaryDir could not spell
        QCOMPARE(status, 0);
        QCOMPARE(said, QByteArray("portable\nbeside the program\nsaved\n"));
        QVERIFY(saved);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestGameFolders)
#include "tst_gamefolders.moc"
