#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct mpg123_handle_struct;

// The shape of 16-bit interleaved samples: what the sound server is told.
struct PcmFormat
{
    int rate = 0;
    int channels = 0;

    bool valid() const { return rate > 0 && channels > 0; }
    bool operator==(const PcmFormat &) const = default;
    std::int64_t framesToMs(std::int64_t frames) const { return valid() ? frames * 1000 / rate : 0; }
    std::int64_t msToFrames(std::int64_t ms) const { return ms * rate / 1000; }
};

// An MP3 track decoded as it plays (libmpg123), to 16-bit samples at the
// file's own rate and channel count.
class Mp3Track
{
public:
    Mp3Track();
    ~Mp3Track();
    Mp3Track(const Mp3Track &) = delete;
    Mp3Track &operator=(const Mp3Track &) = delete;

    // False for a missing, unreadable or damaged file, which then plays nothing.
    bool open(const std::string &path);
    void close();
    bool isOpen() const { return m_open; }

    PcmFormat format() const { return m_format; }
    std::int64_t lengthFrames() const { return m_length; }

    // Fills up to `bytes` (whole frames); 0 at the end of the track or on a
    // damaged frame that cannot be skipped.
    std::size_t read(void *buffer, std::size_t bytes);
    bool seek(std::int64_t frame);

private:
    mpg123_handle_struct *m_handle = nullptr;
    PcmFormat m_format;
    std::int64_t m_length = 0;
    bool m_open = false;
};

// A short effect read whole into memory (libsndfile); empty when the file
// is no sound it can read.
struct EffectSample
{
    PcmFormat format;
    std::vector<std::int16_t> samples;

    static EffectSample load(const std::string &path);
    bool empty() const { return samples.empty(); }
    std::int64_t frames() const { return format.valid() ? static_cast<std::int64_t>(samples.size()) / format.channels : 0; }
};

// Scales 16-bit samples by a gain of 0..1 in place.
void applyGain(std::int16_t *samples, std::size_t count, float gain);
