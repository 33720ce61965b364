// The sound backend under stress, as the game drives it: track changes and
// effects through the real sound system on the GUI thread, with a second
// thread keeping a core busy, first on a PulseAudio null sink of the
// benchmark's own (so everything really plays) and then with no sound
// device at all. Prints the calls that hung (held the GUI thread over
// 100 ms), the longest time the sound held the GUI thread (in a call, or in
// the sound's own events), the resident memory at the start and the end, and how soon an
// effect sounds: from the call to its first sound at the null sink's
// output, read from the sink's monitor.
//
//   bench_audio [tracks effects]     default 5 000 track changes, 50 000 effects, an effect a millisecond

#include "busythread.h"
#include "privatesoundserver.h"
#include "qtsoundsystem.h"
#include "residentmemory.h"
#include "settings.h"
#if __has_include("soundthread.h")
#include "qteffectsplayer.h"
#include "qtmediaplayer.h"
#include "soundthread.h"
#define TWENTYONE_SOUND_THREAD 1
#endif

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double HangMs = 100;
constexpr double StallGoalMs = 16;
constexpr double GrowthGoalMb = 1;
constexpr double LatencyGoalMs = 30;
constexpr int LatencyProbes = 60;
// An effect every millisecond: faster than any player clicks, yet slow
// enough that each one is carried out, not cut off by the next unheard.
constexpr auto Pace = std::chrono::microseconds(1000);

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// This thread's time on a core and waiting for one, as the kernel counts
// them, and how often it gave up its core to wait for something.
class ThreadClock
{
public:
    struct Reading
    {
        double runningMs = 0;
        double waitingForCoreMs = 0;
        long blocks = 0; // voluntary context switches
    };

    ThreadClock()
        : m_fd(::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC))
    {
    }
    ~ThreadClock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Reading read() const
    {
        Reading reading;
        char text[96] = {};
        if (m_fd >= 0 && ::pread(m_fd, text, sizeof text - 1, 0) > 0) {
            unsigned long long running = 0;
            unsigned long long waiting = 0;
            std::sscanf(text, "%llu %llu", &running, &waiting);
            reading.runningMs = static_cast<double>(running) / 1e6;
            reading.waitingForCoreMs = static_cast<double>(waiting) / 1e6;
        }
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        reading.blocks = usage.ru_nvcsw;
        return reading;
    }

private:
    int m_fd;
};

// The time the GUI thread spends in each sound call and in the events the
// sound posts to it. What counts is what holds the thread: its own work in
// the call and any waiting it does there for something (a lock, the
// server), not the time other threads and programs had its core (the busy
// thread, the rest of the machine, the virtual machine's host); that is
// shown beside it, as the clock on the wall saw the calls.
struct GuiTime
{
    int hangs = 0;
    double longestMs = 0;     // on the wall clock
    double longestHeldMs = 0; // held by the sound
    ThreadClock clock;

    template<typename Call>
    void measure(Call &&call)
    {
        const ThreadClock::Reading before = clock.read();
        const auto start = Clock::now();
        call();
        const double wallMs = msBetween(start, Clock::now());
        const ThreadClock::Reading after = clock.read();
        const double ranMs = after.runningMs - before.runningMs;
        const double waitedForCoreMs = after.waitingForCoreMs - before.waitingForCoreMs;
        const double blockedMs = after.blocks > before.blocks ? std::max(0.0, wallMs - ranMs - waitedForCoreMs) : 0.0;
        const double heldMs = ranMs + blockedMs;
        longestMs = std::max(longestMs, wallMs);
        longestHeldMs = std::max(longestHeldMs, heldMs);
        if (heldMs > HangMs)
            ++hangs;
    }
};

// The game's sound system over the real backend; where it has a sound
// thread, that thread too, for its own figures.
struct RealSound
{
#ifdef TWENTYONE_SOUND_THREAD
    std::shared_ptr<SoundThread> thread = std::make_shared<SoundThread>();
    QtSoundSystem system;
    explicit RealSound(Settings &settings)
        : system(settings, QCoreApplication::applicationDirPath(), new QtMediaPlayer(thread),
                 std::make_unique<QtEffectsPlayer>(thread))
    {
    }
#else
    QtSoundSystem system;
    explicit RealSound(Settings &settings)
        : system(settings, QCoreApplication::applicationDirPath())
    {
    }
#endif
};

struct StressRun
{
    GuiTime gui;
    double startMb = 0;
    double endMb = 0;
    double seconds = 0;
    int restarts = -1;   // of a hung sound thread, where there is one
    long long cutOff = -1; // effects the next one came before
};

StressRun stress(int tracks, int effects)
{
    Settings settings;
    settings.setMusic(true);
    settings.setSounds(true);
    StressRun run;
    RealSound real(settings);
    QtSoundSystem &sound = real.system;
    // Warm: the device reached, a track and each effect once.
    sound.startMusic();
    const Effect kinds[] = {Effect::Click, Effect::Deal, Effect::Shuffle};
    for (const Effect effect : kinds) {
        sound.playEffect(effect);
        QTest::qWait(150);
    }
    sound.playTrack(2);
    QTest::qWait(1000);
    run.startMb = static_cast<double>(residentKb()) / 1024;

    QElapsedTimer clock;
    clock.start();
    {
        const BusyThread load;
        const int effectsPerTrack = std::max(1, effects / std::max(1, tracks));
        int tracksChanged = 0;
        for (int i = 0; i < effects || tracksChanged < tracks; ++i) {
            if (i < effects)
                run.gui.measure([&] { sound.playEffect(kinds[i % 3]); });
            if (tracksChanged < tracks && (i % effectsPerTrack == effectsPerTrack - 1 || i >= effects)) {
                run.gui.measure([&] { sound.playTrack(static_cast<std::int16_t>(tracksChanged % 8 + 1)); });
                ++tracksChanged;
            }
            if (i % 50 == 0) { // the pause, as a player would take one
                run.gui.measure([&] { sound.stopMusic(); });
                run.gui.measure([&] { sound.resumeMusic(); });
            }
            run.gui.measure([] { QCoreApplication::processEvents(); });
            std::this_thread::sleep_for(Pace);
        }
    }
    run.seconds = static_cast<double>(clock.elapsed()) / 1000;
    // Let the backend catch up, then see what it holds.
    const QDeadlineTimer settle(3000);
    while (!settle.hasExpired()) {
        run.gui.measure([] { QCoreApplication::processEvents(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.endMb = static_cast<double>(residentKb()) / 1024;
    run.gui.measure([&] { sound.shutdown(); });
#ifdef TWENTYONE_SOUND_THREAD
    run.restarts = real.thread->restarts();
    run.cutOff = static_cast<long long>(real.thread->figures().effectsCutOff);
#endif
    return run;
}

// Reads the null sink's monitor and notes when sound begins after silence.
class Monitor
{
public:
    explicit Monitor(const PrivateSoundServer &server)
    {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, Rate, 1};
        const auto fragment = static_cast<std::uint32_t>(pa_usec_to_bytes(2000, &spec));
        const pa_buffer_attr buffer{static_cast<std::uint32_t>(-1), 0, 0, 0, fragment};
        int error = 0;
        const QByteArray address = server.address().toLocal8Bit();
        const QByteArray source = (PrivateSoundServer::sinkName() + QStringLiteral(".monitor")).toLocal8Bit();
        m_record = pa_simple_new(address.constData(), "bench_audio", PA_STREAM_RECORD, source.constData(), "monitor",
                                 &spec, nullptr, &buffer, &error);
        if (!m_record) {
            std::fprintf(stderr, "no monitor: %s\n", pa_strerror(error));
            return;
        }
        m_thread = std::thread([this] { read(); });
    }
    ~Monitor()
    {
        m_reading = false;
        if (m_thread.joinable())
            m_thread.join();
        if (m_record)
            pa_simple_free(m_record);
    }

    bool isReading() const { return m_record != nullptr; }
    // The first onset after `since`, if one came.
    std::optional<Clock::time_point> onsetAfter(Clock::time_point since)
    {
        const std::lock_guard lock(m_mutex);
        for (const Clock::time_point onset : m_onsets)
            if (onset >= since)
                return onset;
        return std::nullopt;
    }

private:
    static constexpr std::uint32_t Rate = 48000;

    void read()
    {
        std::vector<std::int16_t> chunk(Rate / 500); // 2 ms
        bool sounding = false;
        int quiet = 0;
        while (m_reading) {
            int error = 0;
            if (pa_simple_read(m_record, chunk.data(), chunk.size() * sizeof(std::int16_t), &error) < 0)
                return;
            const Clock::time_point arrived = Clock::now();
            for (std::size_t i = 0; i < chunk.size(); ++i) {
                if (chunk[i] != 0) {
                    if (!sounding) {
                        // The sample played this long before the chunk came in.
                        const auto before = std::chrono::microseconds((chunk.size() - i) * 1'000'000 / Rate);
                        const std::lock_guard lock(m_mutex);
                        m_onsets.push_back(arrived - before);
                    }
                    sounding = true;
                    quiet = 0;
                } else if (++quiet > static_cast<int>(Rate / 20)) { // 50 ms of silence ends a sound
                    sounding = false;
                }
            }
        }
    }

    pa_simple *m_record = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_reading{true};
    std::mutex m_mutex;
    std::vector<Clock::time_point> m_onsets;
};

struct Latency
{
    double medianMs = -1;
    double worstMs = -1;
    int heard = 0;
    // The backend's own count, where it keeps one: from the call to the
    // first sound handed to the server, and what the server adds after it.
    double handedMeanMs = -1;
    double handedWorstMs = -1;
    double deviceMs = -1;
};

Latency effectLatency(const PrivateSoundServer &server)
{
    Monitor monitor(server);
    if (!monitor.isReading())
        return {};
    Settings settings;
    settings.setSounds(true);
    RealSound real(settings);
    QtSoundSystem &sound = real.system;
    // Each effect read once before, as in the game after its first deal.
    for (const Effect effect : {Effect::Click, Effect::Deal, Effect::Shuffle}) {
        sound.playEffect(effect);
        QTest::qWait(1500);
    }
    std::vector<double> delays;
    for (int i = 0; i < LatencyProbes; ++i) {
        const Clock::time_point called = Clock::now();
        sound.playEffect(i % 2 ? Effect::Click : Effect::Deal);
        QTest::qWait(600);
        if (const auto onset = monitor.onsetAfter(called))
            delays.push_back(msBetween(called, *onset));
    }
    sound.shutdown();
    Latency latency;
    if (!delays.empty()) {
        std::sort(delays.begin(), delays.end());
        latency.medianMs = delays[delays.size() / 2];
        latency.worstMs = delays.back();
        latency.heard = static_cast<int>(delays.size());
    }
#ifdef TWENTYONE_SOUND_THREAD
    const sound::SoundFigures figures = real.thread->figures();
    if (figures.effectsStarted > 0) {
        latency.handedMeanMs = static_cast<double>(figures.effectLatencySumUs) / 1000 / static_cast<double>(figures.effectsStarted);
        latency.handedWorstMs = static_cast<double>(figures.effectLatencyMaxUs) / 1000;
        latency.deviceMs = static_cast<double>(figures.deviceLatencyUs) / 1000;
    }
#endif
    return latency;
}

void print(const char *title, const StressRun &run, int tracks, int effects)
{
    std::printf("%s: %d track changes, %d effects, a busy second thread (%.1f s)\n", title, tracks, effects,
                run.seconds);
    std::printf("  hangs (GUI thread held > %.0f ms)  %7d        goal 0\n", HangMs, run.gui.hangs);
    std::printf("  longest GUI-thread stall        %8.2f ms     goal <= %.0f ms\n", run.gui.longestHeldMs, StallGoalMs);
    std::printf("    on the wall clock             %8.2f ms     (with the time others had the core)\n",
                run.gui.longestMs);
    std::printf("  resident memory at the start    %8.1f MB\n", run.startMb);
    std::printf("  resident memory at the end      %8.1f MB\n", run.endMb);
    std::printf("  growth                          %8.2f MB     goal <= %.0f MB\n", run.endMb - run.startMb,
                GrowthGoalMb);
    if (run.restarts >= 0) {
        std::printf("  hung sound threads replaced     %8d\n", run.restarts);
        std::printf("  effects cut off before sounding %8lld     (the next one came first)\n", run.cutOff);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as it comes: a hung backend leaves what it had
    const int tracks = argc > 2 ? QByteArray(argv[1]).toInt() : 5000;
    const int effects = argc > 2 ? QByteArray(argv[2]).toInt() : 50000;

    const PrivateSoundServer server;
    if (!server.isRunning()) {
        std::fprintf(stderr, "no sound server of our own: %s\n", qPrintable(server.problem()));
        return 1;
    }
    server.use();
    const Latency latency = effectLatency(server);
    std::printf("effect latency on the null sink, from the call to its first sound at the sink's output\n");
    std::printf("  heard                           %8d of %d\n", latency.heard, LatencyProbes);
    std::printf("  median                          %8.1f ms\n", latency.medianMs);
    std::printf("  worst                           %8.1f ms     goal <= %.0f ms\n", latency.worstMs, LatencyGoalMs);
    if (latency.handedMeanMs >= 0) {
        std::printf("  the backend's count: from the call to its first sound handed to the server\n");
        std::printf("    mean                          %8.2f ms\n", latency.handedMeanMs);
        std::printf("    worst                         %8.2f ms\n", latency.handedWorstMs);
        std::printf("    the server's latency after it %8.1f ms\n", latency.deviceMs);
    }
    std::printf("\n");
    print("null sink", stress(tracks, effects), tracks, effects);

    PrivateSoundServer::useNone();
    print("no sound device", stress(tracks, effects), tracks, effects);
    return 0;
}
