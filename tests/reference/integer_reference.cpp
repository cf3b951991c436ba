#include "integer_reference.h"

#include <charconv>
#include <limits>
#include <string>

#include "common/value_kind.h"

namespace {

bool is_c_white_space(char c)
{
    switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
        return true;
    default:
        return false;
    }
}

}  // namespace

reference_read<std::int64_t> read_integer_reference(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && is_c_white_space(text[at]))
        ++at;
    if (at == text.size())
        return {input_ended, 0, at};

    std::string token;
    if (text[at] == '-' || text[at] == '+')
        token.push_back(text[at++]);
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        token.push_back(text[at++]);
    if (token.empty() || token.back() < '0' || token.back() > '9')
        return {not_a_value, 0, at};

    const bool negative = token.front() == '-';
    // std::from_chars takes a minus sign but no plus sign.
    const std::size_t digits_from = token.front() == '+' ? 1 : 0;
    std::int64_t value = 0;
    const std::from_chars_result converted =
        std::from_chars(token.data() + digits_from, token.data() + token.size(), value);
    if (converted.ec == std::errc::result_out_of_range)
        value = negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return {value_stored, value, at};
}
