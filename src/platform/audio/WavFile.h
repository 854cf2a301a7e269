#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <span>

namespace zorvel {

struct StereoFrame {
    std::int16_t left, right;
};

/// A 16-bit PCM WAV file, mono or stereo, whose sound is read a piece at a time.
class WavFile {
public:
    /// Reads only the header. None when the file is of another kind or holds no sound.
    static std::optional<WavFile> open(std::ifstream file);

    /// Frames a second.
    int rate() const { return _rate; }
    std::size_t frameCount() const { return _frameCount; }
    double seconds() const { return double(_frameCount) / _rate; }

    /// Fills `out` from frame `first` on, mono in both ears, and returns how many frames there were.
    std::size_t read(std::size_t first, std::span<StereoFrame> out);

private:
    explicit WavFile(std::ifstream file) : _file(std::move(file)) {}

    bool readHeader();
    std::size_t frameBytes() const { return _channels * sizeof(std::int16_t); }

    std::ifstream _file;
    std::streamoff _dataStart = 0;
    std::size_t _frameCount = 0;
    int _channels = 0;
    int _rate = 0;
};

} // namespace zorvel
