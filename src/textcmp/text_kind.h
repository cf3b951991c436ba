// textcmp's values: line i of the out file against line i of the sol file, as
// bytes, once the white space at each line's end (space, \t, \r, \v, \f) is
// cut. A line ends at a line feed or with the file; lines of only white
// space at the end of either file count for nothing, and so does a missing
// final line feed. A line is held in place, as a token is, and one longer
// than the reader's buffer is compared in lockstep, so that memory never
// grows with a line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/scanning.h"
#include "common/stream_reader.h"
#include "common/token.h"
#include "common/value_kind.h"

// The first line feed at or after p, or limit when there is none before it.
inline const char* end_of_line(const char* p, const char* limit)
{
    const void* const line_feed = std::memchr(p, '\n', static_cast<std::size_t>(limit - p));
    return line_feed != nullptr ? static_cast<const char*>(line_feed) : limit;
}

struct text_kind {
    // The line's bytes before its line feed, or the part of them that the
    // buffer holds.
    using value_type = token_value;

    // Any read gives a line, which matches itself.
    static constexpr bool every_read_alike_matches = true;
    static constexpr bool reads_white_space_as_bytes = true;

    // A stretch of the same bytes reads alike up to its last line feed: a
    // read there ends at a line feed within it.
    static std::ptrdiff_t alike_stretch_end(const char* stretch, std::ptrdiff_t same)
    {
        const void* const last = memrchr(stretch, '\n', static_cast<std::size_t>(same));
        return last != nullptr ? static_cast<const char*>(last) + 1 - stretch : 0;
    }

    // The lines in such a stretch, for a run that counts them.
    static std::uint64_t values_in_alike(const char* stretch, std::ptrdiff_t length)
    {
        return static_cast<std::uint64_t>(std::count(stretch, stretch + length, '\n'));
    }

    // The next line, and its line feed; input_ended once the file has no
    // byte left.
    static int read_value(stream_reader& in, value_type& line)
    {
        const char* const start = in.cursor();
        if (const char* const line_feed = end_of_line(start, in.limit()); line_feed != in.limit()) [[likely]] {
            line.start = start;
            line.length = static_cast<std::size_t>(line_feed - start);
            line.may_continue = false;
            in.consume_to(line_feed + 1);
            return value_stored;
        }
        if (in.peek() == stream_reader::end_of_input)
            return input_ended;
        line = read_held_run<end_of_line>(in);
        if (!line.may_continue && in.cursor() != in.limit())
            in.advance();
        return value_stored;
    }

    // Two lines match when they are the same bytes but for the white space
    // at their ends; a line held in part is read on to its line feed, which
    // is then consumed.
    static bool values_match(const value_type& out, const value_type& sol, stream_reader& out_reader,
                             stream_reader& sol_reader)
    {
        if (!out.may_continue && !sol.may_continue) [[likely]] {
            const std::size_t length = cut_length(out);
            return length == cut_length(sol) && std::memcmp(out.start, sol.start, length) == 0;
        }
        return long_lines_match(out, sol, out_reader, sol_reader);
    }

    // A line of only white space stands for the end when only white space
    // follows it to the end of the file.
    static bool stands_for_end(const value_type& line, stream_reader& in)
    {
        return rest_is_white_space(line, in) && !skip_white_space(in);
    }

private:
    // The line's length without the white space at its end.
    static std::size_t cut_length(const value_type& line)
    {
        std::size_t length = line.length;
        while (length != 0 && white_space_bytes[static_cast<unsigned char>(line.start[length - 1])])
            --length;
        return length;
    }

    // Whether the rest of a line, from the part held on, is white space,
    // reading on where it continues; the reader then stands at the line's
    // line feed, or at the end of the file.
    static bool rest_is_white_space(value_type line, stream_reader& in)
    {
        for (;;) {
            if (cut_length(line) != 0)
                return false;
            if (!line.may_continue)
                return true;
            read_next_part<end_of_line>(in, line);
        }
    }

    // The line feed of a line that was read on to its end.
    static void consume_line_feed(stream_reader& in)
    {
        if (in.peek() == '\n')
            in.advance();
    }

    // values_match for lines of which one at least is held in part: the
    // parts that both hold at a time are compared, and from the first byte
    // where the lines differ, or one ends, the rest of both must be white
    // space.
    [[gnu::noinline]] static bool long_lines_match(value_type out, value_type sol, stream_reader& out_reader,
                                                   stream_reader& sol_reader)
    {
        const bool out_read_on = out.may_continue;
        const bool sol_read_on = sol.may_continue;
        for (;;) {
            if (out.length == 0 && out.may_continue)
                read_next_part<end_of_line>(out_reader, out);
            if (sol.length == 0 && sol.may_continue)
                read_next_part<end_of_line>(sol_reader, sol);
            const std::size_t count = std::min(out.length, sol.length);
            const std::size_t same =
                static_cast<std::size_t>(std::mismatch(out.start, out.start + count, sol.start).first - out.start);
            out.start += same;
            out.length -= same;
            sol.start += same;
            sol.length -= same;
            // Past the bytes compared, a part that is used up and goes on is
            // read on; otherwise the lines differ here, or one has ended.
            if (!(out.length == 0 && out.may_continue) && !(sol.length == 0 && sol.may_continue))
                break;
        }
        if (!rest_is_white_space(out, out_reader) || !rest_is_white_space(sol, sol_reader))
            return false;
        if (out_read_on)
            consume_line_feed(out_reader);
        if (sol_read_on)
            consume_line_feed(sol_reader);
        return true;
    }
};
