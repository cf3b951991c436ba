#include "big_integer_reference.h"

#include "common/value_kind.h"

reference_read<std::string> read_big_integer_reference(std::string_view text)
{
    reference_read<std::string> read;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    if (i == text.size()) {
        read.result = input_ended;
        read.consumed = i;
        return read;
    }
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;
    std::string digits;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        digits.push_back(text[i++]);
    read.consumed = i;
    if (digits.empty()) {
        read.result = not_a_value;
        return read;
    }
    digits.erase(0, digits.find_first_not_of('0'));
    read.result = value_stored;
    read.value = digits.empty() ? "0" : (negative ? "-" : "") + digits;
    return read;
}
