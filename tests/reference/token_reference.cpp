#include "token_reference.h"

#include "common/value_kind.h"

namespace {

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

reference_read<std::string> read_token_reference(std::string_view text)
{
    reference_read<std::string> read;
    std::size_t i = 0;
    while (i < text.size() && is_space(text[i]))
        ++i;
    if (i == text.size()) {
        read.result = input_ended;
        read.consumed = i;
        return read;
    }
    const std::size_t start = i;
    while (i < text.size() && !is_space(text[i]))
        ++i;
    read.result = value_stored;
    read.value = std::string(text.substr(start, i - start));
    read.consumed = i;
    return read;
}

std::string lowered_letters(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lowered;
}

std::vector<std::vector<std::string>> lines_of_tokens(std::string_view text)
{
    std::vector<std::vector<std::string>> lines(1);
    std::string token;
    for (const char c : text) {
        if (!is_space(c)) {
            token.push_back(c);
            continue;
        }
        if (!token.empty())
            lines.back().push_back(token);
        token.clear();
        if (c == '\n')
            lines.emplace_back();
    }
    if (!token.empty())
        lines.back().push_back(token);
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}
