#include "stream_reader.h"

#include <cstring>

stream_reader::stream_reader(std::FILE* stream, buffer& storage, std::uint64_t offset)
    : stream_(stream), buffer_(storage.bytes + front_padding), next_(buffer_), end_(buffer_), bytes_before_buffer_(offset)
{
    // Before the first fill the reader is empty, and the padding follows it.
    std::memset(storage.bytes, 0, front_padding + padding);
}

bool stream_reader::refill_keeping(const char* kept)
{
    const auto kept_bytes = static_cast<std::size_t>(end_ - kept);
    if (drained_ || kept_bytes == capacity)
        return false;
    bytes_before_buffer_ += static_cast<std::uint64_t>(kept - buffer_);
    std::memmove(buffer_, kept, kept_bytes);
    const std::size_t wanted = capacity - kept_bytes;
    const std::size_t got = std::fread(buffer_ + kept_bytes, 1, wanted, stream_);
    // fread comes back short only at the end of the stream or on a read error,
    // and either one ends the input here: no read is tried after it.
    drained_ = got < wanted;
    next_ = buffer_ + (next_ - kept);
    end_ = buffer_ + kept_bytes + got;
    std::memset(buffer_ + kept_bytes + got, 0, padding);
    return got != 0;
}
