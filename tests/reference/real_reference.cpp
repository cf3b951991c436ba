#include "real_reference.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "common/value_kind.h"

namespace {

// Every state is a beginning of some number; `accepting` ones are whole numbers.
enum class state {
    start,
    sign,
    leading_zero,         // "0": a number, and maybe the start of "0x"
    integer,              // "12"
    point,                // "." with no digit yet
    fraction,             // "1." or ".5" or "1.5"
    exponent_letter,      // "1e"
    exponent_sign,        // "1e-"
    exponent_digits,      // "1e-5"
    hex_prefix,           // "0x"
    hex_integer,          // "0x1f"
    hex_point,            // "0x." with no hex digit yet
    hex_fraction,         // "0x1." or "0x.8" or "0x1.8"
    hex_exponent_letter,  // "0x1p"
    hex_exponent_sign,    // "0x1p+"
    hex_exponent_digits,  // "0x1p+3"
    word,                 // a beginning of "infinity" or "nan"
};

struct machine {
    state current = state::start;
    const char* word = nullptr;  // in the word state: "infinity" or "nan"
    std::size_t word_length = 0;

    bool accepting() const
    {
        switch (current) {
        case state::leading_zero:
        case state::integer:
        case state::fraction:
        case state::exponent_digits:
        case state::hex_integer:
        case state::hex_fraction:
        case state::hex_exponent_digits:
            return true;
        case state::word:
            return word_length == 3 || word_length == 8;
        default:
            return false;
        }
    }

    // Moves on by `c`; false when `c` cannot continue the run.
    bool step(unsigned char c)
    {
        const int lower = std::tolower(c);
        const bool digit = std::isdigit(c) != 0;
        const bool hex_digit = std::isxdigit(c) != 0;
        switch (current) {
        case state::start:
            if (c == '+' || c == '-')
                return go(state::sign);
            [[fallthrough]];
        case state::sign:
            if (c == '0')
                return go(state::leading_zero);
            if (digit)
                return go(state::integer);
            if (c == '.')
                return go(state::point);
            if (lower == 'i')
                return start_word("infinity");
            if (lower == 'n')
                return start_word("nan");
            return false;
        case state::leading_zero:
            if (lower == 'x')
                return go(state::hex_prefix);
            [[fallthrough]];
        case state::integer:
            if (digit)
                return go(state::integer);
            if (c == '.')
                return go(state::fraction);
            if (lower == 'e')
                return go(state::exponent_letter);
            return false;
        case state::point:
            return digit && go(state::fraction);
        case state::fraction:
            if (digit)
                return go(state::fraction);
            if (lower == 'e')
                return go(state::exponent_letter);
            return false;
        case state::exponent_letter:
            if (c == '+' || c == '-')
                return go(state::exponent_sign);
            [[fallthrough]];
        case state::exponent_sign:
        case state::exponent_digits:
            return digit && go(state::exponent_digits);
        case state::hex_prefix:
            if (hex_digit)
                return go(state::hex_integer);
            if (c == '.')
                return go(state::hex_point);
            return false;
        case state::hex_integer:
            if (hex_digit)
                return go(state::hex_integer);
            if (c == '.')
                return go(state::hex_fraction);
            if (lower == 'p')
                return go(state::hex_exponent_letter);
            return false;
        case state::hex_point:
            return hex_digit && go(state::hex_fraction);
        case state::hex_fraction:
            if (hex_digit)
                return go(state::hex_fraction);
            if (lower == 'p')
                return go(state::hex_exponent_letter);
            return false;
        case state::hex_exponent_letter:
            if (c == '+' || c == '-')
                return go(state::hex_exponent_sign);
            [[fallthrough]];
        case state::hex_exponent_sign:
        case state::hex_exponent_digits:
            return digit && go(state::hex_exponent_digits);
        case state::word:
            if (word[word_length] == '\0' || lower != word[word_length])
                return false;
            ++word_length;
            return true;
        }
        return false;
    }

    bool go(state next)
    {
        current = next;
        return true;
    }

    bool start_word(const char* spelled)
    {
        current = state::word;
        word = spelled;
        word_length = 1;
        return true;
    }
};

bool is_c_white_space(char c)
{
    return std::string_view(" \t\n\v\f\r").find(c) != std::string_view::npos;
}

}  // namespace

reference_read<double> read_real_reference(std::string_view text)
{
    reference_read<double> reading;
    std::size_t position = 0;
    while (position < text.size() && is_c_white_space(text[position]))
        ++position;
    if (position == text.size()) {
        reading.result = input_ended;
        reading.consumed = position;
        return reading;
    }

    machine run;
    std::string token;
    while (position < text.size() && run.step(static_cast<unsigned char>(text[position])))
        token.push_back(text[position++]);
    reading.consumed = position;
    if (!run.accepting()) {
        reading.result = not_a_value;
        return reading;
    }

    char* end = nullptr;
    reading.value = std::strtod(token.c_str(), &end);
    if (end != token.c_str() + token.size())
        throw std::logic_error("strtod took " + std::to_string(end - token.c_str()) + " of the " +
                               std::to_string(token.size()) + " bytes of \"" + token + "\"");
    reading.result = value_stored;
    return reading;
}
