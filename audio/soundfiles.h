#pragma once

#include "gamesounds.h"

#include <QString>

// Where the music and the effects lie, below the program's media folder.
namespace soundfiles {

inline const QString Click = QStringLiteral("\\gamedata\\sounds\\click.wav");
inline const QString Deal = QStringLiteral("\\gamedata\\sounds\\draw.wav");
inline const QString Shuffle = QStringLiteral("\\gamedata\\sounds\\dist.wav");

inline const QString &effect(Effect effect)
{
    switch (effect) {
    case Effect::Click: return Click;
    case Effect::Deal: return Deal;
    case Effect::Shuffle: break;
    }
    return Shuffle;
}

// Track n (1..8): "\gamedata\music\0n.mp3".
inline QString musicTrack(int track)
{
    return QStringLiteral("\\gamedata\\music\\%1.mp3").arg(track, 2, 10, QLatin1Char('0'));
}

} // namespace soundfiles
