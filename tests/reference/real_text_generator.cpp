#include "real_text_generator.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

namespace {

using limits = std::numeric_limits<double>;

// Text that, right after a number, may continue it, end it, or start another.
constexpr std::string_view glue[] = {
    "e", "E", "e+", "e-", "E5", "x", "X", "p", "P", "p-", ".", "..", ".5", "+", "-", "(1)", "(", ")",
    "i", "n", "a", "f", "y", "inf", "nan", "0x", "1", "9", ",", ",5", "_", "/", "#", "\x80", "\xa0",
    "\xff", std::string_view("\0", 1),
};

// Doubles at the edges of the format and of its rounding, where conversions slip.
const double special_doubles[] = {
    0.0,
    limits::denorm_min(),
    2 * limits::denorm_min(),
    std::nextafter(limits::min(), 0.0),
    limits::min(),
    std::nextafter(1.0, 0.0),
    1.0,
    0.1,
    9007199254740992.0,
    1e23,
    8.02679378582141e+34,
    std::nextafter(limits::max(), 0.0),
    limits::max(),
};

}  // namespace

void real_text_generator::append_piece(std::string& text)
{
    append_white_space(text);
    const std::uint64_t kind = below(100);
    if (kind < 17)
        append_decimal(text);
    else if (kind < 25)
        append_short_decimal(text);
    else if (kind < 40)
        append_printed_double(text);
    else if (kind < 52)
        append_decimal_halfway(text);
    else if (kind < 58)
        append_hexadecimal_halfway(text);
    else if (kind < 70)
        append_hexadecimal(text);
    else if (kind < 80)
        append_word(text);
    else if (kind < 84)
        append_long_digits(text);
    else if (kind < 90)
        append_extreme_exponent(text);
    else if (kind < 94)
        append_junk(text);
    else
        append_glue(text);
    if (percent(25))
        append_glue(text);
}

void real_text_generator::append_white_space(std::string& text)
{
    constexpr std::string_view white_space = "  \n\n\t\r\v\f";
    const std::uint64_t shape = below(100);
    const std::size_t count = shape < 12 ? 0 : shape < 70 ? 1 : shape < 95 ? length(2, 4) : length(5, 40);
    for (std::size_t i = 0; i < count; ++i)
        text.push_back(white_space[below(white_space.size())]);
}

void real_text_generator::append_sign(std::string& text)
{
    const std::uint64_t shape = below(100);
    if (shape < 20)
        text += '-';
    else if (shape < 28)
        text += '+';
    else if (shape < 30)
        text += shape == 28 ? "+-" : "--";
}

void real_text_generator::append_digits(std::string& text, std::size_t count, bool hexadecimal)
{
    constexpr std::string_view decimal_digits = "0123456789";
    constexpr std::string_view hex_digits = "0123456789abcdefABCDEF";
    const std::string_view digits = hexadecimal ? hex_digits : decimal_digits;
    // Runs of zeros and of nines sit on rounding boundaries.
    const std::uint64_t shape = below(10);
    for (std::size_t i = 0; i < count; ++i) {
        if (shape == 0)
            text += '0';
        else if (shape == 1)
            text += hexadecimal ? 'f' : '9';
        else
            text += digits[below(digits.size())];
    }
}

void real_text_generator::append_letter(std::string& text, char lower)
{
    text += percent(30) ? static_cast<char>(lower - 'a' + 'A') : lower;
}

std::size_t real_text_generator::digit_count()
{
    const std::uint64_t shape = below(100);
    if (shape < 8)
        return 0;
    if (shape < 55)
        return length(1, 3);
    if (shape < 80)
        return length(4, 19);
    if (shape < 93)
        return length(20, 40);
    return length(41, 1500);
}

double real_text_generator::random_double()
{
    const std::uint64_t shape = below(10);
    if (shape < 5)
        return std::bit_cast<double>(static_cast<std::uint64_t>(random_()));
    if (shape < 7)
        return std::bit_cast<double>(random_() & 0x000F'FFFF'FFFF'FFFF);  // subnormal
    if (shape == 7)
        return 1.0 + std::ldexp(static_cast<double>(below(1u << 20)), -static_cast<int>(length(20, 52)));
    if (shape == 8)
        return static_cast<double>(random_() >> below(64));
    return special_doubles[below(std::size(special_doubles))];
}

void real_text_generator::append_decimal(std::string& text)
{
    append_sign(text);
    if (percent(10))
        append_digits(text, length(1, 30));
    append_digits(text, digit_count());
    if (percent(50)) {
        text += '.';
        append_digits(text, digit_count());
    }
    if (percent(35)) {
        append_letter(text, 'e');
        if (percent(50))
            text += percent(50) ? '-' : '+';
        const std::uint64_t shape = below(100);
        append_digits(text, shape < 10 ? 0 : shape < 90 ? length(1, 3) : length(4, 25));
    }
}

void real_text_generator::append_hexadecimal(std::string& text)
{
    append_sign(text);
    text += '0';
    append_letter(text, 'x');
    const std::uint64_t shape = below(100);
    append_digits(text, shape < 15 ? 0 : shape < 90 ? length(1, 16) : length(17, 60), true);
    if (percent(40)) {
        text += '.';
        append_digits(text, percent(20) ? 0 : length(1, 30), true);
    }
    if (percent(60)) {
        append_letter(text, 'p');
        if (percent(50))
            text += percent(50) ? '-' : '+';
        const std::uint64_t exponent_shape = below(100);
        append_digits(text, exponent_shape < 10 ? 0 : exponent_shape < 95 ? length(1, 4) : length(5, 30));
    }
}

void real_text_generator::append_word(std::string& text)
{
    append_sign(text);
    const std::string_view word = percent(50) ? "infinity" : "nan";
    const std::uint64_t shape = below(100);
    const std::size_t letters = shape < 40 ? word.size() : shape < 70 ? 3 : length(1, word.size());
    for (std::size_t i = 0; i < letters; ++i)
        append_letter(text, word[i]);
    if (percent(20)) {
        constexpr std::string_view suffixes[] = {"(1)", "(", "ity", "inity", "e", "x", "y", "(nan)"};
        text += suffixes[below(std::size(suffixes))];
    }
}

void real_text_generator::append_printed_double(std::string& text)
{
    double value = random_double();
    if (percent(20))
        value = -value;
    char printed[512];
    switch (below(5)) {
    case 0:
        std::snprintf(printed, sizeof printed, "%.*g", static_cast<int>(length(1, 17)), value);
        break;
    case 1:
        std::snprintf(printed, sizeof printed, percent(50) ? "%.17e" : "%.17E", value);
        break;
    case 2:
        std::snprintf(printed, sizeof printed, percent(50) ? "%a" : "%A", value);
        break;
    case 3:
        if (std::fabs(value) < 1e30)
            std::snprintf(printed, sizeof printed, "%.*f", static_cast<int>(length(0, 30)), value);
        else
            std::snprintf(printed, sizeof printed, "%g", value);
        break;
    default:
        std::snprintf(printed, sizeof printed, "%.*e", static_cast<int>(length(15, 25)), value);
        break;
    }
    text += printed;
}

// The shapes that files hold most, at the edges of reading them in one step:
// 15 to 20 significand digits around 2^53 or 10^19, a point anywhere,
// exponents near +-22 and padded to 1 to 5 digits, and a sign that may be '+'.
void real_text_generator::append_short_decimal(std::string& text)
{
    constexpr std::string_view significands[] = {"9007199254740991", "9007199254740992", "9007199254740993",
                                                 "18014398509481984", "9999999999999999999", "10000000000000000000",
                                                 "1844674407370955161", "123456789012345678", "1"};
    std::string digits;
    if (percent(50))
        digits = significands[below(std::size(significands))];
    else
        append_digits(digits, length(1, 20));
    if (percent(15))
        text += percent(50) ? '+' : '-';
    const std::size_t point = below(digits.size() + 2);
    if (point > digits.size()) {
        text += digits;
    } else {
        text.append(digits, 0, point);
        text += '.';
        text.append(digits, point);
    }
    if (percent(60)) {
        append_letter(text, 'e');
        const int exponent = static_cast<int>(length(0, 50)) - 25;
        if (exponent < 0 || percent(30))
            text += exponent < 0 ? '-' : '+';
        const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
        text.append(length(magnitude.size(), 5) - magnitude.size(), '0');
        text += magnitude;
    }
}

// The exact decimal of the point halfway between a double and the next one
// up, or a number just below or just above it. long double holds that point
// exactly: it has 64 significant bits and the point needs 54.
void real_text_generator::append_decimal_halfway(std::string& text)
{
    double low = std::fabs(random_double());
    if (!std::isfinite(low))
        low = limits::max();
    const double next = std::nextafter(low, limits::infinity());
    const long double high = std::isinf(next) ? std::ldexp(1.0L, 1024) : next;
    const long double halfway = low + (high - low) / 2;
    char printed[900];
    std::snprintf(printed, sizeof printed, "%.800Le", halfway);
    std::string_view whole = printed;
    const std::size_t letter = whole.find('e');
    std::string significand(whole.substr(0, letter));
    const std::string_view exponent = whole.substr(letter + 1);
    significand.erase(significand.find_last_not_of('0') + 1);
    if (significand.back() == '.')
        significand.pop_back();
    const bool has_point = significand.find('.') != std::string::npos;

    if (percent(15))
        text += '-';
    const std::size_t tail = percent(85) ? length(1, 40) : length(700, 1200);
    switch (below(3)) {
    case 0:  // the tie itself
        text += significand;
        break;
    case 1:  // just below: the last digit one less, then nines
        --significand.back();
        text += significand;
        if (!has_point)
            text += '.';
        text.append(tail, '9');
        break;
    default:  // just above: zeros, then a one
        text += significand;
        if (!has_point)
            text += '.';
        text.append(tail, '0');
        text += '1';
        break;
    }
    append_letter(text, 'e');
    text += exponent;
}

// The same in the hexadecimal form: one more hex digit after the thirteen of
// a double's fraction puts the number halfway (8), below (7fff) or above (8001).
void real_text_generator::append_hexadecimal_halfway(std::string& text)
{
    double low = std::fabs(random_double());
    if (!std::isfinite(low))
        low = limits::max();
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.13a", low);
    std::string number = printed;
    const std::size_t letter = number.find('p');
    std::string extra;
    const std::size_t tail = length(0, 30);
    switch (below(3)) {
    case 0:
        extra = "8";
        break;
    case 1:
        extra = "7" + std::string(tail, 'f');
        break;
    default:
        extra = "8" + std::string(tail, '0') + "1";
        break;
    }
    number.insert(letter, extra);
    if (percent(15))
        text += '-';
    text += number;
}

// Hundreds to thousands of digits, scaled by the exponent to land anywhere
// from beyond the largest double to below the smallest.
void real_text_generator::append_long_digits(std::string& text)
{
    append_sign(text);
    const std::size_t count = length(50, 3000);
    const std::size_t point = below(count + 1);
    std::string digits;
    append_digits(digits, count);
    // The number of digits before the point that the value would have.
    const std::int64_t order = static_cast<std::int64_t>(length(0, 660)) - 340;
    std::int64_t exponent = 0;
    if (percent(30)) {
        const std::size_t zeros = length(1, 2000);
        text += "0.";
        text.append(zeros, '0');
        text += digits;
        exponent = order + static_cast<std::int64_t>(zeros);
    } else {
        text.append(digits, 0, point);
        text += '.';
        text.append(digits, point);
        exponent = order - static_cast<std::int64_t>(point);
    }
    append_letter(text, 'e');
    text += std::to_string(exponent);
}

// Exponents of many digits, leading zeros included, around the edges of the
// range and far past them.
void real_text_generator::append_extreme_exponent(std::string& text)
{
    append_sign(text);
    constexpr std::string_view significands[] = {"0", "1", "9.99", "4.9", "2.4703282292062328", "1.8", ".5",
                                                 "17976931348623157", "0.0"};
    const bool hexadecimal = percent(20);
    if (hexadecimal) {
        text += "0x1";
        if (percent(50))
            append_digits(text, length(1, 14), true);
    } else {
        text += significands[below(std::size(significands))];
    }
    append_letter(text, hexadecimal ? 'p' : 'e');
    if (percent(50))
        text += percent(50) ? '-' : '+';
    const std::size_t zeros = percent(50) ? length(1, 50) : 0;
    text.append(zeros, '0');
    if (percent(40)) {
        constexpr std::string_view near_edges[] = {"306", "307", "308", "309", "310", "320",
                                                   "323", "324", "325", "1022", "1074", "1075"};
        text += near_edges[below(std::size(near_edges))];
    } else {
        append_digits(text, length(15, 60));
    }
}

void real_text_generator::append_glue(std::string& text)
{
    text += glue[below(std::size(glue))];
}

void real_text_generator::append_junk(std::string& text)
{
    const std::size_t count = length(1, 5);
    for (std::size_t i = 0; i < count; ++i)
        text += static_cast<char>(below(256));
}
