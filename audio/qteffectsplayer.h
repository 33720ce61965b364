#pragma once

#include "effectsplayer.h"

#include <QObject>
#include <QString>

#include <memory>

class SoundThread;

// Effects over the sound thread: each file is read once there and kept,
// and all of them share one output to the sound device, so a new effect
// cuts off the one still sounding. play() returns at once.
class QtEffectsPlayer final : public QObject, public EffectsPlayer
{
    Q_OBJECT

public:
    // With a sound thread of its own, or with one shared with the music.
    explicit QtEffectsPlayer(QObject *parent = nullptr);
    explicit QtEffectsPlayer(std::shared_ptr<SoundThread> sound, QObject *parent = nullptr);
    ~QtEffectsPlayer() override;

    void play(const QString &path) override;
    void setVolume(int percent) override;

    // The effect files read so far on the sound thread: one per file played.
    qsizetype playerCount() const;
    SoundThread &sound() const { return *m_sound; }

private:
    std::shared_ptr<SoundThread> m_sound;
};
