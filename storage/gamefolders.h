#pragma once

#include <QString>

// The folders below which the program's files lie, each holding its own
// "gamedata" tree so the spelled paths ("\gamedata\saves\table.dat") stay as
// they are. A portable copy (and the build tree) keeps everything in the
// gamedata folder beside the executable. An installed program has none
// there: it reads its music and sounds from the installed data folder and
// keeps the player's files in the user's data and config folders, so
// nothing is ever written next to it, whoever runs it.
struct GameFolders
{
    QString media;  // music and sounds, only read
    QString data;   // the saved game, the records table, the statistics
    QString config; // the settings
    bool installed = false;

    // An installed program with no usable home: data and config are empty,
    // and the game plays on without writing a file.
    bool hasNoHome() const { return installed && (data.isEmpty() || config.isEmpty()); }

    // Everything below `baseDir`, as beside the executable.
    static GameFolders portable(const QString &baseDir);
    // `installedMedia` is where the installed music lies, relative to
    // `programDir` (e.g. "../share/twentyone") or absolute. The user's
    // folders follow XDG_DATA_HOME and XDG_CONFIG_HOME when they are absolute
    // paths and HOME otherwise; with neither there are none.
    static GameFolders locate(const QString &programDir, const QString &installedMedia);

    // The folder of the running executable, as a path every file call
    // understands: a name that is not valid UTF-8 cannot be spelled as a
    // QString, so such a folder is reached through a descriptor kept open
    // for the whole run (/proc/self/fd/N).
    static QString programFolder();

    // Makes the user's gamedata folders of an installed program; a folder that
    // cannot be made is told by the first file written there.
    void makeUserFolders() const;
};
