#pragma once

#include <QString>

// Data paths are written as below the program's folder with backslashes,
// e.g. "\gamedata\saves\table.dat"; this turns one into a native path.
// Below no folder (an empty baseDir) there is no path: an empty one.
QString gamePath(const QString &baseDir, const QString &relativePath);

namespace gamefiles {
inline const QString SavedGame = QStringLiteral("\\gamedata\\saves\\table.dat");
inline const QString Records = QStringLiteral("\\gamedata\\tables\\table.dat");
inline const QString Settings = QStringLiteral("\\gamedata\\settings.ini");
inline const QString Statistics = QStringLiteral("\\gamedata\\statistics.sqlite");
} // namespace gamefiles
