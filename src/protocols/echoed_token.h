// The token that a protocol's message echoes from one side of the deciding
// pair, found from where that side's last read began and ended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/stream_reader.h"

// At most this many bytes of a token are echoed; a longer one is cut, and
// "..." marks where.
constexpr std::size_t echo_limit = 64;

// What a read gave, as its echo takes it.
enum class echoed_read {
    value,        // a value: the bytes that it read after white space
    white_space,  // a value of white space alone: all its bytes
    in_place,     // a value of a kind that reads white space as any other byte (textcmp's lines, bytecmp's bytes): all its bytes
    text,         // text that is not a value: the word there, up to white space
};

// The token of a read on `in` that began at offset `start` and ended at
// `end`, escaped (escaped_bytes.h) and cut to echo_limit bytes of the
// original. A regular file is read again from `start`, so a token is echoed
// whole wherever it lies; from anything else (a pipe) the reader's buffer is
// all there is, and a token that began before it is shown by its part there,
// after "...".
std::string echoed_token(std::FILE* file, const stream_reader& in, std::uint64_t start, std::uint64_t end,
                         echoed_read read);
