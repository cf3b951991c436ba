#include "plain_decimal.h"

#include <fast_float/fast_float.h>

#include "common/scanning.h"

namespace {

// A byte after a number that may still extend the run the general scanner
// takes: "1e" waits for exponent digits, "0x" for hex digits. Letters and
// digits all go to the scanner; a point that fast_float leaves behind can
// continue nothing.
constexpr bool may_continue_number(unsigned char c)
{
    return is_digit(c) || is_letter(c);
}

}  // namespace

bool read_plain_decimal(stream_reader& in, double& value)
{
    const char* const start = in.cursor();
    // fast_float takes a leading minus but no plus, and also reads inf and
    // nan spellings, so only a digit may open the number here.
    const char* const first_digit = *start == '-' ? start + 1 : start;
    if (!is_digit(static_cast<unsigned char>(*first_digit)))
        return false;
    double parsed;
    const auto [end, error] = fast_float::from_chars(start, in.limit(), parsed);
    // A number that reaches the end of the buffer may go on in the next one.
    if (error != std::errc() || end == in.limit() || may_continue_number(static_cast<unsigned char>(*end)))
        return false;
    in.consume_to(end);
    value = parsed;
    return true;
}
