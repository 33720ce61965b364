#pragma once

#include "audiodecoding.h"
#include "soundtypes.h"

#include <cstdint>
#include <functional>
#include <string>

struct pa_context;
struct pa_mainloop_api;
struct pa_operation;
struct pa_stream;
struct pa_time_event;

namespace sound {

// The music on the sound thread: one track at a time, decoded as the server
// asks for it, on one stream kept from track to track. Without a server the
// track runs silently against the clock, and it moves between the two as
// the server comes and goes. Every change is handed to `publish`.
class MusicOutput
{
public:
    MusicOutput(pa_mainloop_api *api, FigureBoard &figures, std::function<void(const MusicReport &)> publish);
    ~MusicOutput();
    MusicOutput(const MusicOutput &) = delete;
    MusicOutput &operator=(const MusicOutput &) = delete;

    // `context` is the server's when it is ready, else null.
    void open(const std::string &path, std::uint32_t ticket, std::int32_t startMs, pa_context *context);
    void close();
    void play();
    void stop();
    void setGain(float gain) { m_gain = gain; }

    void deviceReady(pa_context *context);
    void deviceLost();

private:
    struct Callbacks;
    friend struct Callbacks;

    bool onDevice() const { return m_stream && m_streamReady; }
    std::int32_t lengthMs() const;
    std::int32_t positionMs(bool *moving = nullptr) const;
    void makeStream(pa_context *context);
    void fill();
    void drained(bool success);
    void cancelDrain();
    void armSilentEnd();
    void stopSilentClock();
    void endSilently();
    void report();

    pa_mainloop_api *m_api;
    FigureBoard &m_figures;
    std::function<void(const MusicReport &)> m_publish;
    Mp3Track m_track;
    std::uint32_t m_ticket = 0;
    float m_gain = 1.0f;
    bool m_open = false;    // a playable track is open
    bool m_playing = false; // asked to play
    bool m_decoded = false; // all of it handed to the server
    bool m_ended = false;
    std::int64_t m_startFrame = 0; // where in the track it was opened
    pa_stream *m_stream = nullptr;
    PcmFormat m_streamFormat;
    bool m_streamReady = false;
    // The bytes written to the stream so far, and where the open track
    // begins among them: its clock is the stream's from there.
    std::int64_t m_streamBytes = 0;
    std::int64_t m_trackBase = 0;
    bool m_trackStarted = false;
    pa_operation *m_drain = nullptr;
    // The silent clock.
    std::int64_t m_silentMs = 0;
    Clock::time_point m_silentSince{};
    pa_time_event *m_silentEnd = nullptr;
};

} // namespace sound
