#pragma once

#include "audiodecoding.h"
#include "soundtypes.h"

#include <map>
#include <string>
#include <vector>

struct pa_context;
struct pa_mainloop_api;
struct pa_stream;
struct pa_time_event;

namespace sound {

// The effects on the sound thread: each file read once and kept, all of
// them on one stream, a new effect cutting off the one still sounding. The
// stream is corked while no effect sounds.
class EffectsOutput
{
public:
    EffectsOutput(pa_mainloop_api *api, FigureBoard &figures);
    ~EffectsOutput();
    EffectsOutput(const EffectsOutput &) = delete;
    EffectsOutput &operator=(const EffectsOutput &) = delete;

    // `context` is the server's when it is ready, else null; `connecting`
    // says whether it is being reached, so the effect can wait for it.
    void play(const std::string &path, Clock::time_point postedAt, pa_context *context, bool connecting);
    // The effect read now if it was not before, without a sound.
    const EffectSample &sample(const std::string &path);
    void setGain(float gain) { m_gain = gain; }

    void deviceReady(pa_context *context);
    void deviceLost();

private:
    struct Callbacks;
    friend struct Callbacks;

    void makeStream(pa_context *context, const PcmFormat &format);
    void start(const EffectSample &effect, Clock::time_point postedAt);
    void fill(bool starting);
    void corkIdle();
    void stopIdleTimer();

    pa_mainloop_api *m_api;
    FigureBoard &m_figures;
    std::map<std::string, EffectSample> m_samples;
    float m_gain = 1.0f;
    pa_stream *m_stream = nullptr;
    PcmFormat m_format;
    bool m_ready = false;
    bool m_corked = true;
    const EffectSample *m_pending = nullptr; // asked for before the server or the stream was ready
    Clock::time_point m_pendingPostedAt{};
    const EffectSample *m_sounding = nullptr; // being written to the server
    std::int64_t m_framesWritten = 0;
    std::vector<std::int16_t> m_scratch;
    pa_time_event *m_idle = nullptr;
};

} // namespace sound
