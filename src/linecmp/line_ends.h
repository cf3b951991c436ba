// White space as linecmp reads it: within a line, every white space byte but
// the line feed; between lines, runs of white space with the line feeds in
// them counted.
#pragma once

#include <algorithm>
#include <cstdint>

#include "common/scanning.h"
#include "common/stream_reader.h"

constexpr bool is_white_space_in_line(int c)
{
    return c != '\n' && is_white_space(c);
}

inline constexpr auto white_space_in_line_bytes = byte_table(is_white_space_in_line);

// Bit i is set when p[i] is not white space within a line. All 16 bytes must
// be readable.
inline unsigned non_white_space_in_line_mask(const char* p)
{
    return non_white_space_mask(p) | equal_byte_flags(load_block(p), _mm_set1_epi8('\n'));
}

// Consumes white space within the line; false when the input ends first.
inline bool skip_white_space_in_line(stream_reader& in)
{
    for (;;) {
        const char* p = in.cursor();
        if (white_space_in_line_bytes[static_cast<unsigned char>(*p)])
            p = end_of_run<non_white_space_in_line_mask, is_white_space_in_line>(p + 1, in.limit());
        in.consume_to(p);
        if (p != in.limit())
            return true;
        if (!in.refill())
            return false;
    }
}

// Consumes the white space from a line feed on, and gives how many line feeds
// it holds; 0 when the input ends in it.
inline std::uint64_t skip_line_ends(stream_reader& in)
{
    std::uint64_t line_feeds = 0;
    for (;;) {
        const char* const start = in.cursor();
        const char* const end = end_of_white_space(start, in.limit());
        line_feeds += static_cast<std::uint64_t>(std::count(start, end, '\n'));
        in.consume_to(end);
        if (end != in.limit())
            return line_feeds;
        if (!in.refill())
            return 0;
    }
}
