/*
 * Loads sound sources into memory and renders their clips to files in parallel. The workers share
 * the sorted clips, which no longer change by then, and a counter from which each takes its next
 * index.
 */
#include "bake/audio/Bake.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

namespace zorvel::bake::audio {
namespace fs = std::filesystem;
namespace {

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors that buffering would hide until the file closes.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

} // namespace

Sources loadSources(const fs::path& folder) {
    Sources sources;
    for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
        if (path.extension() != ".sound") continue;
        std::ifstream file(path);
        if (!file) throw std::runtime_error("cannot read " + path.string());
        std::ostringstream text;
        text << file.rdbuf();
        sources[path] = text.str();
    }
    return sources;
}

void bakeSounds(const fs::path& folder, const fs::path& out) {
    std::vector<Clip> clips = readClips(loadSources(folder));
    // The longest go first, so that no worker is left with one at the end.
    std::ranges::stable_sort(clips, std::greater(), &Clip::seconds);

    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic increment gives each index to one worker.
        for (size_t i = next++; i < clips.size(); i = next++)
            writeFile(out / (clips[i].name + ".wav"), encodeWav(clips[i].render()));
    };
    // hardware_concurrency may return 0, hence the minimum of one.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // get rethrows what a worker threw, so a failed clip fails the bake.
    for (auto& worker : workers) worker.get();
}

} // namespace zorvel::bake::audio
