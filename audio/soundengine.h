#pragma once

#include "soundtypes.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

struct pa_context;
struct pa_mainloop;
struct pa_mainloop_api;

namespace sound {

class EffectsOutput;
class MusicOutput;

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
// with the music and the effects on it. Other threads only post commands
// and read reports, both without a lock: neither ever waits for the server
// or for this thread.
class SoundEngine
{
public:
    // `told` is shared by every engine of the program, so a missing sound
    // device is told once.
    explicit SoundEngine(std::shared_ptr<std::atomic<bool>> told);
    ~SoundEngine();
    SoundEngine(const SoundEngine &) = delete;
    SoundEngine &operator=(const SoundEngine &) = delete;

    // One thread only (the GUI thread); returns at once.
    void post(const SoundCommand &command);
    MusicReport music() const;
    SoundFigures figures() const { return m_figures.read(); }
    std::uint64_t commandsDone() const { return m_done.load(); }

    // The sound thread's body; returns after a Quit command.
    void run();

private:
    // A command on its way. The posting thread makes them and this one
    // hands them back once carried out, so neither frees what the other
    // allocated: a free across threads can wait for the other's allocator.
    struct Incoming
    {
        SoundCommand command;
        Incoming *next = nullptr;
    };
    static void push(std::atomic<Incoming *> &stack, Incoming *node);
    static void freeAll(Incoming *node);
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
    // The C callbacks of the main loop and the context.
    struct Callbacks;
    friend struct Callbacks;

    void carryOut();
    void execute(const SoundCommand &command);
    void connectIfDue();
    void connectContext();
    void contextStateChanged();
    void dropContext();
    pa_context *readyContext() const { return m_ready ? m_context : nullptr; }
    void publish(const MusicReport &report);

    std::shared_ptr<std::atomic<bool>> m_told;
    int m_wakeFd = -1;
    std::atomic<Incoming *> m_incoming{nullptr}; // newest first
    std::atomic<Incoming *> m_returned{nullptr}; // carried out, for the posting thread to use again
    Incoming *m_spare = nullptr;                 // the posting thread's own
    ReportSlot m_slots[2];
    std::atomic<int> m_currentSlot{0};
    std::atomic<std::uint64_t> m_done{0};
    FigureBoard m_figures;

    // Touched by the sound thread only.
    pa_mainloop *m_loop = nullptr;
    pa_mainloop_api *m_api = nullptr;
    pa_context *m_context = nullptr;
    bool m_ready = false;
    bool m_dropping = false; // the context goes at the loop's next turn
    Clock::time_point m_lastAttempt{};
    bool m_quitting = false;
    std::unique_ptr<MusicOutput> m_music;
    std::unique_ptr<EffectsOutput> m_effects;
};

} // namespace sound
