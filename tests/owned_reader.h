// A stream_reader that brings its own buffer, on the heap, for tests that
// make readers wherever they need one; the programs keep theirs in static
// storage.
#pragma once

#include <cstdio>
#include <memory>

#include "common/stream_reader.h"

namespace owned_reader_detail {

// A base, so that the buffer exists before the reader that it is given to.
struct buffer_holder {
    std::unique_ptr<stream_reader::buffer> storage = std::make_unique<stream_reader::buffer>();
};

}  // namespace owned_reader_detail

class owned_reader : private owned_reader_detail::buffer_holder, public stream_reader {
public:
    explicit owned_reader(std::FILE* stream) : stream_reader(stream, *storage) {}
};
