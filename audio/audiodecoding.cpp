#include "audiodecoding.h"

#include <mpg123.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace {
// Only a plain file: a pipe or a device could keep the sound thread waiting.
bool isPlainFile(const std::string &path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}
} // namespace

Mp3Track::Mp3Track()
    : m_handle(mpg123_new(nullptr, nullptr))
{
    if (!m_handle)
        return;
    mpg123_param(m_handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Only 16-bit output, at whatever rate and channel count the file has.
    mpg123_format_none(m_handle);
    const long *rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    for (std::size_t i = 0; i < count; ++i)
        mpg123_format(m_handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
}

Mp3Track::~Mp3Track()
{
    close();
    if (m_handle)
        mpg123_delete(m_handle);
}

bool Mp3Track::open(const std::string &path)
{
    close();
    if (!m_handle || !isPlainFile(path) || mpg123_open(m_handle, path.c_str()) != MPG123_OK)
        return false;
    m_open = true;
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    // The length counts every frame: a file whose frames do not decode has none.
    if (mpg123_getformat(m_handle, &rate, &channels, &encoding) != MPG123_OK || mpg123_scan(m_handle) != MPG123_OK) {
        close();
        return false;
    }
    m_format = {static_cast<int>(rate), channels};
    const off_t length = mpg123_length(m_handle);
    if (!m_format.valid() || length <= 0) {
        close();
        return false;
    }
    m_length = length;
    return true;
}

void Mp3Track::close()
{
    if (m_open)
        mpg123_close(m_handle);
    m_open = false;
    m_format = {};
    m_length = 0;
}

std::size_t Mp3Track::read(void *buffer, std::size_t bytes)
{
    if (!m_open)
        return 0;
    const std::size_t frameBytes = static_cast<std::size_t>(m_format.channels) * 2;
    bytes -= bytes % frameBytes;
    auto *out = static_cast<unsigned char *>(buffer);
    std::size_t filled = 0;
    // A damaged frame is skipped by the decoder; give up only on repeated errors.
    int errors = 0;
    while (filled < bytes && errors < 8) {
        std::size_t done = 0;
        const int status = mpg123_read(m_handle, out + filled, bytes - filled, &done);
        filled += done;
        if (status == MPG123_DONE)
            break;
        if (status == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(m_handle, &rate, &channels, &encoding);
            // The stream was opened for the first format: a change ends the track.
            if (PcmFormat{static_cast<int>(rate), channels} != m_format)
                break;
        } else if (status != MPG123_OK) {
            ++errors;
        }
    }
    return filled - filled % frameBytes;
}

bool Mp3Track::seek(std::int64_t frame)
{
    return m_open && mpg123_seek(m_handle, static_cast<off_t>(frame), SEEK_SET) >= 0;
}

EffectSample EffectSample::load(const std::string &path)
{
    SF_INFO info{};
    SNDFILE *file = isPlainFile(path) ? sf_open(path.c_str(), SFM_READ, &info) : nullptr;
    if (!file)
        return {};
    EffectSample effect;
    // Effects are short: anything past a minute is no effect of ours.
    constexpr sf_count_t MaxFrames = 60 * 192000;
    if (info.samplerate > 0 && info.channels > 0 && info.channels <= 8 && info.frames > 0 && info.frames <= MaxFrames) {
        effect.format = {info.samplerate, info.channels};
        effect.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
        const sf_count_t read = sf_readf_short(file, effect.samples.data(), info.frames);
        effect.samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(read, 0) * info.channels));
    }
    sf_close(file);
    if (effect.samples.empty())
        return {};
    return effect;
}

void applyGain(std::int16_t *samples, std::size_t count, float gain)
{
    if (gain >= 1.0f)
        return;
    if (gain <= 0.0f) {
        std::fill(samples, samples + count, std::int16_t{0});
        return;
    }
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(static_cast<float>(samples[i]) * gain));
}
