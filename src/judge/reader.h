// One of a special judge's three files, the test's input, the jury's answer
// or the contestant's output, read value by value through the checkers' own
// buffered reader and value readers: no file is held whole, and nothing read
// grows memory past a limit that the caller states. Each read names what it
// reads; a read that fails ends the check, with a message that names the
// file, the line and the column, and the token there as the protocols echo
// it: a wrong output format (a wrong answer where the protocol has no such
// judgement) for the contestant's output, the judge's failure for the jury's
// files. White space is the C locale's six bytes, as for the checkers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "big_integer.h"
#include "common/read_results.h"
#include "common/scanning.h"
#include "common/stream_reader.h"
#include "exactcmp/buffered_integer.h"
#include "nearcmp/plain_decimal.h"
#include "nearcmp/real_kind.h"
#include "real.h"

namespace judge {

// Whose file it is: a failed read blames its side.
enum class file_side { jury, contestant };

enum class letter_case { matters, ignored };

class reader {
public:
    // Reads `file` into `storage`, which must outlive the reader; `name`
    // ("output") begins each message about it.
    reader(std::FILE* file, const char* name, file_side side, stream_reader::buffer& storage);
    reader(const reader&) = delete;
    reader& operator=(const reader&) = delete;

    // After white space, a decimal integer (an optional sign and digits, as
    // exactcmp reads it) from `low` to `high`; one past the 64-bit range is
    // out of range, whatever its length.
    [[gnu::always_inline]] std::int64_t read_integer(std::int64_t low, std::int64_t high, const char* what)
    {
        skip_white_space();
        integer_value number;
        if (read_buffered_integer(in_, number)) [[likely]] {
            const unsigned sign_length = sign_bytes[static_cast<unsigned char>(*number.text)];
            const int digit_count = number.length - static_cast<int>(sign_length);
            // Up to 18 digits always lie inside the 64-bit range.
            if (digit_count < 19) [[likely]] {
                const std::int64_t read =
                    buffered_digits_value(number.text + sign_length, digit_count, *number.text == '-');
                if (read >= low && read <= high) [[likely]]
                    return read;
            }
        }
        return read_integer_otherwise(low, high, what);
    }

    // After white space, a decimal integer of at most `max_digits` digits
    // after its leading zeros, as bigcmp reads it.
    big_integer read_big_integer(std::size_t max_digits, const char* what);

    // After white space, a real number in any form a C "%lf" conversion
    // takes in the C locale (nearcmp's reader: "1e" is no number), whose
    // correctly rounded double lies from `low` to `high`. It keeps the
    // printed number too, for reals_match.
    [[gnu::always_inline]] real read_real(double low, double high, const char* what)
    {
        skip_white_space();
        real read;
        const bool in_one_step = read_plain_decimal(in_, read.printed_.plain);
        if (!in_one_step || !plain_within(read.printed_.plain, low, high)) [[unlikely]]
            read_real_otherwise(low, high, what, in_one_step, read);
        return read;
    }

    // After white space, a token (a run of bytes that are not white space)
    // of at most `max_length` bytes.
    std::string read_token(std::size_t max_length, const char* what);

    // After white space, a token that is one of `words`, ASCII letter case
    // ignored or not: which one, counted from 0.
    std::size_t read_word(std::initializer_list<std::string_view> words, letter_case compared, const char* what);

    // The rest of the current line, up to its line feed, which is consumed
    // and not given, nor a carriage return before it; at most `max_length`
    // bytes. The file's last line need not end with a line feed, but a file
    // that has ended has no line.
    std::string read_line(std::size_t max_length, const char* what);

    // Only white space is left.
    void read_end();

    // Whether only white space is left; consumes white space.
    [[gnu::always_inline]] bool at_end()
    {
        skip_white_space();
        return in_.cursor() == in_.limit();
    }

    // Ends the check at the token that the last read gave, as a read that
    // refused it would: "NAME:LINE:COLUMN: WHAT: expected EXPECTED, found
    // 'TOKEN'". For a value that reads well but does not fit, such as a
    // vertex that is no neighbour. Before any read, at the file's start.
    [[noreturn]] void fail(const char* what, const std::string& expected);

private:
    // A read's start: where its token begins, after white space, the line
    // it is on, and where that line begins.
    struct place {
        std::uint64_t offset;
        std::uint64_t line;
        std::uint64_t line_start;
    };

    // Consumes white space, and marks where the read that follows begins.
    // Lines are not counted here but only where a message needs them, from
    // the bytes that the buffer still holds (count_lines_to_cursor), so a
    // read in the caller's loop stores one pointer. No white space, or the
    // usual one byte between two values, is passed here.
    [[gnu::always_inline]] void skip_white_space()
    {
        const char* p = in_.cursor();
        if (in_.limit() - p >= 2) [[likely]] {
            if (white_space_bytes[static_cast<unsigned char>(*p)]) {
                if (white_space_bytes[static_cast<unsigned char>(p[1])]) {
                    skip_white_space_run();
                    return;
                }
                in_.consume_to(++p);
            }
            start_ = p;
            return;
        }
        skip_white_space_run();
    }
    // The same for any run of white space, across refills.
    void skip_white_space_run();
    // Counts the line feeds from where the count stands to the cursor: what
    // must be done before the buffer is refilled, which drops those bytes.
    void count_lines_to_cursor();
    // Marks the read that begins at the cursor as one that may take the
    // reader through refills, so that its place is counted now; and after
    // it, moves the count past its bytes, which hold no line feed.
    void begin_long_read();
    void end_long_read() { counted_ = in_.offset(); }
    // Where the last read began.
    place start_place() const;
    // read_integer for any number that the one step did not read within the
    // range, read again from its start.
    std::int64_t read_integer_otherwise(std::int64_t low, std::int64_t high, const char* what);
    // Whether the double of a plain decimal lies from `low` to `high`. One
    // with a window has at most eight integer digits, so its double lies
    // from -10^8 to 10^8, and a range that holds that side of it holds it
    // without the double worked out.
    [[gnu::always_inline]] static bool plain_within(const real_value& plain, double low, double high)
    {
        constexpr double window_bound = 1e8;
        static_assert(window_lanes::integer_digits == 8, "a window's bound is 10^8");
        if (plain.has_window()) {
            const bool held = plain.window().negative ? low <= -window_bound && high >= 0 : low <= 0 && high >= window_bound;
            if (held) [[likely]]
                return true;
        }
        const double nearest = real_kind::as_double(plain);
        return nearest >= low && nearest <= high;
    }
    // read_real for a number that the one step did not read into `read`, or
    // whose double is out of the range: `in_one_step` tells whether it read
    // one. Returns only with `read` in the range.
    void read_real_otherwise(double low, double high, const char* what, bool in_one_step, real& read);
    // Reads the token at the reader into `token`; false where it is longer
    // than `max_length`, with as much of it read.
    bool read_token_within(std::size_t max_length, std::string& token);
    // Ends the check at the last read's start, after a read that gave
    // `result` and ended at `end` (where the reader is, unless given).
    [[noreturn]] void fail_here(int result, const char* what, const std::string& expected);
    [[noreturn]] void fail_here(int result, const char* what, const std::string& expected, std::uint64_t end);

    stream_reader in_;
    std::FILE* file_;
    const char* name_;
    file_side side_;
    // The line feeds before the offset `counted_`, and the offset of the
    // byte after the last of them. The bytes from `counted_` to the cursor
    // are in the buffer.
    std::uint64_t lines_ = 0;
    std::uint64_t line_start_ = 0;
    std::uint64_t counted_ = 0;
    // Where the last read began, in the buffer; or, where it was a long read
    // (begin_long_read), none, and `long_read_start_` is its place.
    const char* start_ = nullptr;
    place long_read_start_{0, 1, 0};
};

}  // namespace judge
