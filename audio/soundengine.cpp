/*
 * Runs the sound thread: a main loop of the sound server's library that owns the context and the
 * music and effects outputs. Other threads post commands onto a lock-free stack and wake the loop
 * through an eventfd. carryOut() drains the stack in posting order, skips what a later command
 * undoes, and returns the nodes for post() to reuse. Music state comes back through two report
 * slots that music() reads without a lock. The context connects on start and, after a failure,
 * again at most every ten seconds when a track or effect needs it.
 */
#include "soundengine.h"

#include "effectsoutput.h"
#include "musicoutput.h"

#include <QtGlobal>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace sound {

namespace {
// A missing sound server is asked again at most this often.
constexpr auto ReconnectEvery = std::chrono::seconds(10);
} // namespace

// Static entry points for the C callbacks; each one recovers the engine from its userdata pointer.
struct SoundEngine::Callbacks
{
    static void wake(pa_mainloop_api *, pa_io_event *, int, pa_io_event_flags_t, void *engine)
    {
        static_cast<SoundEngine *>(engine)->carryOut();
    }
    static void contextState(pa_context *, void *engine) { static_cast<SoundEngine *>(engine)->contextStateChanged(); }
    // The flag is cleared first, so a later failure of a new context can schedule a drop of its
    // own.
    static void dropContext(pa_mainloop_api *, void *engine)
    {
        auto *self = static_cast<SoundEngine *>(engine);
        self->m_dropping = false;
        self->dropContext();
    }
};

SoundEngine::SoundEngine(std::shared_ptr<std::atomic<bool>> told)
    : m_told(std::move(told))
    , m_wakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

SoundEngine::~SoundEngine()
{
    // Nodes may sit in any of three lists: posted but not carried out, returned but not yet taken,
    // or already taken as spares.
    freeAll(m_incoming.exchange(nullptr));
    freeAll(m_returned.exchange(nullptr));
    freeAll(m_spare);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void SoundEngine::push(std::atomic<Incoming *> &stack, Incoming *node)
{
    // This is a push onto a Treiber stack. On failure, compare_exchange_weak reloads node->next
    // with the current head, and the loop retries until the node is on top. The release store
    // makes the command's fields visible to whoever takes the stack with an acquire exchange.
    node->next = stack.load(std::memory_order_relaxed);
    while (!stack.compare_exchange_weak(node->next, node, std::memory_order_release, std::memory_order_relaxed)) {
    }
}

void SoundEngine::freeAll(Incoming *node)
{
    while (node)
        delete std::exchange(node, node->next);
}

void SoundEngine::post(const SoundCommand &command)
{
    // Without a lock, and mostly without an allocation: the GUI thread
    // never waits for this one.
    if (!m_spare)
        m_spare = m_returned.exchange(nullptr, std::memory_order_acquire);
    // Returned nodes are taken as one list and used one by one; a new node is allocated only when
    // none are left. m_spare is a plain pointer, so post() must be called from one thread at a
    // time.
    Incoming *node = m_spare ? std::exchange(m_spare, m_spare->next) : new Incoming;
    node->command.kind = command.kind;
    node->command.path.assign(command.path); // within the capacity it had, mostly
    node->command.ticket = command.ticket;
    node->command.startMs = command.startMs;
    node->command.gain = command.gain;
    node->command.postedAt = command.postedAt;
    push(m_incoming, node);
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
        // An odd sequence means a write is under way, and a changed one means the fields may mix
        // two reports. In either case the loop reads again from whichever slot is current then.
        // For example, 4 before and 4 after is consistent, while 5 before is mid-write.
        if (before % 2 == 0 && slot.sequence.load(std::memory_order_relaxed) == before)
            return report;
    }
}

void SoundEngine::publish(const MusicReport &report)
{
    // The write goes to the slot readers are not pointed at, so a reader of the current slot is
    // normally undisturbed.
    const int next = 1 - m_currentSlot.load(std::memory_order_relaxed);
    ReportSlot &slot = m_slots[next];
    const std::uint32_t sequence = slot.sequence.load(std::memory_order_relaxed);
    // The sequence turns odd before the fields change and even after, for example 6, then 7, then
    // the fields, then 8. The release fence keeps the odd mark ahead of the field stores.
    slot.sequence.store(sequence + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    slot.ticket.store(report.ticket, std::memory_order_relaxed);
    slot.lengthMs.store(report.lengthMs, std::memory_order_relaxed);
    slot.positionMs.store(report.positionMs, std::memory_order_relaxed);
    slot.at.store(report.at.time_since_epoch().count(), std::memory_order_relaxed);
    slot.running.store(report.running, std::memory_order_relaxed);
    slot.ended.store(report.ended, std::memory_order_relaxed);
    slot.sequence.store(sequence + 2, std::memory_order_release);
    // The slot becomes current only once it is complete.
    m_currentSlot.store(next, std::memory_order_release);
}

void SoundEngine::run()
{
    m_loop = pa_mainloop_new();
    // Without a loop or an eventfd no outputs exist, and anything posted stays on the stack until
    // the destructor frees it.
    if (!m_loop || m_wakeFd < 0)
        return;
    m_api = pa_mainloop_get_api(m_loop);
    // Music reports land in this engine's slots, and both outputs count into the shared m_figures.
    m_music = std::make_unique<MusicOutput>(m_api, m_figures, [this](const MusicReport &report) { publish(report); });
    m_effects = std::make_unique<EffectsOutput>(m_api, m_figures);
    // Input on the eventfd means at least one post() since the last wake, and it leads to
    // carryOut.
    pa_io_event *wake = m_api->io_new(m_api, m_wakeFd, PA_IO_EVENT_INPUT, &Callbacks::wake, this);
    connectContext();
    int result = 0;
    // This blocks until a Quit command calls pa_mainloop_quit, and the teardown below follows.
    pa_mainloop_run(m_loop, &result);

    // Streams before their context, everything before the loop.
    m_music.reset();
    m_effects.reset();
    dropContext();
    m_api->io_free(wake);
    pa_mainloop_free(m_loop);
    m_loop = nullptr;
}

void SoundEngine::carryOut()
{
    // Reading resets the eventfd counter to zero, so any number of posts since the last wake costs
    // one read.
    std::uint64_t count = 0;
    [[maybe_unused]] const auto read = ::read(m_wakeFd, &count, sizeof count);
    std::vector<Incoming *> batch;
    // The exchange takes the whole stack at once, newest first.
    for (Incoming *node = m_incoming.exchange(nullptr, std::memory_order_acquire); node; node = node->next)
        batch.push_back(node);
    // Reversing restores posting order: A, B, C arrive as C, B, A and run as A, B, C.
    std::reverse(batch.begin(), batch.end());
    // What a later command of the same batch undoes at once is skipped: an
    // effect cut off by the next, a track closed by the next opening.
    using Kind = SoundCommand::Kind;
    const auto last = [&](Kind kind) {
        const auto found = std::find_if(batch.rbegin(), batch.rend(), [kind](const Incoming *n) { return n->command.kind == kind; });
        // This turns the reverse iterator into an index. In a batch of 5 whose last match is at
        // index 3, found is rbegin()+1, rend()-found is 4, and 4-1 is 3. With no match the result
        // is -1, so nothing is skipped.
        return found == batch.rend() ? std::ptrdiff_t{-1} : batch.rend() - found - 1;
    };
    const std::ptrdiff_t lastEffect = last(Kind::PlayEffect);
    const std::ptrdiff_t lastOpening = last(Kind::OpenTrack);
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(batch.size()); ++i) {
        Incoming *node = batch[static_cast<std::size_t>(i)];
        const SoundCommand &command = node->command;
        const bool music = command.kind == Kind::OpenTrack || command.kind == Kind::PlayMusic
                           || command.kind == Kind::StopMusic || command.kind == Kind::CloseTrack;
        const bool cutOff = command.kind == Kind::PlayEffect && i < lastEffect;
        // Once Quit has run, every later command, even in the same batch, is only recycled.
        if (!m_quitting && cutOff) {
            m_effects->sample(command.path); // read all the same, once
            m_figures.update([](SoundFigures &figures) { ++figures.effectsCutOff; });
        } else if (!m_quitting && !(music && i < lastOpening)) {
            execute(command);
        }
        // Every node, whether run or skipped, goes back for post() to reuse, and m_done counts it.
        push(m_returned, node);
        m_done.fetch_add(1);
    }
}

void SoundEngine::execute(const SoundCommand &command)
{
    using Kind = SoundCommand::Kind;
    switch (command.kind) {
    case Kind::OpenTrack:
        // Only OpenTrack and PlayEffect retry a missing server, at most once per ReconnectEvery.
        connectIfDue();
        // The track goes to the server if the context is ready, and otherwise runs on the silent
        // clock until deviceReady().
        m_music->open(command.path, command.ticket, command.startMs, readyContext());
        break;
    case Kind::PlayMusic:
        m_music->play();
        break;
    case Kind::StopMusic:
        m_music->stop();
        break;
    case Kind::CloseTrack:
        m_music->close();
        break;
    case Kind::MusicGain:
        m_music->setGain(command.gain);
        m_figures.update([&](SoundFigures &figures) { figures.musicGain = command.gain; });
        break;
    case Kind::EffectsGain:
        m_effects->setGain(command.gain);
        m_figures.update([&](SoundFigures &figures) { figures.effectsGain = command.gain; });
        break;
    case Kind::PlayEffect:
        connectIfDue();
        // The last argument says whether a context exists at all, ready or still connecting.
        m_effects->play(command.path, command.postedAt, readyContext(), m_context != nullptr);
        break;
    case Kind::Quit:
        m_quitting = true;
        pa_mainloop_quit(m_loop, 0);
        break;
    }
}

void SoundEngine::connectIfDue()
{
    // For example, with the last attempt at 0 s, a command at 4 s does not reconnect and one at 12
    // s does.
    if (!m_context && Clock::now() - m_lastAttempt >= ReconnectEvery)
        connectContext();
}

void SoundEngine::connectContext()
{
    // The time is stamped before creation, so even a failed pa_context_new waits the full interval
    // before the next try.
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
        // Once the context is ready, both outputs move onto the device: effects first, then music.
        m_ready = true;
        m_figures.update([](SoundFigures &figures) { figures.deviceReady = true; });
        m_effects->deviceReady(m_context);
        m_music->deviceReady(m_context);
        return;
    }
    // Connecting states are ignored, and so is any further failure while a drop is already
    // scheduled.
    if (PA_CONTEXT_IS_GOOD(state) || m_dropping)
        return;
    // The flag is shared through a pointer, so the warning appears once for every engine given the
    // same flag.
    if (!m_told->exchange(true))
        qWarning("No sound device (%s): the game plays on without sound.", pa_strerror(pa_context_errno(m_context)));
    // Not from inside the context's own call: from the main loop, next.
    m_dropping = true;
    pa_mainloop_api_once(m_api, &Callbacks::dropContext, this);
}

void SoundEngine::dropContext()
{
    // The outputs let go of their streams before the context is released. The null checks matter
    // because run() calls this after both outputs are reset.
    if (m_music)
        m_music->deviceLost();
    if (m_effects)
        m_effects->deviceLost();
    if (m_context) {
        // The callback is cleared first, so the disconnect's own state change does not re-enter
        // contextStateChanged.
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    m_ready = false;
    m_figures.update([](SoundFigures &figures) { figures.deviceReady = false; });
}

} // namespace sound
