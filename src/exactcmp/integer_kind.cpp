#include "integer_kind.h"

#include "common/scanning.h"

namespace {

// The magnitude of the most negative value; any larger magnitude stands for
// "out of range" and stays there however many digits follow.
constexpr std::uint64_t magnitude_limit = std::uint64_t{1} << 63;
constexpr std::uint64_t out_of_range = magnitude_limit + 1;

constexpr std::uint64_t append_digit(std::uint64_t magnitude, unsigned digit)
{
    return magnitude <= (magnitude_limit - digit) / 10 ? magnitude * 10 + digit : out_of_range;
}

// Consumes the run of digits at the cursor, across buffer refills. The run's
// end is found sixteen bytes at a time; its digits are added one by one only
// until the magnitude is out of range, which takes at most 20 after the
// leading zeros, so a long run costs little more than finding its end.
std::uint64_t read_magnitude(stream_reader& in)
{
    std::uint64_t magnitude = 0;
    for (;;) {
        const char* const end = end_of_digits(in.cursor(), in.limit());
        for (const char* p = in.cursor(); p != end && magnitude != out_of_range; ++p)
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
