/*
 * Reads WAV sound on demand. Opening walks the chunks until it has a supported format and then the
 * sample data, and records where the samples start and how many whole frames there are. Later
 * reads seek from that point, so they may come in any order, but they share one file position.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <vector>

namespace zorvel {

namespace {

static_assert(std::endian::native == std::endian::little, "headers and samples are read as they lie in the file");

constexpr int PCM = 1;
constexpr std::uint32_t MAX_RATE = 192'000;

struct Tag {
    char letters[4];

    bool operator==(std::string_view name) const { return name == std::string_view(letters, sizeof letters); }
};

struct Chunk {
    Tag tag;
    std::uint32_t size;
};

// The fields lie in file order without padding, sixteen bytes in all, so `take` can read them at
// once.
struct Format {
    std::uint16_t encoding, channels;
    std::uint32_t rate, bytesPerSecond;
    std::uint16_t bytesPerFrame, bitsPerSample;

    bool isSupported() const {
        return encoding == PCM && bitsPerSample == 16 && (channels == 1 || channels == 2) && rate > 0 &&
               rate <= MAX_RATE;
    }
};

template <class T>
T take(std::istream& in) {
    T value{};
    in.read(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

} // namespace

std::optional<WavFile> WavFile::open(std::ifstream file) {
    WavFile wav(std::move(file));
    if (!wav.readHeader()) return std::nullopt;
    return wav;
}

bool WavFile::readHeader() {
    if (take<Chunk>(_file).tag != "RIFF" || take<Tag>(_file) != "WAVE") return false;
    Format format{};
    // A failed read ends the walk, so a file without usable data gives false.
    for (auto chunk = take<Chunk>(_file); _file; chunk = take<Chunk>(_file)) {
        const std::streamoff start = _file.tellg();
        if (chunk.tag == "fmt ") format = take<Format>(_file);
        // Data that comes before its format, or after an unsupported one, is skipped like an
        // unknown chunk.
        if (chunk.tag == "data" && format.isSupported()) {
            const std::streamoff present = std::streamoff(_file.seekg(0, std::ios::end).tellg()) - start;
            _dataStart = start;
            _channels = format.channels;
            _rate = int(format.rate);
            // A file cut short counts only what is there: a stereo chunk claiming 1,000 bytes with
            // 402 present has 100 frames.
            _frameCount = std::min<std::size_t>(chunk.size, present) / frameBytes();
            return _frameCount > 0;
        }
        // Chunks are padded to an even length, so one of 5 bytes is followed by the next after 6.
        // Seeking from `start` also passes over format fields beyond those read.
        _file.seekg(start + chunk.size + chunk.size % 2);
    }
    return false;
}

std::size_t WavFile::read(std::size_t first, std::span<StereoFrame> out) {
    // The inner minimum keeps the unsigned subtraction from wrapping when `first` is past the end;
    // nothing is wanted then.
    const std::size_t wanted = std::min(out.size(), _frameCount - std::min(first, _frameCount));
    std::vector<std::int16_t> samples(wanted * _channels);
    // An earlier read that met the end leaves the stream failed, and seeking would then fail too.
    _file.clear();
    _file.seekg(_dataStart + std::streamoff(first * frameBytes()));
    _file.read(reinterpret_cast<char*>(samples.data()), std::streamsize(wanted * frameBytes()));

    const std::size_t count = _file.gcount() / frameBytes();
    // Stereo frame 2 takes samples 4 and 5. In mono both indexes come to `i`.
    for (std::size_t i = 0; i < count; ++i) out[i] = {samples[i * _channels], samples[(i + 1) * _channels - 1]};
    return count;
}

} // namespace zorvel
