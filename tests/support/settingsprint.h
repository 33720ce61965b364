/*
 * Gives QTest readable text for settings values. QCOMPARE looks up a toString overload by argument
 * type, so a failed comparison of Choices, Switches or a whole SettingsValues prints every field
 * by name.
 */
#pragma once

#include "settingsvalues.h"

#include <QTest>

// How a failed comparison of settings reads.
inline char *toString(const Choices &c)
{
    // The two enums are printed as their int values; every other field is formatted by
    // QString::arg.
    return QTest::toString(QStringLiteral("music volume %1, effects volume %2, speed %3, hints %4, high contrast %5, "
                                          "language %6, zoom %7")
                               .arg(c.musicVolume)
                               .arg(c.effectsVolume)
                               .arg(static_cast<int>(c.animationSpeed))
                               .arg(c.hints)
                               .arg(c.highContrast)
                               .arg(static_cast<int>(c.language))
                               .arg(c.zoomPercent));
}

inline char *toString(const Switches &s)
{
    return QTest::toString(QStringLiteral("music %1, sounds %2, animation %3").arg(s.music).arg(s.sounds).arg(s.animation));
}

inline char *toString(const SettingsValues &v)
{
    // Reuses the two overloads above, with the switches first and then the choices.
    return QTest::toString(QString::fromLatin1(QTest::toString(v.switches)) + QStringLiteral("; ")
                           + QString::fromLatin1(QTest::toString(v.choices)));
}
