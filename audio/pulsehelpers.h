#pragma once

#include "audiodecoding.h"

#include <pulse/mainloop-api.h>
#include <pulse/operation.h>
#include <pulse/stream.h>

namespace sound {

// Lets go of an operation whose end nobody waits for.
void forget(pa_operation *operation);
// Disconnects and releases a stream, its callbacks first; null after.
void dropStream(pa_stream *&stream);
// A time event of the main loop this far from now.
pa_time_event *timerIn(pa_mainloop_api *api, pa_usec_t usec, pa_time_event_cb_t callback, void *data);
// What a state change of `stream` means to the owner of `current`.
enum class StreamChange { NotCurrent, Connecting, Ready, Failed };
StreamChange streamChange(pa_stream *stream, const pa_stream *current);
// 16-bit samples of this shape, as the server names them.
pa_sample_spec specOf(const PcmFormat &format);

} // namespace sound
