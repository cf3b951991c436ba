#include "real_scanner.h"

#include <cstdint>

#include "common/scanning.h"
#include "common/value_kind.h"

namespace {

constexpr bool is_hex_digit(int c)
{
    return is_digit(c) || static_cast<unsigned>(lower_case(c) - 'a') < 6;
}

struct decimal_rules {
    static constexpr int max_digits = real_token::max_decimal_digits;
    static constexpr int exponent_per_digit = 1;  // the exponent is of 10
    static constexpr int exponent_letter = 'e';
    static constexpr bool is_form_digit(int c) { return is_digit(c); }
};

struct hexadecimal_rules {
    static constexpr int max_digits = real_token::max_hex_digits;
    static constexpr int exponent_per_digit = 4;  // the exponent is of 2
    static constexpr int exponent_letter = 'p';
    static constexpr bool is_form_digit(int c) { return is_hex_digit(c); }
};

// Explicit exponents stop growing here: far past any double's range, and far
// enough from the int64 limits that the digit-position shifts of any file,
// added to it, keep the sum exact.
constexpr std::int64_t exponent_cap = 1'000'000'000'000'000;

int next(stream_reader& in)
{
    in.advance();
    return in.peek();
}

// Collects the digits of the significand into the token: the significant
// ones while there is room, and for the rest only how they shift the value.
template <class Rules>
class significand_builder {
public:
    explicit significand_builder(real_token& token) : token_(token) {}

    void integer_digit(int digit)
    {
        // A leading zero changes nothing; a dropped digit still scales the value.
        if (!keep(digit) && token_.digit_count != 0)
            token_.exponent += Rules::exponent_per_digit;
    }

    void fraction_digit(int digit)
    {
        // Only a dropped digit leaves the scale as it is.
        if (keep(digit) || token_.digit_count == 0)
            token_.exponent -= Rules::exponent_per_digit;
    }

private:
    // Stores a significant digit while there is room; false for a leading
    // zero or a digit past the room.
    bool keep(int digit)
    {
        if (token_.digit_count == 0 && digit == '0')
            return false;
        if (token_.digit_count == Rules::max_digits) {
            token_.dropped_nonzero |= digit != '0';
            return false;
        }
        token_.digits[token_.digit_count++] = static_cast<char>(digit);
        return true;
    }

    real_token& token_;
};

// The number after its sign (and after "0x" for the hexadecimal form): digits,
// an optional point and digits, an optional exponent. `c` is the first
// character not consumed; `seen_digit` tells whether a digit came before it.
template <class Rules>
int scan_number(stream_reader& in, int c, real_token& token, bool seen_digit)
{
    significand_builder<Rules> significand(token);
    for (; Rules::is_form_digit(c); c = next(in)) {
        significand.integer_digit(c);
        seen_digit = true;
    }
    if (c == '.') {
        for (c = next(in); Rules::is_form_digit(c); c = next(in)) {
            significand.fraction_digit(c);
            seen_digit = true;
        }
    }
    if (!seen_digit)
        return not_a_value;
    if (lower_case(c) != Rules::exponent_letter)
        return value_stored;

    c = next(in);
    const bool negative = c == '-';
    if (c == '+' || c == '-')
        c = next(in);
    if (!is_digit(c))
        return not_a_value;
    std::int64_t exponent = 0;
    for (; is_digit(c); c = next(in))
        if (exponent < exponent_cap)
            exponent = exponent * 10 + (c - '0');
    token.exponent += negative ? -exponent : exponent;
    return value_stored;
}

// Consumes the longest beginning of `word` (in lower case) that the input
// spells in any letter case, and returns its length.
int match_word(stream_reader& in, const char* word)
{
    int matched = 0;
    while (word[matched] != '\0' && lower_case(in.peek()) == word[matched]) {
        in.advance();
        ++matched;
    }
    return matched;
}

}  // namespace

int scan_real(stream_reader& in, real_token& token)
{
    if (!skip_white_space(in))
        return input_ended;
    token.negative = false;
    token.digit_count = 0;
    token.dropped_nonzero = false;
    token.exponent = 0;

    int c = in.peek();
    if (c == '+' || c == '-') {
        token.negative = c == '-';
        c = next(in);
    }
    switch (lower_case(c)) {
    case 'i': {
        token.kind = real_token::form::infinity;
        const int matched = match_word(in, "infinity");
        return matched == 3 || matched == 8 ? value_stored : not_a_value;
    }
    case 'n':
        token.kind = real_token::form::not_a_number;
        return match_word(in, "nan") == 3 ? value_stored : not_a_value;
    }
    bool seen_digit = false;
    if (c == '0') {
        c = next(in);
        if (lower_case(c) == 'x') {
            token.kind = real_token::form::hexadecimal;
            return scan_number<hexadecimal_rules>(in, next(in), token, false);
        }
        seen_digit = true;
    }
    token.kind = real_token::form::decimal;
    return scan_number<decimal_rules>(in, c, token, seen_digit);
}
