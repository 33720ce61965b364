/*
 * Plays one decoded MP3 track at a time on a PulseAudio playback stream, and keeps a position for
 * it even when there is no server. open() opens and seeks the track, fill() hands decoded frames
 * to the server as it asks for them, and a drain marks the end once everything queued has played;
 * play and stop uncork and cork the stream. Without a stream a silent clock stands in: m_silentMs
 * plus the time since m_silentSince, with a timer set to the remaining length. deviceReady() and
 * deviceLost() hand the position between the two clocks, and each change ends in report(), which
 * publishes the state through the callback given at construction.
 */
#include "musicoutput.h"

#include "pulsehelpers.h"

#include <pulse/context.h>
#include <pulse/stream.h>

#include <algorithm>
#include <utility>

namespace sound {

namespace {
// A quarter of a second queued on the server: few wake-ups, and a pause or
// a track change still takes effect at once (cork, flush).
constexpr pa_usec_t Queue = 250'000;
} // namespace

// C trampolines: each gets this object as its userdata, so the destructor drops the stream and the
// timer before the object goes.
struct MusicOutput::Callbacks
{
    static void state(pa_stream *stream, void *self)
    {
        auto &music = *static_cast<MusicOutput *>(self);
        const StreamChange change = streamChange(stream, music.m_stream);
        // A failed stream is dropped and the track goes on by the silent clock; only a ready
        // stream goes past this point.
        if (change == StreamChange::Failed)
            music.deviceLost();
        if (change != StreamChange::Ready)
            return;
        music.m_streamReady = true;
        // Data is queued before uncorking, and only a playing, unended track is uncorked, because
        // the stream starts corked.
        music.fill();
        if (music.m_playing && !music.m_ended)
            forget(pa_stream_cork(stream, 0, nullptr, nullptr));
        music.report();
    }
    static void write(pa_stream *, std::size_t, void *self) { static_cast<MusicOutput *>(self)->fill(); }
    static void drained(pa_stream *, int success, void *self) { static_cast<MusicOutput *>(self)->drained(success != 0); }
    static void silentEnd(pa_mainloop_api *, pa_time_event *, const timeval *, void *self)
    {
        static_cast<MusicOutput *>(self)->endSilently();
    }
};

MusicOutput::MusicOutput(pa_mainloop_api *api, FigureBoard &figures, std::function<void(const MusicReport &)> publish)
    : m_api(api)
    , m_figures(figures)
    , m_publish(std::move(publish))
{
}

MusicOutput::~MusicOutput()
{
    cancelDrain();
    stopSilentClock();
    dropStream(m_stream);
}

std::int32_t MusicOutput::lengthMs() const
{
    // A closed track has an invalid format, so this gives 0; the cap keeps the length within the
    // 32-bit report.
    return static_cast<std::int32_t>(std::min<std::int64_t>(m_track.format().framesToMs(m_track.lengthFrames()), INT32_MAX));
}

void MusicOutput::open(const std::string &path, std::uint32_t ticket, std::int32_t startMs, pa_context *context)
{
    close();
    // The ticket is set even if opening fails, so that failure is reported with length 0 under the
    // new ticket.
    m_ticket = ticket;
    if (!m_track.open(path)) {
        report();
        return;
    }
    m_open = true;
    const PcmFormat format = m_track.format();
    // E.g. startMs 1500 at 44100 Hz gives 66150 frames; a start past the end is clamped to the
    // last frame. open() has already rejected a length of zero, so the upper bound is never
    // negative.
    const std::int64_t start = std::clamp<std::int64_t>(format.msToFrames(startMs), 0, m_track.lengthFrames() - 1);
    if (start > 0)
        m_track.seek(start);
    m_startFrame = start;
    m_silentMs = format.framesToMs(start);
    if (context) {
        // A stream with another rate or channel count cannot carry this track; a stream with the
        // same format is reused.
        if (!m_stream || m_streamFormat != format)
            makeStream(context);
        else
            fill(); // into the stream kept from the last track, or once it is ready
    }
    report();
}

void MusicOutput::close()
{
    cancelDrain();
    stopSilentClock();
    if (onDevice() && m_open) {
        // The stream stays for the next track (a new one can stall a while
        // on some servers); what is queued of this one goes.
        forget(pa_stream_cork(m_stream, 1, nullptr, nullptr));
        forget(pa_stream_flush(m_stream, nullptr, nullptr));
    }
    m_track.close();
    // m_streamBytes is not reset: the kept stream goes on counting, and the next track's first
    // write is placed at that count.
    m_open = m_playing = m_decoded = m_ended = m_trackStarted = false;
    m_startFrame = m_silentMs = 0;
}

void MusicOutput::play()
{
    if (!m_open)
        return;
    if (m_ended) {
        // Played to its end: "Play" starts it again.
        m_track.seek(0);
        // Clearing m_decoded lets fill() decode again from frame 0.
        m_ended = m_decoded = m_playing = m_trackStarted = false;
        m_startFrame = m_silentMs = 0;
        fill();
    }
    if (m_playing)
        return;
    m_playing = true;
    if (onDevice()) {
        forget(pa_stream_cork(m_stream, 0, nullptr, nullptr));
    } else if (!m_stream) {
        m_silentSince = Clock::now();
        armSilentEnd();
    }
    report();
}

void MusicOutput::stop()
{
    if (!m_open || !m_playing)
        return;
    if (onDevice()) {
        forget(pa_stream_cork(m_stream, 1, nullptr, nullptr));
    } else if (!m_stream) {
        // Read before m_playing is cleared, so the time since m_silentSince is still included.
        m_silentMs = positionMs();
        stopSilentClock();
    }
    m_playing = false;
    report();
}

void MusicOutput::deviceReady(pa_context *context)
{
    if (!m_open || m_ended)
        return;
    // A track that ran silently meanwhile goes on from where it is.
    const std::int64_t at = m_track.format().msToFrames(positionMs());
    stopSilentClock();
    m_track.seek(at);
    m_startFrame = at;
    m_silentMs = m_track.format().framesToMs(at);
    makeStream(context);
}

void MusicOutput::deviceLost()
{
    // The track goes on silently from where the device left it.
    const std::int32_t at = positionMs();
    cancelDrain();
    dropStream(m_stream);
    m_streamReady = false;
    m_streamFormat = {};
    if (!m_open || m_ended)
        return;
    m_silentMs = at;
    m_silentSince = Clock::now();
    // A stopped track keeps its frozen position; play() arms the end timer later.
    if (m_playing)
        armSilentEnd();
    report();
}

void MusicOutput::makeStream(pa_context *context)
{
    dropStream(m_stream);
    m_streamReady = false;
    m_streamFormat = m_track.format();
    // A new stream counts bytes from zero, so this track's first write lands at offset 0.
    m_streamBytes = 0;
    m_trackStarted = false;
    const pa_sample_spec spec = specOf(m_streamFormat);
    m_stream = pa_stream_new(context, "Музика", &spec, nullptr);
    if (!m_stream)
        return;
    pa_stream_set_state_callback(m_stream, &Callbacks::state, this);
    pa_stream_set_write_callback(m_stream, &Callbacks::write, this);
    const auto unset = static_cast<std::uint32_t>(-1);
    // The target length is Queue in bytes, e.g. 250 ms of 44100 Hz stereo is 11025 frames, 44100
    // bytes.
    const pa_buffer_attr buffer{unset, static_cast<std::uint32_t>(pa_usec_to_bytes(Queue, &spec)), unset, unset, unset};
    // Interpolated timing lets positionMs() read a running clock between the server's updates.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_INTERPOLATE_TIMING
                                                      | PA_STREAM_AUTO_TIMING_UPDATE);
    pa_stream_connect_playback(m_stream, nullptr, &buffer, flags, nullptr, nullptr);
    m_figures.update([](SoundFigures &figures) { ++figures.musicOutputs; });
}

void MusicOutput::fill()
{
    if (!m_open || m_decoded || !onDevice())
        return;
    const std::size_t frameBytes = static_cast<std::size_t>(m_streamFormat.channels) * sizeof(std::int16_t);
    std::size_t wanted = pa_stream_writable_size(m_stream);
    while (wanted != static_cast<std::size_t>(-1) && wanted >= frameBytes) {
        void *data = nullptr;
        std::size_t room = wanted;
        // The server lends its own buffer, and room can come back smaller than asked.
        if (pa_stream_begin_write(m_stream, &data, &room) < 0 || !data)
            break;
        const std::size_t got = m_track.read(data, std::min(room, wanted));
        // No data means the track's end, or a read that gave up; the lent buffer is returned and
        // the drain callback sets m_ended.
        if (got == 0) {
            pa_stream_cancel_write(m_stream);
            // Everything is queued: the end comes when the server has played it.
            m_decoded = true;
            m_drain = pa_stream_drain(m_stream, &Callbacks::drained, this);
            break;
        }
        applyGain(static_cast<std::int16_t *>(data), got / sizeof(std::int16_t), m_gain);
        // A track starts where the last one's writing ended: the server
        // plays what was flushed of that one as silence.
        const bool first = !m_trackStarted;
        if (first)
            m_trackBase = m_streamBytes;
        // E.g. if the last track wrote 88200 bytes before its flush, this track starts at absolute
        // byte 88200 (500 ms at 44100 Hz stereo), and positionMs() subtracts that as its base.
        if (pa_stream_write(m_stream, data, got, nullptr, first ? m_trackBase : 0,
                            first ? PA_SEEK_ABSOLUTE : PA_SEEK_RELATIVE) < 0)
            break;
        m_trackStarted = true;
        m_streamBytes += static_cast<std::int64_t>(got);
        wanted -= got;
    }
    report();
}

void MusicOutput::drained(bool success)
{
    forget(std::exchange(m_drain, nullptr));
    // A cancelled or failed drain, or one that arrives after close(), ends nothing.
    if (!success || !m_open)
        return;
    m_ended = true;
    report();
}

void MusicOutput::cancelDrain()
{
    if (!m_drain)
        return;
    // Cancelled so that no end is reported for a track that has already been closed or replaced.
    pa_operation_cancel(m_drain);
    forget(std::exchange(m_drain, nullptr));
}

void MusicOutput::armSilentEnd()
{
    stopSilentClock();
    // E.g. a 200000 ms track at 50000 ms fires in 150000 ms, passed as 150,000,000 µs.
    const std::int64_t left = std::max<std::int64_t>(0, lengthMs() - m_silentMs);
    m_silentEnd = timerIn(m_api, static_cast<pa_usec_t>(left) * 1000, &Callbacks::silentEnd, this);
}

void MusicOutput::stopSilentClock()
{
    if (m_silentEnd)
        m_api->time_free(std::exchange(m_silentEnd, nullptr));
}

void MusicOutput::endSilently()
{
    stopSilentClock();
    m_ended = true;
    report();
}

std::int32_t MusicOutput::positionMs(bool *moving) const
{
    if (moving)
        *moving = false;
    if (!m_open)
        return 0;
    const std::int32_t length = lengthMs();
    if (m_ended)
        return length;
    std::int64_t at = 0;
    if (onDevice()) {
        // The stream's clock from where the track begins in it: what the
        // device has played of the track.
        at = m_streamFormat.framesToMs(m_startFrame);
        const std::int64_t base = m_streamFormat.framesToMs(m_trackBase / (m_streamFormat.channels * 2));
        pa_usec_t played = 0;
        // Until the stream clock passes the base, it is still counting the last track's flushed
        // bytes, so the position stays at the start frame.
        if (m_trackStarted && pa_stream_get_time(m_stream, &played) == 0
            && static_cast<std::int64_t>(played / 1000) >= base) {
            at += static_cast<std::int64_t>(played / 1000) - base;
            if (moving)
                *moving = m_playing;
        }
    } else {
        at = m_silentMs;
        if (m_playing && !m_stream) {
            at += std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_silentSince).count();
            if (moving)
                *moving = true;
        }
    }
    // Kept below the length so that only m_ended gives a position equal to it.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(at, 0, std::max(0, length - 1)));
}

void MusicOutput::report()
{
    MusicReport made;
    made.ticket = m_ticket;
    made.lengthMs = m_open ? lengthMs() : 0;
    bool moving = false;
    made.positionMs = positionMs(&moving);
    made.at = Clock::now();
    made.ended = m_open && m_ended;
    // On the device the track moves while uncorked and its clock is known;
    // without it, while the silent clock runs.
    made.running = m_open && !m_ended && moving;
    m_publish(made);
}

} // namespace sound
