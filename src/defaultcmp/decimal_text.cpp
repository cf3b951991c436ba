#include "decimal_text.h"

#include "common/scanning.h"

namespace {

// The digits from `p`, at most up to `end`.
const char* past_digits(const char* p, const char* end)
{
    while (p != end && is_digit(static_cast<unsigned char>(*p)))
        ++p;
    return p;
}

}  // namespace

bool is_decimal_text(const char* text, std::size_t length)
{
    const char* const end = text + length;
    const char* p = text;
    if (p != end && (*p == '+' || *p == '-'))
        ++p;
    const char* const integer_end = past_digits(p, end);
    bool has_digits = integer_end != p;
    p = integer_end;
    if (p != end && *p == '.') {
        const char* const fraction_end = past_digits(p + 1, end);
        has_digits = has_digits || fraction_end != p + 1;
        p = fraction_end;
    }
    if (!has_digits)
        return false;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != end && (*p == '+' || *p == '-'))
            ++p;
        const char* const exponent_end = past_digits(p, end);
        if (exponent_end == p)
            return false;
        p = exponent_end;
    }
    return p == end;
}
