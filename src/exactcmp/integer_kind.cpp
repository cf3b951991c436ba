#include "integer_kind.h"

#include "common/scanning.h"

namespace {

// The magnitude of the most negative value; any larger magnitude stands for
// "out of range" and stays there however many digits follow.
constexpr std::uint64_t magnitude_limit = std::uint64_t{1} << 63;
constexpr std::uint64_t out_of_range = magnitude_limit + 1;

// The largest magnitude that takes one more digit and stays in range, and
// the largest digit that it takes: 2^63 = 922337203685477580 × 10 + 8.
constexpr std::uint64_t last_widened = magnitude_limit / 10;
constexpr unsigned last_digit = magnitude_limit % 10;

// Compared with the bounds, not divided by ten, which a 32-bit build would
// piece together from 32-bit steps at each digit.
constexpr std::uint64_t append_digit(std::uint64_t magnitude, unsigned digit)
{
    return magnitude < last_widened || (magnitude == last_widened && digit <= last_digit) ? magnitude * 10 + digit
                                                                                          : out_of_range;
}

// Consumes the run of digits at the cursor, across buffer refills. The run's
// end is found sixteen bytes at a time; its digits are added one by one only
// until the magnitude is out of range, which takes at most 20 after the
// leading zeros, and none where the buffer holds more than 19 after them
// (10^19 > 2^63), so a long run costs little more than finding its end.
std::uint64_t read_magnitude(stream_reader& in)
{
    std::uint64_t magnitude = 0;
    for (;;) {
        const char* const end = end_of_digits(in.cursor(), in.limit());
        const char* p = in.cursor();
        if (magnitude == 0) {
            while (p != end && *p == '0')
                ++p;
            if (end - p > most_in_buffer_digits)
                magnitude = out_of_range;
        }
        for (; p != end && magnitude != out_of_range; ++p)
            magnitude = append_digit(magnitude, static_cast<unsigned>(*p - '0'));
        in.consume_to(end);
        if (end != in.limit() || !in.refill())
            return magnitude;
    }
}

}  // namespace

int integer_kind::read_through_refills(stream_reader& in, value_type& value)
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
    value = integer_value::of(saturated_integer(negative, read_magnitude(in)));
    return value_stored;
}
