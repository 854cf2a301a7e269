/*
 * Packs and unpacks gzip data in memory with zlib. Both directions set up a stream over the
 * caller's bytes and call pump() until zlib reports something other than Z_OK, collecting the
 * output chunk by chunk. A guard releases zlib's state on every way out.
 */
#include "protocol/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>
#include <memory>
#include <new>

namespace zorvel {
namespace {

/// Adding 16 to the window size is how zlib is asked for the gzip wrapper.
constexpr int GZIP_WINDOW = MAX_WBITS + 16;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// The stream points into `input`, which must outlive it. The fields left zero make zlib use its
// default allocator.
z_stream streamReading(std::string_view input) {
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

/// Runs `step` once and appends what it gives.
int pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string& output) {
    char chunk[16 * 1024];
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    const int status = step(&stream, flush);
    output.append(chunk, sizeof chunk - stream.avail_out);
    // `chunk` ends with this call, so the stream must not keep pointing at it.
    stream.next_out = nullptr;
    return status;
}

} // namespace

std::string gzip(std::string_view bytes) {
    z_stream stream = streamReading(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::bad_alloc();
    // Made only after a successful init, since there is no state to release before that.
    const StreamGuard guard(&stream, deflateEnd);

    std::string packed;
    // With Z_FINISH, deflate returns Z_OK as long as it needs more room and Z_STREAM_END once all
    // is written.
    int status = Z_OK;
    while (status == Z_OK) status = pump(stream, deflate, Z_FINISH, packed);
    return packed;
}

std::optional<std::string> gunzip(std::string_view packed, std::size_t maxSize) {
    z_stream stream = streamReading(packed);
    if (inflateInit2(&stream, GZIP_WINDOW) != Z_OK) throw std::bad_alloc();
    const StreamGuard guard(&stream, inflateEnd);

    std::string bytes;
    // The size is checked before each step, so a stream that expands enormously overshoots the
    // limit by one chunk at most. At exactly maxSize it goes on, because the end of the stream may
    // still have to be read. Input cut short ends the loop with Z_BUF_ERROR.
    int status = Z_OK;
    while (status == Z_OK && bytes.size() <= maxSize) status = pump(stream, inflate, Z_NO_FLUSH, bytes);
    // Input left over means something follows the stream, even if it is a second gzip member.
    if (status != Z_STREAM_END || stream.avail_in != 0 || bytes.size() > maxSize) return {};
    return bytes;
}

} // namespace zorvel
