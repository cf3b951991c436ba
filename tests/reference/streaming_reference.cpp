#include "streaming_reference.h"


std::vector<std::string> right_stripped_lines(std::string_view text)
{
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    for (std::string& line : lines)
        line.erase(line.find_last_not_of(" \t\r\v\f") + 1);
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

bool is_decimal_reference(const std::string& token)
{
    // The token split at its first e or E: a mantissa of one sign, digits
    // and at most one point with a digit beside it, and an exponent of one
    // sign and digits.
    const std::size_t e = token.find_first_of("eE");
    const std::string mantissa = token.substr(0, e);
    const std::string exponent = e == std::string::npos ? "" : token.substr(e + 1);
    const auto unsigned_part = [](const std::string& part) {
        return part.empty() || (part[0] != '+' && part[0] != '-') ? part : part.substr(1);
    };
    const std::string digits_and_point = unsigned_part(mantissa);
    const std::string exponent_digits = unsigned_part(exponent);
    const bool one_point_at_most = digits_and_point.find('.') == digits_and_point.rfind('.');
    return digits_and_point.find_first_not_of("0123456789.") == std::string::npos && one_point_at_most &&
           digits_and_point.find_first_of("0123456789") != std::string::npos &&
           (e == std::string::npos ||
            (!exponent_digits.empty() && exponent_digits.find_first_not_of("0123456789") == std::string::npos));
}

std::optional<std::uint64_t> case_number_reference(const std::string& token)
{
    if (token.size() < 3 || token.front() != '#' || token.back() != ':')
        return std::nullopt;
    const std::string digits = token.substr(1, token.size() - 2);
    if (digits.size() > 19 || digits[0] == '0' || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoull(digits);
}
