#include "stream_reader.h"

#include <cstring>

bool stream_reader::refill()
{
    if (drained_)
        return false;
    const std::size_t got = std::fread(buffer_, 1, capacity, stream_);
    // fread comes back short only at the end of the stream or on a read error,
    // and either one ends the input here: no read is tried after it.
    drained_ = got < capacity;
    std::memset(buffer_ + got, 0, padding);
    next_ = buffer_;
    end_ = buffer_ + got;
    return got != 0;
}
