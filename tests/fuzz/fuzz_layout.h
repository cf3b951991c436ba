// How a fuzz input becomes reader input. The first byte lays the text out: with
// its high bit set, the text is preceded by white space that ends 0 to 127
// bytes before the reader's first buffer fill does, so that tokens near the
// start of the text straddle two fills. The rest is the text itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/stream_reader.h"

// The reader's buffer size: the second fill begins at this offset.
constexpr std::size_t reader_buffer_size = 64 * 1024;

inline std::string laid_out_text(std::uint8_t layout, std::string_view text)
{
    if ((layout & 0x80) == 0)
        return std::string(text);
    return std::string(reader_buffer_size - (layout & 0x7F), ' ') + std::string(text);
}

// How many bytes of `stream` the reader has consumed: what the stream has
// handed out, less what still waits in the reader's buffer.
inline std::size_t consumed_bytes(const stream_reader& reader, std::FILE* stream)
{
    return static_cast<std::size_t>(std::ftell(stream)) - static_cast<std::size_t>(reader.limit() - reader.cursor());
}

// Reports a disagreement and stops the run, so the fuzzer keeps the input.
[[noreturn]] inline void disagreement(const char* what, std::string_view text, std::size_t offset)
{
    std::fprintf(stderr, "%s, reading from offset %zu of %zu bytes\n", what, offset, text.size());
    std::abort();
}
