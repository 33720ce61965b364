#include "gamepaths.h"

#include <QDir>

QString gamePath(const QString &baseDir, const QString &relativePath)
{
    if (baseDir.isEmpty())
        return {}; // no folder at all: nowhere to read or write, never the working folder
    QString relative = relativePath;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    return QDir::cleanPath(QDir(baseDir).filePath(relative));
}
