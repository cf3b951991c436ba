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

// Below this, eight more digits cannot take the magnitude past the limit.
constexpr std::uint64_t eight_digit_headroom = magnitude_limit / 100'000'000;

// Consumes the run of digits at the cursor, across buffer refills, eight at a
// time: added in one step while no overflow is possible, then one by one until
// the magnitude is out of range, and after that only counted.
std::uint64_t read_magnitude(stream_reader& in)
{
    std::uint64_t magnitude = 0;
    for (;;) {
        const char* p = in.cursor();
        int count;
        do {
            const std::uint64_t bytes = load_eight(p);
            count = leading_digit_count(bytes);
            if (magnitude < eight_digit_headroom)
                magnitude = append_digits(magnitude, bytes, count);
            else if (magnitude != out_of_range)
                for (int i = 0; i < count; ++i)
                    magnitude = append_digit(magnitude, static_cast<unsigned>(p[i] - '0'));
            p += count;
        } while (count == 8);
        in.consume_to(p);
        if (p != in.limit() || !in.refill())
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
    value = saturated_integer(negative, read_magnitude(in));
    return value_stored;
}
