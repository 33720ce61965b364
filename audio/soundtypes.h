#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <mutex>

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

    std::int32_t positionAt(Clock::time_point now) const
    {
        const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(now - at).count();
        const std::int64_t position = positionMs + (running ? std::max<std::int64_t>(0, since) : 0);
        return static_cast<std::int32_t>(std::min<std::int64_t>(position, INT32_MAX));
    }
};

// What the sound thread has done, for tests and the benchmark.
struct SoundFigures
{
    std::uint64_t effectsStarted = 0;    // handed to the device
    std::uint64_t effectsCutOff = 0;     // followed by another before the thread got to them
    std::int64_t effectLatencyMaxUs = 0; // from the call to its first sound handed to the device
    std::int64_t effectLatencySumUs = 0;
    std::int64_t deviceLatencyUs = 0; // what the server adds after that, as it reports it
    int samplesLoaded = 0;            // effect files read, one per file
    int effectOutputs = 0;            // effect streams opened on the server
    int musicOutputs = 0;
    bool deviceReady = false;
    float musicGain = 1.0f; // as applied to the samples
    float effectsGain = 1.0f;
};

// The figures, written by the sound thread and read by any.
class FigureBoard
{
public:
    template<typename Change>
    void update(Change &&change)
    {
        const std::lock_guard lock(m_mutex);
        change(m_figures);
    }
    SoundFigures read() const
    {
        const std::lock_guard lock(m_mutex);
        return m_figures;
    }

private:
    mutable std::mutex m_mutex;
    SoundFigures m_figures;
};

} // namespace sound
