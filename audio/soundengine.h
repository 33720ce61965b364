#pragma once

#include "audiodecoding.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct pa_context;
struct pa_mainloop;
struct pa_mainloop_api;
struct pa_operation;
struct pa_stream;
struct pa_time_event;

namespace sound {

using Clock = std::chrono::steady_clock;

// The music as the sound thread last saw it.
struct MusicReport
{
    std::uint32_t ticket = 0;    // the opening it belongs to
    std::int32_t lengthMs = -1;  // -1 not known yet, 0 nothing playable
    std::int32_t positionMs = 0; // at `at`
    Clock::time_point at{};
    bool running = false; // moving on from positionMs since `at`
    bool ended = false;

    std::int32_t positionAt(Clock::time_point now) const;
};

// What the sound thread has done, for tests and the benchmark.
struct SoundFigures
{
    std::uint64_t effectsStarted = 0;   // handed to the device
    std::uint64_t effectsCutOff = 0;    // followed by another before the thread got to them
    std::int64_t effectLatencyMaxUs = 0; // from the call to its first sound handed to the device
    std::int64_t effectLatencySumUs = 0;
    std::int64_t deviceLatencyUs = 0;   // what the server adds after that, as it reports it
    int samplesLoaded = 0;              // effect files read, one per file
    int effectOutputs = 0;              // effect streams opened on the server
    int musicOutputs = 0;
    bool deviceReady = false;
    float musicGain = 1.0f;             // as applied to the samples
    float effectsGain = 1.0f;
};

struct SoundCommand
{
    enum class Kind { OpenTrack, PlayMusic, StopMusic, CloseTrack, MusicGain, PlayEffect, EffectsGain, Quit };
    Kind kind = Kind::Quit;
    std::string path;
    std::uint32_t ticket = 0;
    std::int32_t startMs = 0;
    float gain = 1.0f;
    Clock::time_point postedAt{};
};

// The sound device's side: PulseAudio's main loop on a thread of its own,
// the music decoded as the server asks for it and the effects kept in
// memory. Other threads only post commands and read reports, both without
// a lock: neither ever waits for the server or for this thread.
class SoundEngine
{
public:
    // `told` is shared by every engine of the program, so a missing sound
    // device is told once.
    explicit SoundEngine(std::shared_ptr<std::atomic<bool>> told);
    ~SoundEngine();
    SoundEngine(const SoundEngine &) = delete;
    SoundEngine &operator=(const SoundEngine &) = delete;

    // Any thread; returns at once.
    void post(SoundCommand command);
    MusicReport music() const;
    SoundFigures figures() const;
    std::uint64_t commandsDone() const { return m_done.load(); }

    // The sound thread's body; returns after a Quit command.
    void run();

private:
    struct Music;
    struct Effects;

    void carryOut();
    void execute(SoundCommand &command);
    void connectContext();
    void contextStateChanged();
    void dropContext();

    void openTrack(const SoundCommand &command);
    void closeTrack();
    void playMusic();
    void stopMusic();
    void makeMusicStream();
    void fillMusic();
    void musicDrained(bool success);
    void musicToSilence();
    void endSilently();
    void armSilentEnd();
    std::int32_t musicPositionMs(bool *moving = nullptr) const;
    void publishMusic();

    void playEffect(const SoundCommand &command);
    void startEffect(const EffectSample &effect, Clock::time_point postedAt);
    const EffectSample &effectSample(const std::string &path);
    void fillEffects(bool starting);
    void makeEffectsStream(const PcmFormat &format);
    void corkIdleEffects();

    // The C callbacks of the main loop, context and streams.
    struct Callbacks;
    friend struct Callbacks;

    // Commands waiting, newest first.
    struct Incoming
    {
        SoundCommand command;
        Incoming *next = nullptr;
    };
    // One of the two copies of the music's report.
    struct ReportSlot
    {
        std::atomic<std::uint32_t> sequence{0}; // odd while being written
        std::atomic<std::uint32_t> ticket{0};
        std::atomic<std::int32_t> lengthMs{-1};
        std::atomic<std::int32_t> positionMs{0};
        std::atomic<Clock::rep> at{0};
        std::atomic<bool> running{false};
        std::atomic<bool> ended{false};
    };

    std::shared_ptr<std::atomic<bool>> m_told;
    int m_wakeFd = -1;
    std::atomic<Incoming *> m_incoming{nullptr};
    ReportSlot m_slots[2];
    std::atomic<int> m_currentSlot{0};
    std::atomic<std::uint64_t> m_done{0};
    mutable std::mutex m_mutex; // guards the figures, for tests and the benchmark only
    SoundFigures m_figures;

    // Touched by the sound thread only.
    pa_mainloop *m_loop = nullptr;
    pa_mainloop_api *m_api = nullptr;
    pa_context *m_context = nullptr;
    bool m_ready = false;
    bool m_dropping = false; // the context goes at the loop's next turn
    Clock::time_point m_lastAttempt{};
    bool m_quitting = false;
    std::unique_ptr<Music> m_music;
    std::unique_ptr<Effects> m_effects;
};

} // namespace sound
