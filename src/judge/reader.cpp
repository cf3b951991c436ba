#include "reader.h"

#include <charconv>
#include <cstring>
#include <optional>

#include "bigcmp/big_integer_kind.h"
#include "check_end.h"
#include "exactcmp/integer_kind.h"
#include "common/scanning.h"
#include "common/token.h"
#include "common/values_in_stretch.h"
#include "nearcmp/real_conversion.h"
#include "nearcmp/real_kind.h"
#include "protocols/echoed_token.h"
#include "relcmp/relative_match.h"
#include "tokens.h"

namespace judge {

namespace {

// The value of an integer as bigcmp reads it, where it lies in the 64-bit
// range.
std::optional<std::int64_t> integer_of(const big_integer_value& value)
{
    if (integer_kind::within_limits(value.in_buffer))
        return integer_kind::as_integer(value.in_buffer);
    const big_integer_value normalised = big_integer_kind::normalised(value);
    const token_value& digits = normalised.significant_digits;
    constexpr std::size_t most_digits = 19;
    if (digits.may_continue || digits.length > most_digits)
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (std::size_t i = 0; i < digits.length; ++i)
        magnitude = magnitude * 10 + static_cast<unsigned>(digits.start[i] - '0');
    const std::uint64_t limit = (std::uint64_t{1} << 63) - (normalised.negative ? 0 : 1);
    if (magnitude > limit)
        return std::nullopt;
    return normalised.negative ? static_cast<std::int64_t>(~magnitude + 1) : static_cast<std::int64_t>(magnitude);
}

// The shortest decimal that reads back as `value`.
std::string shortest(double value)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

double double_of(const relative_value& value)
{
    return value.scanned ? to_double(value.token) : real_kind::as_double(value.plain);
}

}  // namespace

reader::reader(std::FILE* file, const char* name, file_side side, stream_reader::buffer& storage)
    : in_(file, storage), file_(file), name_(name), side_(side)
{
}

void reader::skip_white_space_run()
{
    for (;;) {
        const char* p = in_.cursor();
        // The NUL after limit() is no white space.
        while (white_space_bytes[static_cast<unsigned char>(*p)])
            ++p;
        in_.consume_to(p);
        if (p != in_.limit())
            break;
        count_lines_to_cursor();
        if (!in_.refill())
            break;
    }
    start_ = in_.cursor();
}

void reader::count_lines_to_cursor()
{
    const auto uncounted = static_cast<std::size_t>(in_.offset() - counted_);
    const std::string_view bytes(in_.cursor() - uncounted, uncounted);
    if (const std::size_t last = bytes.rfind('\n'); last != std::string_view::npos) {
        lines_ += line_feeds_in(bytes.data(), static_cast<std::ptrdiff_t>(bytes.size()));
        line_start_ = counted_ + last + 1;
    }
    counted_ = in_.offset();
}

void reader::begin_long_read()
{
    count_lines_to_cursor();
    start_ = nullptr;
    long_read_start_ = {counted_, lines_ + 1, line_start_};
}

reader::place reader::start_place() const
{
    if (start_ == nullptr)
        return long_read_start_;
    const std::uint64_t offset = in_.offset() - static_cast<std::uint64_t>(in_.cursor() - start_);
    const auto uncounted = static_cast<std::size_t>(offset - counted_);
    const std::string_view bytes(start_ - uncounted, uncounted);
    place at{offset, lines_ + 1, line_start_};
    if (const std::size_t last = bytes.rfind('\n'); last != std::string_view::npos) {
        at.line += line_feeds_in(bytes.data(), static_cast<std::ptrdiff_t>(bytes.size()));
        at.line_start = counted_ + last + 1;
    }
    return at;
}

void reader::fail_here(int result, const char* what, const std::string& expected)
{
    fail_here(result, what, expected, in_.offset());
}

void reader::fail_here(int result, const char* what, const std::string& expected, std::uint64_t end)
{
    const place at = start_place();
    const std::string token =
        echoed_token(file_, in_, at.offset, end, result == value_stored ? echoed_read::value : echoed_read::text);
    std::string message = std::string(name_) + ":" + std::to_string(at.line) + ":" +
                          std::to_string(at.offset - at.line_start + 1) + ": ";
    if (what != nullptr && *what != '\0')
        message += std::string(what) + ": ";
    message += "expected " + expected + ", found ";
    message += result == input_ended || token.empty() ? "the end of the file" : "'" + token + "'";
    end_with(failure_of(side_ == file_side::contestant ? outcome::judge_misread : outcome::judge_failed, message));
}

void reader::fail(const char* what, const std::string& expected)
{
    // What the last read gave: a value where it took bytes; otherwise the
    // word where it stopped, or the end of the file.
    const bool took_bytes = start_place().offset != in_.offset();
    fail_here(took_bytes ? value_stored : in_.cursor() == in_.limit() ? input_ended : not_a_value, what, expected);
}

std::int64_t reader::read_integer_otherwise(std::int64_t low, std::int64_t high, const char* what)
{
    // As bigcmp reads it, which sees how far past the range a number lies.
    in_.consume_to(start_);
    begin_long_read();
    big_integer_value value;
    const int result = big_integer_kind::read_value(in_, value);
    if (result == value_stored) {
        const std::optional<std::int64_t> read = integer_of(value);
        if (read && *read >= low && *read <= high) {
            end_long_read();
            return *read;
        }
    }
    fail_here(result, what, "an integer from " + std::to_string(low) + " to " + std::to_string(high));
}

big_integer reader::read_big_integer(std::size_t max_digits, const char* what)
{
    skip_white_space();
    begin_long_read();
    big_integer_value value;
    const int result = big_integer_kind::read_value(in_, value);
    const std::string expected = "an integer of at most " + std::to_string(max_digits) + " digits";
    if (result != value_stored)
        fail_here(result, what, expected);
    const big_integer_value normalised = big_integer_kind::normalised(value);
    token_value part = normalised.significant_digits;
    std::string digits;
    for (;;) {
        if (part.length > max_digits - digits.size())
            fail_here(result, what, expected);
        digits.append(part.start, part.length);
        if (!part.may_continue) {
            end_long_read();
            return big_integer(normalised.negative, digits);
        }
        read_next_part<end_of_digits>(in_, part);
    }
}

void reader::read_real_otherwise(double low, double high, const char* what, bool in_one_step, real& read)
{
    int result = value_stored;
    if (!in_one_step) {
        begin_long_read();
        result = read_scanned_relative(in_, read.printed_);
        if (result == value_stored) {
            read.scanned_nearest_ = double_of(read.printed_);
            if (read.scanned_nearest_ >= low && read.scanned_nearest_ <= high) {
                end_long_read();
                return;
            }
        }
    }
    fail_here(result, what, "a real number from " + shortest(low) + " to " + shortest(high));
}

bool reader::read_token_within(std::size_t max_length, std::string& token)
{
    token_value part;
    read_token_in_place(in_, part);
    for (;;) {
        if (part.length > max_length - token.size())
            return false;
        token.append(part.start, part.length);
        if (!part.may_continue)
            return true;
        read_next_part<end_of_token>(in_, part);
    }
}

std::string reader::read_token(std::size_t max_length, const char* what)
{
    skip_white_space();
    begin_long_read();
    const std::string expected = "a token of at most " + std::to_string(max_length) + " bytes";
    if (in_.peek() == stream_reader::end_of_input)
        fail_here(input_ended, what, expected);
    std::string token;
    if (!read_token_within(max_length, token))
        fail_here(value_stored, what, expected);
    end_long_read();
    return token;
}

std::size_t reader::read_word(std::initializer_list<std::string_view> words, letter_case compared, const char* what)
{
    skip_white_space();
    begin_long_read();
    std::string expected = "one of";
    const char* separator = " '";
    std::size_t longest = 0;
    for (const std::string_view word : words) {
        expected += separator;
        expected += word;
        expected += "'";
        separator = ", '";
        longest = std::max(longest, word.size());
    }
    if (in_.peek() == stream_reader::end_of_input)
        fail_here(input_ended, what, expected);
    std::string token;
    if (read_token_within(longest, token)) {
        std::size_t index = 0;
        for (const std::string_view word : words) {
            if (compared == letter_case::ignored ? tokens_match_ignoring_case(token, word) : token == word) {
                end_long_read();
                return index;
            }
            ++index;
        }
    }
    fail_here(value_stored, what, expected);
}

std::string reader::read_line(std::size_t max_length, const char* what)
{
    begin_long_read();
    const std::string expected = "a line of at most " + std::to_string(max_length) + " bytes";
    if (in_.peek() == stream_reader::end_of_input)
        fail_here(input_ended, what, expected);
    std::string line;
    // A carriage return before the line feed may take the limit's byte.
    const std::size_t most_held = max_length + 1;
    for (;;) {
        const char* const start = in_.cursor();
        const auto available = static_cast<std::size_t>(in_.limit() - start);
        const char* const line_feed = static_cast<const char*>(std::memchr(start, '\n', available));
        const std::size_t length = line_feed != nullptr ? static_cast<std::size_t>(line_feed - start) : available;
        if (length > most_held - line.size())
            fail_here(value_stored, what, expected);
        line.append(start, length);
        if (line_feed != nullptr) {
            in_.consume_to(line_feed + 1);
            ++lines_;
            line_start_ = in_.offset();
            break;
        }
        in_.consume_to(in_.limit());
        if (!in_.refill())
            break;
    }
    counted_ = in_.offset();
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // Echoed without its line's end.
    if (line.size() > max_length)
        fail_here(value_stored, what, expected, long_read_start_.offset + line.size());
    return line;
}

void reader::read_end()
{
    skip_white_space();
    if (in_.peek() != stream_reader::end_of_input)
        fail_here(not_a_value, nullptr, "the end of the file");
}

}  // namespace judge
