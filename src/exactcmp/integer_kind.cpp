#include "integer_kind.h"

#include <bit>
#include <cstring>
#include <limits>

#include "common/scanning.h"
#include "common/value_kind.h"

namespace {

static_assert(std::endian::native == std::endian::little, "eight-digit loads assume little-endian bytes");

// The magnitude of the most negative value; any larger magnitude stands for
// "out of range" and stays there however many digits follow.
constexpr std::uint64_t magnitude_limit = std::uint64_t{1} << 63;
constexpr std::uint64_t out_of_range = magnitude_limit + 1;

constexpr std::uint64_t append_digit(std::uint64_t magnitude, unsigned digit)
{
    return magnitude <= (magnitude_limit - digit) / 10 ? magnitude * 10 + digit : out_of_range;
}

// Below this, eight more digits cannot take the magnitude past the limit.
constexpr std::uint64_t eight_digit_headroom = magnitude_limit / 100'000'000;

constexpr std::uint64_t powers_of_ten[] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000};

std::uint64_t load_eight(const char* p)
{
    std::uint64_t bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    return bytes;
}

// How many of the eight bytes, from the first, are '0' to '9'. A byte is a
// digit when its high nibble is 3 and adding 6 does not carry into that nibble.
// The carry out of a byte that is not a digit can only spoil the bytes after
// it, which are not counted.
int leading_digit_count(std::uint64_t bytes)
{
    constexpr std::uint64_t high_nibbles = 0xF0F0F0F0F0F0F0F0;
    constexpr std::uint64_t threes = 0x3030303030303030;
    const std::uint64_t not_digits =
        ((bytes & high_nibbles) ^ threes) | (((bytes + 0x0606060606060606) & high_nibbles) ^ threes);
    return not_digits == 0 ? 8 : std::countr_zero(not_digits) / 8;
}

// The number that the first `count` (1 to 8) bytes spell, the first byte being
// the most significant. The digits move to the top bytes, behind zeros, then
// merge into pairs in the even bytes, pairs into fours in the even 16-bit
// lanes, and the two fours into the result.
std::uint64_t digits_value(std::uint64_t bytes, int count)
{
    bytes = (bytes - 0x3030303030303030) << (8 * (8 - count));
    bytes = bytes * 10 + (bytes >> 8);
    bytes = (bytes & 0x00FF00FF00FF00FF) * 100 + ((bytes >> 16) & 0x00FF00FF00FF00FF);
    return (bytes & 0xFFFF) * 10'000 + ((bytes >> 32) & 0xFFFF);
}

constexpr std::int64_t saturated(bool negative, std::uint64_t magnitude)
{
    using limits = std::numeric_limits<std::int64_t>;
    if (negative)
        return magnitude >= magnitude_limit ? limits::min() : -static_cast<std::int64_t>(magnitude);
    return magnitude > static_cast<std::uint64_t>(limits::max()) ? limits::max()
                                                                 : static_cast<std::int64_t>(magnitude);
}

// Consumes the run of digits at the cursor, across buffer refills: up to eight
// at a time while no overflow is possible, then one at a time.
std::uint64_t read_magnitude(stream_reader& in)
{
    std::uint64_t magnitude = 0;
    for (;;) {
        const char* p = in.cursor();
        while (magnitude < eight_digit_headroom) {
            const std::uint64_t bytes = load_eight(p);
            const int count = leading_digit_count(bytes);
            if (count == 0)
                break;
            magnitude = magnitude * powers_of_ten[count] + digits_value(bytes, count);
            p += count;
            if (count < 8)
                break;
        }
        while (is_digit(static_cast<unsigned char>(*p))) {
            magnitude = append_digit(magnitude, static_cast<unsigned>(*p - '0'));
            ++p;
        }
        in.consume_to(p);
        if (p != in.limit() || !in.refill())
            return magnitude;
    }
}

}  // namespace

int integer_kind::read_value(stream_reader& in, value_type& value)
{
    if (!skip_white_space(in))
        return input_ended;
    int c = in.peek();
    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        in.advance();
        c = in.peek();
    }
    if (!is_digit(c))
        return not_a_value;
    value = saturated(negative, read_magnitude(in));
    return value_stored;
}
