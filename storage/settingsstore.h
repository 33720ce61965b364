#pragma once

#include "filestatus.h"

#include <QString>

struct Choices;

// The player's own choices (the two volumes, the animation speed, hints,
// high contrast, the language and the zoom) in an INI file, remembered
// between runs. The switches and the music track are never written: the
// program switches them on at every start, and only a saved game carries them.
class SettingsStore
{
public:
    explicit SettingsStore(QString path);

    const QString &path() const { return m_path; }

    // Sets the choices from the file, each one on its own falling back to
    // its default when it is missing or not valid. No file at all is the first run: the
    // defaults, and no problem. A file that cannot be read or parsed gives
    // the defaults and its problem (Unreadable, IsDirectory, TooLarge or
    // Damaged; a link leading round in a circle is Unreadable), and from then
    // on this store never writes over it.
    FileStatus load(Choices &choices);

    // Writes the remembered choices, keeping any other key the file holds: a
    // new file beside the old one, synced and renamed over it, so a failure
    // leaves the old file as it was. A missing folder is created. Problems:
    // NoHome (no path), FolderNotCreated, IsDirectory, NoSpace, Unwritable,
    // or the refusal to replace a file that could not be read or parsed.
    FileStatus save(const Choices &choices);

private:
    FileStatus refuse(FileProblem problem);

    QString m_path;
    FileStatus m_refusal; // not ok once the file on disk must be kept as it is
};
