#include "effectsoutput.h"

#include "pulsehelpers.h"

#include <pulse/context.h>
#include <pulse/stream.h>

#include <algorithm>
#include <utility>

namespace sound {

namespace {
// An effect starts at the server's read position, so it sounds at the
// device's next period; a few milliseconds are kept queued after that.
constexpr pa_usec_t Queue = 20'000;
// The stream is corked this long after an effect's end, so an idle one
// costs neither side a wake-up.
constexpr pa_usec_t IdleAfter = 300'000;
} // namespace

struct EffectsOutput::Callbacks
{
    static void state(pa_stream *stream, void *self)
    {
        auto &effects = *static_cast<EffectsOutput *>(self);
        const StreamChange change = streamChange(stream, effects.m_stream);
        if (change == StreamChange::Failed)
            effects.deviceLost();
        if (change != StreamChange::Ready)
            return;
        effects.m_ready = true;
        if (const EffectSample *pending = std::exchange(effects.m_pending, nullptr))
            effects.start(*pending, effects.m_pendingPostedAt);
    }
    static void write(pa_stream *, std::size_t, void *self) { static_cast<EffectsOutput *>(self)->fill(false); }
    static void idle(pa_mainloop_api *, pa_time_event *, const timeval *, void *self)
    {
        static_cast<EffectsOutput *>(self)->corkIdle();
    }
};

EffectsOutput::EffectsOutput(pa_mainloop_api *api, FigureBoard &figures)
    : m_api(api)
    , m_figures(figures)
{
}

EffectsOutput::~EffectsOutput()
{
    stopIdleTimer();
    dropStream(m_stream);
}

const EffectSample &EffectsOutput::sample(const std::string &path)
{
    auto found = m_samples.find(path);
    if (found == m_samples.end()) {
        found = m_samples.emplace(path, EffectSample::load(path)).first;
        m_figures.update([](SoundFigures &figures) { ++figures.samplesLoaded; });
    }
    return found->second;
}

void EffectsOutput::play(const std::string &path, Clock::time_point postedAt, pa_context *context, bool connecting)
{
    const EffectSample &effect = sample(path);
    if (effect.empty())
        return;
    if (context && (!m_stream || m_format != effect.format))
        makeStream(context, effect.format);
    if (!context || !m_ready) {
        // The last effect waits for the server or its stream; without a
        // server there is none.
        if (context || connecting) {
            m_pending = &effect;
            m_pendingPostedAt = postedAt;
        }
        return;
    }
    start(effect, postedAt);
}

void EffectsOutput::deviceReady(pa_context *context)
{
    if (m_pending)
        makeStream(context, m_pending->format); // it starts once the stream is ready
}

void EffectsOutput::deviceLost()
{
    dropStream(m_stream);
    m_ready = false;
    m_pending = m_sounding = nullptr;
}

void EffectsOutput::makeStream(pa_context *context, const PcmFormat &format)
{
    dropStream(m_stream);
    m_ready = false;
    m_corked = true;
    m_sounding = nullptr;
    m_format = format;
    const pa_sample_spec spec = specOf(format);
    m_stream = pa_stream_new(context, "Звуки", &spec, nullptr);
    if (!m_stream)
        return;
    pa_stream_set_state_callback(m_stream, &Callbacks::state, this);
    pa_stream_set_write_callback(m_stream, &Callbacks::write, this);
    // No pre-buffering: an effect starts as soon as it is written.
    const auto unset = static_cast<std::uint32_t>(-1);
    const pa_buffer_attr buffer{unset, static_cast<std::uint32_t>(pa_usec_to_bytes(Queue, &spec)), 0, unset, unset};
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY
                                                      | PA_STREAM_AUTO_TIMING_UPDATE);
    pa_stream_connect_playback(m_stream, nullptr, &buffer, flags, nullptr, nullptr);
    m_figures.update([](SoundFigures &figures) { ++figures.effectOutputs; });
}

void EffectsOutput::start(const EffectSample &effect, Clock::time_point postedAt)
{
    stopIdleTimer();
    if (m_corked) {
        forget(pa_stream_cork(m_stream, 0, nullptr, nullptr));
        m_corked = false;
    }
    // One effect at a time: what is still queued of the last one goes, and
    // the new one begins where the server reads next. Only a little is
    // queued at a time, however fast effects come.
    forget(pa_stream_flush(m_stream, nullptr, nullptr));
    m_sounding = &effect;
    m_framesWritten = 0;
    fill(true);
    const Clock::time_point written = Clock::now();

    // The first sample that is not silence is what the player hears first.
    const auto audible = std::find_if(effect.samples.begin(), effect.samples.end(), [](std::int16_t s) { return s != 0; });
    const std::int64_t leadFrames = (audible - effect.samples.begin()) / effect.format.channels;
    const std::int64_t latencyUs = std::chrono::duration_cast<std::chrono::microseconds>(written - postedAt).count()
                                   + leadFrames * 1'000'000 / effect.format.rate;
    pa_usec_t deviceUs = 0;
    if (const pa_timing_info *timing = pa_stream_get_timing_info(m_stream))
        deviceUs = timing->sink_usec + timing->transport_usec;
    m_figures.update([&](SoundFigures &figures) {
        ++figures.effectsStarted;
        figures.effectLatencySumUs += latencyUs;
        figures.effectLatencyMaxUs = std::max(figures.effectLatencyMaxUs, latencyUs);
        figures.deviceLatencyUs = static_cast<std::int64_t>(deviceUs);
    });
}

void EffectsOutput::fill(bool starting)
{
    if (!m_sounding || !m_ready)
        return;
    const EffectSample &effect = *m_sounding;
    const std::size_t frameBytes = static_cast<std::size_t>(effect.format.channels) * sizeof(std::int16_t);
    // Right after the flush the server has not yet said how much it wants:
    // the start goes out at once, a queue's worth.
    const std::size_t wanted = starting ? pa_usec_to_bytes(Queue, pa_stream_get_sample_spec(m_stream))
                                        : pa_stream_writable_size(m_stream);
    if (wanted == static_cast<std::size_t>(-1))
        return;
    const std::int64_t left = effect.frames() - m_framesWritten;
    const auto frames = std::min<std::int64_t>(static_cast<std::int64_t>(wanted / frameBytes), left);
    if (frames > 0) {
        const auto from = effect.samples.begin() + static_cast<std::ptrdiff_t>(m_framesWritten * effect.format.channels);
        m_scratch.assign(from, from + static_cast<std::ptrdiff_t>(frames * effect.format.channels));
        applyGain(m_scratch.data(), m_scratch.size(), m_gain);
        pa_stream_write(m_stream, m_scratch.data(), m_scratch.size() * sizeof(std::int16_t), nullptr, 0,
                        starting ? PA_SEEK_RELATIVE_ON_READ : PA_SEEK_RELATIVE);
        m_framesWritten += frames;
    }
    if (m_framesWritten < effect.frames())
        return;
    // All of it is queued: the stream is corked once the queue has played.
    m_sounding = nullptr;
    if (!m_idle)
        m_idle = timerIn(m_api, Queue + IdleAfter, &Callbacks::idle, this);
}

void EffectsOutput::corkIdle()
{
    stopIdleTimer();
    if (m_stream && m_ready && !m_corked && !m_sounding) {
        forget(pa_stream_cork(m_stream, 1, nullptr, nullptr));
        m_corked = true;
    }
}

void EffectsOutput::stopIdleTimer()
{
    if (m_idle)
        m_api->time_free(std::exchange(m_idle, nullptr));
}

} // namespace sound
