#include "stream_reader.h"

#include <cstring>

stream_reader::stream_reader(std::FILE* stream, buffer& storage)
    : stream_(stream), buffer_(storage.bytes + front_padding), next_(buffer_), end_(buffer_)
{
    // Before the first fill the reader is empty, and the padding follows it.
    std::memset(storage.bytes, 0, front_padding + padding);
}

bool stream_reader::refill()
{
    if (drained_)
        return false;
    bytes_before_buffer_ += static_cast<std::uint64_t>(end_ - buffer_);
    const std::size_t got = std::fread(buffer_, 1, capacity, stream_);
    // fread comes back short only at the end of the stream or on a read error,
    // and either one ends the input here: no read is tried after it.
    drained_ = got < capacity;
    std::memset(buffer_ + got, 0, padding);
    next_ = buffer_;
    end_ = buffer_ + got;
    return got != 0;
}
