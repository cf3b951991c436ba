#include "relative_reference.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A non-negative integer as its decimal digits, least significant first, no
// leading zeros (zero is empty).
using digits = std::vector<int>;

void trim(digits& number)
{
    while (!number.empty() && number.back() == 0)
        number.pop_back();
}

digits from_text(const std::string& text)  // most significant first
{
    digits number(text.rbegin(), text.rend());
    for (int& digit : number)
        digit -= '0';
    trim(number);
    return number;
}

int compare(const digits& a, const digits& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

digits add(const digits& a, const digits& b)
{
    digits sum;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry != 0; ++i) {
        const int digit = (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0) + carry;
        sum.push_back(digit % 10);
        carry = digit / 10;
    }
    return sum;
}

digits subtract(const digits& a, const digits& b)  // a >= b
{
    digits difference;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int digit = a[i] - (i < b.size() ? b[i] : 0) - borrow;
        borrow = digit < 0;
        difference.push_back(digit + 10 * borrow);
    }
    trim(difference);
    return difference;
}

digits multiply(const digits& a, const digits& b)
{
    if (a.empty() || b.empty())
        return {};
    std::vector<long long> columns(a.size() + b.size() + 1, 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            columns[i + j] += a[i] * b[j];
    digits product;
    long long carry = 0;
    for (long long column : columns) {
        column += carry;
        product.push_back(static_cast<int>(column % 10));
        carry = column / 10;
    }
    trim(product);
    return product;
}

digits times_power_of_ten(const digits& number, std::int64_t power)
{
    if (number.empty())
        return number;
    if (power > 40'000)
        throw std::length_error("scale too large for the reference");
    digits shifted(static_cast<std::size_t>(power), 0);
    shifted.insert(shifted.end(), number.begin(), number.end());
    return shifted;
}

// A number read: magnitude × 10^exponent, or an infinity or a NaN.
struct exact_value {
    enum { finite, infinity, not_a_number } kind = finite;
    bool negative = false;
    digits magnitude;
    std::int64_t exponent = 0;
};

// The digit rule: the first `kept` significant digits of `text`, and a
// digit 1 after them if any later digit is nonzero. Each digit dropped or
// added moves `exponent` by `digit_weight` (1 for a power of ten, 4 for a
// power of two).
void keep_significant(std::string& text, std::int64_t& exponent, std::size_t kept, int digit_weight)
{
    text.erase(0, std::min(text.find_first_not_of('0'), text.size()));
    if (text.size() <= kept)
        return;
    const bool nonzero_dropped = text.find_first_not_of('0', kept) != std::string::npos;
    exponent += static_cast<std::int64_t>(text.size() - kept) * digit_weight;
    text.resize(kept);
    if (nonzero_dropped) {
        text += '1';
        exponent -= digit_weight;
    }
}

void set_decimal(exact_value& value, std::string text, std::int64_t exponent)
{
    keep_significant(text, exponent, 800, 1);
    value.magnitude = from_text(text);
    value.exponent = exponent;
}

int hex_digit(char c)
{
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// text (hexadecimal digits) × 2^exponent, its order held within 2^±1200,
// written in decimal and then read as a decimal.
void set_hexadecimal(exact_value& value, std::string text, std::int64_t exponent)
{
    keep_significant(text, exponent, 20, 4);
    digits magnitude;
    for (char c : text)
        magnitude = add(multiply(magnitude, from_text("16")), from_text(std::to_string(hex_digit(c))));
    // Zero has no order to hold, whatever its exponent.
    if (magnitude.empty()) {
        value.magnitude = magnitude;
        value.exponent = 0;
        return;
    }
    const std::int64_t order = 4 * static_cast<std::int64_t>(text.size() - 1) +
                               (32 - __builtin_clz(static_cast<unsigned>(hex_digit(text[0])))) + exponent;
    if (order > 1200 || order <= -1200) {
        magnitude = from_text("1");
        exponent = order > 0 ? 1200 : -1200;
    }
    std::int64_t decimal_exponent = 0;
    for (; exponent > 0; --exponent)
        magnitude = multiply(magnitude, from_text("2"));
    for (; exponent < 0; ++exponent) {
        magnitude = multiply(magnitude, from_text("5"));
        --decimal_exponent;
    }
    std::string decimal;
    for (std::size_t i = magnitude.size(); i-- > 0;)
        decimal += static_cast<char>('0' + magnitude[i]);
    set_decimal(value, decimal, decimal_exponent);
}

std::int64_t read_exponent(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        throw std::invalid_argument("an exponent without digits");
    std::int64_t exponent = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            throw std::invalid_argument("an exponent with a non-digit");
        // Explicit exponents count up to 10^15, as the rule says.
        exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), 1'000'000'000'000'000);
    }
    return negative ? -exponent : exponent;
}

std::string lower(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(c | 0x20);
    return result;
}

exact_value read_number(std::string_view text)
{
    exact_value value;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        value.negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (lower(text) == "inf" || lower(text) == "infinity") {
        value.kind = exact_value::infinity;
        return value;
    }
    if (lower(text) == "nan") {
        value.kind = exact_value::not_a_number;
        return value;
    }
    const bool hexadecimal = text.size() > 1 && text[0] == '0' && (text[1] | 0x20) == 'x';
    if (hexadecimal)
        text.remove_prefix(2);
    const char exponent_letter = hexadecimal ? 'p' : 'e';
    const std::size_t letter = std::min(text.find(exponent_letter), text.find(static_cast<char>(exponent_letter - 32)));
    std::int64_t exponent = letter == std::string_view::npos ? 0 : read_exponent(text.substr(letter + 1));
    const std::string_view significand = text.substr(0, letter);
    std::string digit_text;
    bool after_point = false;
    for (char c : significand) {
        if (c == '.' && !after_point) {
            after_point = true;
            continue;
        }
        const bool valid = hexadecimal ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : (c >= '0' && c <= '9');
        if (!valid)
            throw std::invalid_argument("not a number: " + std::string(text));
        digit_text += c;
        if (after_point)
            exponent -= hexadecimal ? 4 : 1;
    }
    if (digit_text.empty())
        throw std::invalid_argument("a number without digits");
    if (hexadecimal)
        set_hexadecimal(value, digit_text, exponent);
    else
        set_decimal(value, digit_text, exponent);
    return value;
}

}  // namespace

bool relative_reference_match(std::string_view out_number, std::string_view sol_number, std::string_view absolute,
                              std::string_view relative)
{
    const exact_value p = read_number(out_number);
    const exact_value j = read_number(sol_number);
    if (p.kind == exact_value::not_a_number || j.kind == exact_value::not_a_number)
        return p.kind == j.kind;
    if (p.kind == exact_value::infinity || j.kind == exact_value::infinity)
        return p.kind == j.kind && p.negative == j.negative;
    const exact_value a = read_number(absolute);
    const exact_value r = read_number(relative);
    // Every quantity as an integer times 10^scale.
    const std::int64_t scale = std::min({p.exponent, j.exponent, a.exponent, r.exponent + j.exponent});
    const digits p_scaled = times_power_of_ten(p.magnitude, p.exponent - scale);
    const digits j_scaled = times_power_of_ten(j.magnitude, j.exponent - scale);
    const digits a_scaled = times_power_of_ten(a.magnitude, a.exponent - scale);
    const digits rj_scaled = times_power_of_ten(multiply(r.magnitude, j.magnitude), r.exponent + j.exponent - scale);
    digits difference;
    if (p.negative != j.negative)
        difference = add(p_scaled, j_scaled);
    else
        difference = compare(p_scaled, j_scaled) >= 0 ? subtract(p_scaled, j_scaled) : subtract(j_scaled, p_scaled);
    return compare(difference, a_scaled) <= 0 || compare(difference, rj_scaled) <= 0;
}
