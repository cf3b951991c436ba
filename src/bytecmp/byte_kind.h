// bytecmp's values: the files' bytes, one at a time, any byte (NUL included)
// a value; the files match when they are the same bytes, as long. Where the
// buffers hold the same bytes, the run passes them sixteen at a time
// (identical_stretch.h), so that a byte is read as a value only where the
// files differ, at a buffer's end, or in the few bytes past the last whole
// block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/stream_reader.h"
#include "common/value_kind.h"

struct byte_kind {
    using value_type = unsigned char;

    // Any byte is a value, and matches itself.
    static constexpr bool every_read_alike_matches = true;
    static constexpr bool reads_white_space_as_bytes = true;

    // Every byte of the same bytes reads alike.
    static std::ptrdiff_t alike_stretch_end(const char*, std::ptrdiff_t same) { return same; }
    static std::uint64_t values_in_alike(const char*, std::ptrdiff_t length)
    {
        return static_cast<std::uint64_t>(length);
    }

    static int read_value(stream_reader& in, value_type& byte)
    {
        const int next = in.peek();
        if (next == stream_reader::end_of_input)
            return input_ended;
        in.advance();
        byte = static_cast<unsigned char>(next);
        return value_stored;
    }

    static bool values_match(value_type out, value_type sol) { return out == sol; }
};
