/*
 * Small wrappers over the sound server's C interface, used on the sound thread: releasing
 * operations and streams, arming one-off main-loop timers, classifying stream state callbacks, and
 * building the sample spec of decoded 16-bit PCM.
 */
#include "pulsehelpers.h"

#include <pulse/timeval.h>

namespace sound {

void forget(pa_operation *operation)
{
    if (operation)
        pa_operation_unref(operation);
}

void dropStream(pa_stream *&stream)
{
    if (!stream)
        return;
    // Callbacks are cleared before the disconnect, so the resulting state change never calls back
    // into an owner that is letting go of the stream.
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

StreamChange streamChange(pa_stream *stream, const pa_stream *current)
{
    if (stream != current)
        return StreamChange::NotCurrent;
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (!PA_STREAM_IS_GOOD(state))
        return StreamChange::Failed;
    return state == PA_STREAM_READY ? StreamChange::Ready : StreamChange::Connecting;
}

pa_sample_spec specOf(const PcmFormat &format)
{
    return {PA_SAMPLE_S16NE, static_cast<std::uint32_t>(format.rate), static_cast<std::uint8_t>(format.channels)};
}

} // namespace sound
