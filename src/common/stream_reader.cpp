#include "stream_reader.h"

#include <cstring>

bool stream_reader::refill()
{
    if (drained_)
        return false;
    char* const start = fill_start();
    const std::size_t got = std::fread(start, 1, capacity, stream_);
    // fread comes back short only at the end of the stream or on a read error,
    // and either one ends the input here: no read is tried after it.
    drained_ = got < capacity;
    std::memset(start + got, 0, padding);
    next_ = start;
    end_ = start + got;
    return got != 0;
}
