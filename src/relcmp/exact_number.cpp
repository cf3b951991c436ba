#include "exact_number.h"

#include <bit>

namespace {

int hex_digit_value(char digit)
{
    return digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10;
}

// Past 800 digits, keeps the first 800 and a digit 1 after them for any
// nonzero digit dropped.
void apply_digit_rule(exact_number& number)
{
    const int excess = number.magnitude.digit_count() - exact_number::kept_digits;
    if (excess <= 0)
        return;
    const bool dropped_nonzero = number.magnitude.drop_digits(excess);
    number.exponent += excess;
    if (dropped_nonzero) {
        number.magnitude.multiply(std::uint32_t{10});
        number.magnitude.add(1);
        number.exponent -= 1;
    }
}

// 2^29 and 5^13 are the largest powers below 2^32.
constexpr int doubling_step = 29;
constexpr int five_step = 13;
constexpr std::uint32_t five_to_step = 1'220'703'125;

void set_hexadecimal(exact_number& number, const real_token& token)
{
    std::int64_t binary_exponent = token.exponent;
    int digit_count = token.digit_count;
    decimal_integer& magnitude = number.magnitude;
    magnitude = decimal_integer();
    for (int i = 0; i < digit_count; ++i) {
        magnitude.multiply(std::uint32_t{16});
        magnitude.add(static_cast<std::uint32_t>(hex_digit_value(token.digits[i])));
    }
    if (token.dropped_nonzero) {
        magnitude.multiply(std::uint32_t{16});
        magnitude.add(1);
        binary_exponent -= 4;
        ++digit_count;
    }
    number.exponent = 0;
    if (magnitude.is_zero())
        return;
    // The scanner keeps no leading zero, so the first digit sets the order:
    // 2^(order - 1) <= magnitude × 2^exponent < 2^order.
    const std::int64_t order = 4 * (digit_count - 1) +
                               std::bit_width(static_cast<unsigned>(hex_digit_value(token.digits[0]))) +
                               binary_exponent;
    if (order > exact_number::binary_order_limit || order <= -exact_number::binary_order_limit) {
        magnitude = decimal_integer(1);
        binary_exponent = order > 0 ? exact_number::binary_order_limit : -exact_number::binary_order_limit;
    }
    if (binary_exponent >= 0) {
        for (; binary_exponent >= doubling_step; binary_exponent -= doubling_step)
            magnitude.multiply(std::uint32_t{1} << doubling_step);
        magnitude.multiply(std::uint32_t{1} << binary_exponent);
    } else {
        // m 2^-n = m 5^n 10^-n.
        number.exponent = binary_exponent;
        for (; binary_exponent <= -five_step; binary_exponent += five_step)
            magnitude.multiply(five_to_step);
        for (; binary_exponent < 0; ++binary_exponent)
            magnitude.multiply(std::uint32_t{5});
    }
    apply_digit_rule(number);
}

}  // namespace

void set_exact_number(exact_number& number, const real_token& token)
{
    number.negative = token.negative;
    switch (token.kind) {
    case real_token::form::infinity:
        number.kind = exact_number::form::infinity;
        return;
    case real_token::form::not_a_number:
        number.kind = exact_number::form::not_a_number;
        return;
    case real_token::form::hexadecimal:
        number.kind = exact_number::form::finite;
        set_hexadecimal(number, token);
        return;
    case real_token::form::decimal:
        number.kind = exact_number::form::finite;
        number.magnitude = decimal_integer::from_digits(token.digits, token.digit_count);
        number.exponent = token.exponent;
        if (token.dropped_nonzero) {
            number.magnitude.multiply(std::uint32_t{10});
            number.magnitude.add(1);
            number.exponent -= 1;
        }
        return;
    }
}

void set_exact_number(exact_number& number, const real_number& plain)
{
    number.kind = exact_number::form::finite;
    number.negative = plain.negative;
    number.magnitude = decimal_integer(plain.significand);
    number.exponent = plain.power;
}
