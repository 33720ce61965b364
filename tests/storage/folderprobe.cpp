// Run from a copy in a folder the test makes: says whether it is a portable
// copy, prints the note in its gamedata folder, and saves a game there.
#include "datafolder.h"
#include "gamefolders.h"
#include "gamepaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const GameFolders folders = GameFolders::locate(GameFolders::programFolder(), QStringLiteral("../share/twentyone"));
    out << (folders.installed ? "installed" : "portable") << '\n';
    QFile note(gamePath(folders.data, QStringLiteral("\\gamedata\\note.txt")));
    if (note.open(QIODevice::ReadOnly))
        out << note.readAll() << '\n';
    if (DataFolder(folders.data).save(SavedGame{}).ok())
        out << "saved\n";
    return 0;
}
