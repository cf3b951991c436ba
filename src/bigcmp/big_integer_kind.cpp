#include "big_integer_kind.h"

namespace {

// Consumes the zeros at the cursor, across buffer refills.
void skip_leading_zeros(stream_reader& in)
{
    for (;;) {
        const char* p = in.cursor();
        while (*p == '0')
            ++p;
        in.consume_to(p);
        if (p != in.limit() || !in.refill())
            return;
    }
}

}  // namespace

int big_integer_kind::read_any_length(stream_reader& in, value_type& value)
{
    if (!skip_white_space(in))
        return input_ended;
    int c = in.peek();
    value.negative = c == '-';
    if (c == '-' || c == '+') {
        in.advance();
        c = in.peek();
    }
    if (!is_digit(c))
        return not_a_value;
    skip_leading_zeros(in);
    value.significant_digits = token_value{};
    if (is_digit(in.peek()))
        value.significant_digits = read_held_run<end_of_digits>(in);
    return value_stored;
}
