#include "soundengine.h"

#include <QtGlobal>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace sound {

namespace {
// The music keeps a quarter of a second queued on the server: few wake-ups,
// and a pause or a track change still takes effect at once (cork, flush).
constexpr pa_usec_t MusicQueue = 250'000;
// An effect starts at the server's read position, so it sounds at the
// device's next period; a few milliseconds are kept queued after that.
constexpr pa_usec_t EffectsQueue = 20'000;
// An effect's stream is corked this long after its end, so an idle one
// costs neither side a wake-up.
constexpr int EffectsIdleMs = 300;
// A missing sound server is asked again at most this often.
constexpr auto ReconnectEvery = std::chrono::seconds(10);

std::int64_t msSince(Clock::time_point since, Clock::time_point now)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(now - since).count();
}

void forget(pa_operation *operation)
{
    if (operation)
        pa_operation_unref(operation);
}

void dropStream(pa_stream *&stream)
{
    if (!stream)
        return;
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        pa_stream_disconnect(stream);
    pa_stream_unref(stream);
    stream = nullptr;
}

pa_time_event *timerIn(pa_mainloop_api *api, pa_usec_t usec, pa_time_event_cb_t callback, void *data)
{
    timeval when{};
    pa_gettimeofday(&when);
    pa_timeval_add(&when, usec);
    return api->time_new(api, &when, callback, data);
}

pa_sample_spec specOf(const PcmFormat &format)
{
    return {PA_SAMPLE_S16NE, static_cast<std::uint32_t>(format.rate), static_cast<std::uint8_t>(format.channels)};
}
} // namespace

std::int32_t MusicReport::positionAt(Clock::time_point now) const
{
    const std::int64_t position = positionMs + (running ? std::max<std::int64_t>(0, msSince(at, now)) : 0);
    return static_cast<std::int32_t>(std::min<std::int64_t>(position, INT32_MAX));
}

struct SoundEngine::Music
{
    Mp3Track track;
    std::uint32_t ticket = 0;
    bool open = false;    // a playable track is open
    bool playing = false; // asked to play
    bool decoded = false; // all of it handed to the server
    bool ended = false;
    std::int64_t startFrame = 0;    // where in the track it was opened
    std::int64_t framesWritten = 0; // up to here the track went to the server
    // The stream stays from track to track: the bytes written to it so far,
    // and where the open track begins among them.
    std::int64_t streamBytes = 0;
    std::int64_t trackBase = 0;
    bool trackStarted = false; // its first bytes are written
    float gain = 1.0f;
    pa_stream *stream = nullptr;
    PcmFormat streamFormat;
    bool streamReady = false;
    pa_operation *drain = nullptr;
    // Without a device the track runs against the clock, silently.
    std::int64_t silentMs = 0;
    Clock::time_point silentSince{};
    pa_time_event *silentEnd = nullptr;

    std::int32_t lengthMs() const { return static_cast<std::int32_t>(std::min<std::int64_t>(track.format().framesToMs(track.lengthFrames()), INT32_MAX)); }
    bool onDevice() const { return stream && streamReady; }
};

struct SoundEngine::Effects
{
    std::map<std::string, EffectSample> samples; // one per file, kept
    pa_stream *stream = nullptr;
    PcmFormat format;
    bool ready = false;
    bool corked = true;
    const EffectSample *pending = nullptr; // asked for before its stream was ready
    Clock::time_point pendingPostedAt{};
    pa_time_event *idle = nullptr;
    float gain = 1.0f;
    const EffectSample *sounding = nullptr; // being written to the server
    std::int64_t framesWritten = 0;
    std::vector<std::int16_t> scratch;
};

struct SoundEngine::Callbacks
{
    static void wake(pa_mainloop_api *, pa_io_event *, int, pa_io_event_flags_t, void *engine)
    {
        static_cast<SoundEngine *>(engine)->carryOut();
    }
    static void contextState(pa_context *, void *engine) { static_cast<SoundEngine *>(engine)->contextStateChanged(); }
    static void musicState(pa_stream *stream, void *engine)
    {
        auto *self = static_cast<SoundEngine *>(engine);
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (stream != self->m_music->stream)
            return;
        if (!PA_STREAM_IS_GOOD(state)) {
            self->musicToSilence();
            return;
        }
        if (state != PA_STREAM_READY)
            return;
        self->m_music->streamReady = true;
        self->fillMusic();
        if (self->m_music->playing && !self->m_music->ended)
            forget(pa_stream_cork(stream, 0, nullptr, nullptr));
        self->publishMusic();
    }
    static void musicWrite(pa_stream *, std::size_t, void *engine) { static_cast<SoundEngine *>(engine)->fillMusic(); }
    static void musicDrained(pa_stream *, int success, void *engine)
    {
        static_cast<SoundEngine *>(engine)->musicDrained(success != 0);
    }
    static void silentEnd(pa_mainloop_api *, pa_time_event *, const timeval *, void *engine)
    {
        static_cast<SoundEngine *>(engine)->endSilently();
    }
    static void effectsState(pa_stream *stream, void *engine)
    {
        auto *self = static_cast<SoundEngine *>(engine);
        Effects &effects = *self->m_effects;
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (stream != effects.stream)
            return;
        if (!PA_STREAM_IS_GOOD(state)) {
            dropStream(effects.stream);
            effects.ready = false;
            effects.pending = nullptr;
            effects.sounding = nullptr;
            return;
        }
        if (state != PA_STREAM_READY)
            return;
        effects.ready = true;
        if (const EffectSample *pending = std::exchange(effects.pending, nullptr))
            self->startEffect(*pending, effects.pendingPostedAt);
    }
    static void dropContext(pa_mainloop_api *, void *engine)
    {
        auto *self = static_cast<SoundEngine *>(engine);
        self->m_dropping = false;
        self->dropContext();
    }
    static void effectsWrite(pa_stream *, std::size_t, void *engine) { static_cast<SoundEngine *>(engine)->fillEffects(false); }
    static void effectsIdle(pa_mainloop_api *, pa_time_event *, const timeval *, void *engine)
    {
        static_cast<SoundEngine *>(engine)->corkIdleEffects();
    }
};

SoundEngine::SoundEngine(std::shared_ptr<std::atomic<bool>> told)
    : m_told(std::move(told))
    , m_wakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    , m_music(std::make_unique<Music>())
    , m_effects(std::make_unique<Effects>())
{
}

SoundEngine::~SoundEngine()
{
    for (Incoming *node = m_incoming.exchange(nullptr); node;)
        delete std::exchange(node, node->next);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void SoundEngine::post(SoundCommand command)
{
    // Pushed without a lock: the GUI thread never waits for this one.
    auto *node = new Incoming{std::move(command), m_incoming.load(std::memory_order_relaxed)};
    while (!m_incoming.compare_exchange_weak(node->next, node, std::memory_order_release, std::memory_order_relaxed)) {
    }
    // Never blocks: the counter only saturates after 2^64 - 2 wake-ups.
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(m_wakeFd, &one, sizeof one);
}

MusicReport SoundEngine::music() const
{
    // Two slots, written in turn: the last one finished is read, and read
    // again only if this thread wrote it meanwhile, so no read waits for a
    // write.
    for (;;) {
        const ReportSlot &slot = m_slots[m_currentSlot.load(std::memory_order_acquire)];
        const std::uint32_t before = slot.sequence.load(std::memory_order_acquire);
        MusicReport report;
        report.ticket = slot.ticket.load(std::memory_order_relaxed);
        report.lengthMs = slot.lengthMs.load(std::memory_order_relaxed);
        report.positionMs = slot.positionMs.load(std::memory_order_relaxed);
        report.at = Clock::time_point(Clock::duration(slot.at.load(std::memory_order_relaxed)));
        report.running = slot.running.load(std::memory_order_relaxed);
        report.ended = slot.ended.load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (before % 2 == 0 && slot.sequence.load(std::memory_order_relaxed) == before)
            return report;
    }
}

SoundFigures SoundEngine::figures() const
{
    const std::lock_guard lock(m_mutex);
    return m_figures;
}

void SoundEngine::run()
{
    m_loop = pa_mainloop_new();
    if (!m_loop || m_wakeFd < 0)
        return;
    m_api = pa_mainloop_get_api(m_loop);
    pa_io_event *wake = m_api->io_new(m_api, m_wakeFd, PA_IO_EVENT_INPUT, &Callbacks::wake, this);
    connectContext();
    int result = 0;
    pa_mainloop_run(m_loop, &result);

    closeTrack();
    if (m_music->silentEnd)
        m_api->time_free(m_music->silentEnd);
    if (m_effects->idle)
        m_api->time_free(m_effects->idle);
    dropContext();
    m_api->io_free(wake);
    pa_mainloop_free(m_loop);
    m_loop = nullptr;
}

void SoundEngine::carryOut()
{
    std::uint64_t count = 0;
    [[maybe_unused]] const auto read = ::read(m_wakeFd, &count, sizeof count);
    std::vector<SoundCommand> commands;
    for (Incoming *node = m_incoming.exchange(nullptr, std::memory_order_acquire); node;) {
        commands.push_back(std::move(node->command));
        delete std::exchange(node, node->next);
    }
    std::reverse(commands.begin(), commands.end());
    // What a later command of the same batch undoes at once is skipped: an
    // effect cut off by the next, a track closed by the next opening.
    using Kind = SoundCommand::Kind;
    const auto last = [&](auto isKind) {
        const auto found = std::find_if(commands.rbegin(), commands.rend(), isKind);
        return found == commands.rend() ? std::ptrdiff_t{-1} : commands.rend() - found - 1;
    };
    const std::ptrdiff_t lastEffect = last([](const SoundCommand &c) { return c.kind == Kind::PlayEffect; });
    const std::ptrdiff_t lastOpening = last([](const SoundCommand &c) { return c.kind == Kind::OpenTrack; });
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(commands.size()); ++i) {
        SoundCommand &command = commands[static_cast<std::size_t>(i)];
        const bool music = command.kind == Kind::OpenTrack || command.kind == Kind::PlayMusic
                           || command.kind == Kind::StopMusic || command.kind == Kind::CloseTrack;
        const bool cutOff = command.kind == Kind::PlayEffect && i < lastEffect;
        if (!m_quitting && cutOff) {
            effectSample(command.path); // read all the same, once
            const std::lock_guard lock(m_mutex);
            ++m_figures.effectsCutOff;
        } else if (!m_quitting && !(music && i < lastOpening)) {
            execute(command);
        }
        m_done.fetch_add(1);
    }
}

void SoundEngine::execute(SoundCommand &command)
{
    using Kind = SoundCommand::Kind;
    switch (command.kind) {
    case Kind::OpenTrack:
        openTrack(command);
        break;
    case Kind::PlayMusic:
        playMusic();
        break;
    case Kind::StopMusic:
        stopMusic();
        break;
    case Kind::CloseTrack:
        closeTrack();
        break;
    case Kind::MusicGain: {
        m_music->gain = command.gain;
        const std::lock_guard lock(m_mutex);
        m_figures.musicGain = command.gain;
        break;
    }
    case Kind::EffectsGain: {
        m_effects->gain = command.gain;
        const std::lock_guard lock(m_mutex);
        m_figures.effectsGain = command.gain;
        break;
    }
    case Kind::PlayEffect:
        playEffect(command);
        break;
    case Kind::Quit:
        m_quitting = true;
        pa_mainloop_quit(m_loop, 0);
        break;
    }
}

// ---- the server

void SoundEngine::connectContext()
{
    m_lastAttempt = Clock::now();
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "21");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "twentyone");
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    m_context = pa_context_new_with_proplist(m_api, "21", properties);
    pa_proplist_free(properties);
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, &Callbacks::contextState, this);
    pa_context_connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr); // a failure comes as a state
}

void SoundEngine::contextStateChanged()
{
    if (!m_context)
        return;
    const pa_context_state_t state = pa_context_get_state(m_context);
    if (state == PA_CONTEXT_READY) {
        m_ready = true;
        {
            const std::lock_guard lock(m_mutex);
            m_figures.deviceReady = true;
        }
        if (const EffectSample *pending = m_effects->pending)
            makeEffectsStream(pending->format); // it starts once the stream is ready
        // A track that ran silently meanwhile goes on from where it is.
        Music &music = *m_music;
        if (music.open && !music.ended) {
            const std::int64_t at = music.track.format().msToFrames(musicPositionMs());
            if (music.silentEnd) {
                m_api->time_free(music.silentEnd);
                music.silentEnd = nullptr;
            }
            music.track.seek(at);
            music.startFrame = music.framesWritten = at;
            music.silentMs = music.track.format().framesToMs(at);
            makeMusicStream();
        }
        return;
    }
    if (PA_CONTEXT_IS_GOOD(state) || m_dropping)
        return;
    if (!m_told->exchange(true))
        qWarning("No sound device (%s): the game plays on without sound.", pa_strerror(pa_context_errno(m_context)));
    // Not from inside the context's own call: from the main loop, next.
    m_dropping = true;
    pa_mainloop_api_once(m_api, &Callbacks::dropContext, this);
}

void SoundEngine::dropContext()
{
    musicToSilence();
    dropStream(m_effects->stream);
    m_effects->ready = false;
    m_effects->pending = nullptr;
    m_effects->sounding = nullptr;
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    m_ready = false;
    const std::lock_guard lock(m_mutex);
    m_figures.deviceReady = false;
}

// ---- the music

void SoundEngine::openTrack(const SoundCommand &command)
{
    closeTrack();
    Music &music = *m_music;
    music.ticket = command.ticket;
    if (!m_context && Clock::now() - m_lastAttempt >= ReconnectEvery)
        connectContext();
    if (!music.track.open(command.path)) {
        publishMusic();
        return;
    }
    music.open = true;
    const std::int64_t start = std::clamp<std::int64_t>(music.track.format().msToFrames(command.startMs), 0,
                                                        music.track.lengthFrames() - 1);
    if (start > 0)
        music.track.seek(start);
    music.startFrame = music.framesWritten = start;
    music.silentMs = music.track.format().framesToMs(start);
    if (m_ready) {
        if (!music.stream || music.streamFormat != music.track.format())
            makeMusicStream();
        else
            fillMusic(); // into the stream kept from the last track, or once it is ready
    }
    publishMusic();
}

void SoundEngine::closeTrack()
{
    Music &music = *m_music;
    if (music.drain) {
        pa_operation_cancel(music.drain);
        forget(std::exchange(music.drain, nullptr));
    }
    if (music.silentEnd) {
        m_api->time_free(music.silentEnd);
        music.silentEnd = nullptr;
    }
    if (music.onDevice() && music.open) {
        // The stream stays for the next track (a new one could stall a
        // while on some servers); what is queued of this one goes.
        forget(pa_stream_cork(music.stream, 1, nullptr, nullptr));
        forget(pa_stream_flush(music.stream, nullptr, nullptr));
    }
    music.track.close();
    music.open = music.playing = music.decoded = music.ended = music.trackStarted = false;
    music.startFrame = music.framesWritten = music.silentMs = 0;
}

void SoundEngine::makeMusicStream()
{
    Music &music = *m_music;
    dropStream(music.stream);
    music.streamReady = false;
    music.streamFormat = music.track.format();
    music.streamBytes = 0;
    music.trackStarted = false;
    const pa_sample_spec spec = specOf(music.streamFormat);
    music.stream = pa_stream_new(m_context, "Музика", &spec, nullptr);
    if (!music.stream)
        return;
    pa_stream_set_state_callback(music.stream, &Callbacks::musicState, this);
    pa_stream_set_write_callback(music.stream, &Callbacks::musicWrite, this);
    const auto unset = static_cast<std::uint32_t>(-1);
    const pa_buffer_attr buffer{unset, static_cast<std::uint32_t>(pa_usec_to_bytes(MusicQueue, &spec)), unset, unset, unset};
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_INTERPOLATE_TIMING
                                                      | PA_STREAM_AUTO_TIMING_UPDATE);
    pa_stream_connect_playback(music.stream, nullptr, &buffer, flags, nullptr, nullptr);
    const std::lock_guard lock(m_mutex);
    ++m_figures.musicOutputs;
}

void SoundEngine::fillMusic()
{
    Music &music = *m_music;
    if (!music.open || music.decoded || !music.onDevice())
        return;
    const std::size_t frameBytes = static_cast<std::size_t>(music.streamFormat.channels) * sizeof(std::int16_t);
    std::size_t wanted = pa_stream_writable_size(music.stream);
    while (wanted != static_cast<std::size_t>(-1) && wanted >= frameBytes) {
        void *data = nullptr;
        std::size_t room = wanted;
        if (pa_stream_begin_write(music.stream, &data, &room) < 0 || !data)
            break;
        const std::size_t got = music.track.read(data, std::min(room, wanted));
        if (got == 0) {
            pa_stream_cancel_write(music.stream);
            // Everything is queued: the end comes when the server has played it.
            music.decoded = true;
            music.drain = pa_stream_drain(music.stream, &Callbacks::musicDrained, this);
            break;
        }
        applyGain(static_cast<std::int16_t *>(data), got / sizeof(std::int16_t), music.gain);
        // A track starts where the last one's writing ended: the server
        // plays what was flushed of that one as silence, and the track's
        // clock is the stream's from there.
        const bool first = !music.trackStarted;
        if (first)
            music.trackBase = music.streamBytes;
        if (pa_stream_write(music.stream, data, got, nullptr, first ? music.trackBase : 0,
                            first ? PA_SEEK_ABSOLUTE : PA_SEEK_RELATIVE) < 0)
            break;
        music.trackStarted = true;
        music.streamBytes += static_cast<std::int64_t>(got);
        music.framesWritten += static_cast<std::int64_t>(got / frameBytes);
        wanted -= got;
    }
    publishMusic();
}

void SoundEngine::musicDrained(bool success)
{
    Music &music = *m_music;
    forget(std::exchange(music.drain, nullptr));
    if (!success || !music.open)
        return;
    music.ended = true;
    publishMusic();
}

void SoundEngine::playMusic()
{
    Music &music = *m_music;
    if (!music.open)
        return;
    if (music.ended) {
        // Played to its end: "Play" starts it again.
        music.track.seek(0);
        music.ended = music.decoded = music.playing = music.trackStarted = false;
        music.startFrame = music.framesWritten = music.silentMs = 0;
        fillMusic();
    }
    if (music.playing)
        return;
    music.playing = true;
    if (music.onDevice()) {
        forget(pa_stream_cork(music.stream, 0, nullptr, nullptr));
    } else if (!music.stream) {
        music.silentSince = Clock::now();
        armSilentEnd();
    }
    publishMusic();
}

void SoundEngine::stopMusic()
{
    Music &music = *m_music;
    if (!music.open || !music.playing)
        return;
    if (music.onDevice()) {
        forget(pa_stream_cork(music.stream, 1, nullptr, nullptr));
    } else if (!music.stream) {
        music.silentMs = musicPositionMs();
        if (music.silentEnd) {
            m_api->time_free(music.silentEnd);
            music.silentEnd = nullptr;
        }
    }
    music.playing = false;
    publishMusic();
}

void SoundEngine::musicToSilence()
{
    Music &music = *m_music;
    // The track goes on silently from where the device left it.
    const std::int32_t at = musicPositionMs();
    if (music.drain) {
        pa_operation_cancel(music.drain);
        forget(std::exchange(music.drain, nullptr));
    }
    dropStream(music.stream);
    music.streamReady = false;
    music.streamFormat = {};
    if (m_quitting || !music.open || music.ended)
        return;
    music.silentMs = at;
    music.silentSince = Clock::now();
    if (music.playing)
        armSilentEnd();
    publishMusic();
}

void SoundEngine::armSilentEnd()
{
    Music &music = *m_music;
    if (music.silentEnd)
        m_api->time_free(music.silentEnd);
    const std::int64_t left = std::max<std::int64_t>(0, music.lengthMs() - music.silentMs);
    music.silentEnd = timerIn(m_api, static_cast<pa_usec_t>(left) * 1000, &Callbacks::silentEnd, this);
}

void SoundEngine::endSilently()
{
    Music &music = *m_music;
    m_api->time_free(music.silentEnd);
    music.silentEnd = nullptr;
    music.ended = true;
    publishMusic();
}

std::int32_t SoundEngine::musicPositionMs(bool *moving) const
{
    const Music &music = *m_music;
    if (moving)
        *moving = false;
    if (!music.open)
        return 0;
    const std::int32_t length = music.lengthMs();
    if (music.ended)
        return length;
    std::int64_t at = 0;
    if (music.onDevice()) {
        // The stream's clock from where the track begins in it: what the
        // device has played of the track.
        const PcmFormat format = music.streamFormat;
        at = format.framesToMs(music.startFrame);
        pa_usec_t played = 0;
        const std::int64_t base = format.framesToMs(music.trackBase / (format.channels * 2));
        if (music.trackStarted && pa_stream_get_time(music.stream, &played) == 0
            && static_cast<std::int64_t>(played / 1000) >= base) {
            at += static_cast<std::int64_t>(played / 1000) - base;
            if (moving)
                *moving = music.playing;
        }
    } else {
        at = music.silentMs;
        if (music.playing && !music.stream) {
            at += msSince(music.silentSince, Clock::now());
            if (moving)
                *moving = true;
        }
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(at, 0, std::max(0, length - 1)));
}

void SoundEngine::publishMusic()
{
    const Music &music = *m_music;
    MusicReport report;
    report.ticket = music.ticket;
    report.lengthMs = music.open ? music.lengthMs() : 0;
    bool moving = false;
    report.positionMs = musicPositionMs(&moving);
    report.at = Clock::now();
    report.ended = music.open && music.ended;
    // On the device the track moves while uncorked and its clock is known;
    // without it, while the silent clock runs.
    report.running = music.open && !music.ended && moving;
    const int next = 1 - m_currentSlot.load(std::memory_order_relaxed);
    ReportSlot &slot = m_slots[next];
    const std::uint32_t sequence = slot.sequence.load(std::memory_order_relaxed);
    slot.sequence.store(sequence + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    slot.ticket.store(report.ticket, std::memory_order_relaxed);
    slot.lengthMs.store(report.lengthMs, std::memory_order_relaxed);
    slot.positionMs.store(report.positionMs, std::memory_order_relaxed);
    slot.at.store(report.at.time_since_epoch().count(), std::memory_order_relaxed);
    slot.running.store(report.running, std::memory_order_relaxed);
    slot.ended.store(report.ended, std::memory_order_relaxed);
    slot.sequence.store(sequence + 2, std::memory_order_release);
    m_currentSlot.store(next, std::memory_order_release);
}

// ---- the effects

void SoundEngine::playEffect(const SoundCommand &command)
{
    Effects &effects = *m_effects;
    if (!m_context && Clock::now() - m_lastAttempt >= ReconnectEvery)
        connectContext();
    const EffectSample &effect = effectSample(command.path);
    if (effect.empty())
        return;
    if (!m_ready) {
        // While the server is being reached, the last effect waits for it;
        // without a server there is none.
        if (m_context) {
            effects.pending = &effect;
            effects.pendingPostedAt = command.postedAt;
        }
        return;
    }
    if (!effects.stream || effects.format != effect.format)
        makeEffectsStream(effect.format);
    if (!effects.ready) {
        effects.pending = &effect;
        effects.pendingPostedAt = command.postedAt;
        return;
    }
    startEffect(effect, command.postedAt);
}

const EffectSample &SoundEngine::effectSample(const std::string &path)
{
    auto found = m_effects->samples.find(path);
    if (found == m_effects->samples.end()) {
        found = m_effects->samples.emplace(path, EffectSample::load(path)).first;
        const std::lock_guard lock(m_mutex);
        ++m_figures.samplesLoaded;
    }
    return found->second;
}

void SoundEngine::makeEffectsStream(const PcmFormat &format)
{
    Effects &effects = *m_effects;
    dropStream(effects.stream);
    effects.ready = false;
    effects.corked = true;
    effects.sounding = nullptr;
    effects.format = format;
    const pa_sample_spec spec = specOf(format);
    effects.stream = pa_stream_new(m_context, "Звуки", &spec, nullptr);
    if (!effects.stream)
        return;
    pa_stream_set_state_callback(effects.stream, &Callbacks::effectsState, this);
    pa_stream_set_write_callback(effects.stream, &Callbacks::effectsWrite, this);
    // No pre-buffering: an effect starts as soon as it is written.
    const auto unset = static_cast<std::uint32_t>(-1);
    const pa_buffer_attr buffer{unset, static_cast<std::uint32_t>(pa_usec_to_bytes(EffectsQueue, &spec)), 0, unset, unset};
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY
                                                      | PA_STREAM_AUTO_TIMING_UPDATE);
    pa_stream_connect_playback(effects.stream, nullptr, &buffer, flags, nullptr, nullptr);
    const std::lock_guard lock(m_mutex);
    ++m_figures.effectOutputs;
}

void SoundEngine::startEffect(const EffectSample &effect, Clock::time_point postedAt)
{
    Effects &effects = *m_effects;
    if (effects.idle) {
        m_api->time_free(effects.idle);
        effects.idle = nullptr;
    }
    if (effects.corked) {
        forget(pa_stream_cork(effects.stream, 0, nullptr, nullptr));
        effects.corked = false;
    }
    // One effect at a time: what is still queued of the last one goes, and
    // the new one begins where the server reads next. Only a little is
    // queued at a time, however fast effects come.
    forget(pa_stream_flush(effects.stream, nullptr, nullptr));
    effects.sounding = &effect;
    effects.framesWritten = 0;
    fillEffects(true);
    const Clock::time_point written = Clock::now();

    // The first sample that is not silence is what the player hears first.
    const auto audible = std::find_if(effect.samples.begin(), effect.samples.end(), [](std::int16_t s) { return s != 0; });
    const std::int64_t leadFrames = (audible - effect.samples.begin()) / effect.format.channels;
    const std::int64_t latencyUs = std::chrono::duration_cast<std::chrono::microseconds>(written - postedAt).count()
                                   + leadFrames * 1'000'000 / effect.format.rate;
    pa_usec_t deviceUs = 0;
    if (const pa_timing_info *timing = pa_stream_get_timing_info(effects.stream))
        deviceUs = timing->sink_usec + timing->transport_usec;
    const std::lock_guard lock(m_mutex);
    ++m_figures.effectsStarted;
    m_figures.effectLatencySumUs += latencyUs;
    m_figures.effectLatencyMaxUs = std::max(m_figures.effectLatencyMaxUs, latencyUs);
    m_figures.deviceLatencyUs = static_cast<std::int64_t>(deviceUs);
}

void SoundEngine::fillEffects(bool starting)
{
    Effects &effects = *m_effects;
    if (!effects.sounding || !effects.ready)
        return;
    const EffectSample &effect = *effects.sounding;
    const auto channels = static_cast<std::size_t>(effect.format.channels);
    const std::size_t frameBytes = channels * sizeof(std::int16_t);
    // Right after the flush the server has not yet said how much it wants:
    // the start goes out at once, a queue's worth.
    std::size_t wanted = starting ? pa_usec_to_bytes(EffectsQueue, pa_stream_get_sample_spec(effects.stream))
                                  : pa_stream_writable_size(effects.stream);
    if (wanted == static_cast<std::size_t>(-1))
        return;
    const std::int64_t left = effect.frames() - effects.framesWritten;
    const auto frames = static_cast<std::int64_t>(std::min<std::size_t>(wanted / frameBytes, static_cast<std::size_t>(left)));
    if (frames > 0) {
        const auto from = effect.samples.begin() + static_cast<std::ptrdiff_t>(effects.framesWritten * effect.format.channels);
        effects.scratch.assign(from, from + static_cast<std::ptrdiff_t>(frames * effect.format.channels));
        applyGain(effects.scratch.data(), effects.scratch.size(), effects.gain);
        pa_stream_write(effects.stream, effects.scratch.data(), effects.scratch.size() * sizeof(std::int16_t), nullptr,
                        0, starting ? PA_SEEK_RELATIVE_ON_READ : PA_SEEK_RELATIVE);
        effects.framesWritten += frames;
    }
    if (effects.framesWritten < effect.frames())
        return;
    // All of it is queued: the stream is corked once the queue has played.
    effects.sounding = nullptr;
    if (!effects.idle)
        effects.idle = timerIn(m_api, EffectsQueue + EffectsIdleMs * 1000, &Callbacks::effectsIdle, this);
}

void SoundEngine::corkIdleEffects()
{
    Effects &effects = *m_effects;
    m_api->time_free(effects.idle);
    effects.idle = nullptr;
    if (effects.stream && effects.ready && !effects.corked) {
        forget(pa_stream_cork(effects.stream, 1, nullptr, nullptr));
        effects.corked = true;
    }
}

} // namespace sound
