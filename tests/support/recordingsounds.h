#pragma once

#include "soundfiles.h"
#include "soundsystem.h"

#include <QStringList>

// Remembers what the windows ask of sound and music, in order: "sound <path>",
// "startMusic", "playTrack <n>", "resumeMusic", "stopMusic", "shutdown".
class RecordingSounds final : public SoundSystem
{
public:
    QStringList calls;
    std::int16_t track = 1;

    void playEffect(Effect effect) override { calls << QStringLiteral("sound ") + soundfiles::effect(effect); }
    void startMusic() override { calls << QStringLiteral("startMusic"); }
    void playTrack(std::int16_t played) override
    {
        track = played;
        calls << QStringLiteral("playTrack %1").arg(played);
    }
    void keepTrack(std::int16_t kept) override { track = kept; }
    std::int16_t currentTrack() const override { return track; }
    void resumeMusic() override { calls << QStringLiteral("resumeMusic"); }
    void stopMusic() override { calls << QStringLiteral("stopMusic"); }
    void shutdown() override { calls << QStringLiteral("shutdown"); }

    // The effects alone, by path.
    QStringList played() const
    {
        QStringList paths;
        for (const QString &call : calls)
            if (call.startsWith(QLatin1String("sound ")))
                paths << call.mid(6);
        return paths;
    }
};
