// How a fuzz input becomes reader input. The first byte lays the text out: with
// its high bit set, the reader gets the text behind white space that ends 0 to
// 127 bytes before its first buffer fill does, so that tokens near the start
// of the text straddle two fills. The rest is the text itself. The references
// read the text alone: white space before a value changes no read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "common/stream_reader.h"

// The reader's buffer size: the second fill begins at this offset.
constexpr std::size_t reader_buffer_size = 64 * 1024;

inline std::size_t padding_length(std::uint8_t layout)
{
    return (layout & 0x80) == 0 ? 0 : reader_buffer_size - (layout & 0x7F);
}

inline std::string padded(std::string_view text, std::size_t padding)
{
    return std::string(padding, ' ') + std::string(text);
}

// The comparison run fuzzer's input: a layout byte for both texts, then a
// separator byte, then the out text, the separator again and the sol text.
// Without a second separator, the sol text is the out text. Inputs shorter
// than two bytes hold no texts.
struct paired_texts {
    std::string_view out;
    std::string_view sol;
    std::size_t padding;
};

inline std::optional<paired_texts> paired_texts_of(std::string_view input)
{
    if (input.size() < 2)
        return std::nullopt;
    const std::string_view texts = input.substr(2);
    const std::size_t cut = texts.find(input[1]);
    const std::string_view out = texts.substr(0, cut);
    const std::string_view sol = cut == std::string_view::npos ? out : texts.substr(cut + 1);
    return paired_texts{out, sol, padding_length(static_cast<std::uint8_t>(input[0]))};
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
    std::fprintf(stderr, "%s, reading from offset %zu of the %zu-byte text\n", what, offset, text.size());
    std::abort();
}
