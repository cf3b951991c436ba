#include "files/line_context.h"

#include <algorithm>
#include <string_view>

#include "common/escaped_bytes.h"
#include "files/file_window.h"

namespace {

// Of the line before the token, at most this many bytes; of the token and
// what follows it, at most this many.
constexpr std::uint64_t bytes_before_token = 32;
constexpr std::size_t bytes_from_token = shown_token_bytes;

}  // namespace

line_context context_around(std::FILE* file, std::uint64_t offset, std::uint64_t column, std::uint64_t length)
{
    line_context context;
    const std::uint64_t before = std::min(column - 1, bytes_before_token);
    context.cut_before = before < column - 1;
    // One byte more than is shown tells whether the line goes on.
    std::string window = bytes_at(file, offset - before, static_cast<std::size_t>(before) + bytes_from_token + 1);
    const std::size_t token_start = std::min(static_cast<std::size_t>(before), window.size());
    const std::size_t line_feed = window.find('\n', token_start);
    if (line_feed != std::string::npos) {
        // A line that ends in a carriage return and a line feed ends there.
        const bool carriage_return = line_feed > token_start && window[line_feed - 1] == '\r';
        window.resize(line_feed - carriage_return);
    } else if (window.size() > token_start + bytes_from_token) {
        window.resize(token_start + bytes_from_token);
        context.cut_after = true;
    }
    context.bytes = window;
    context.token_start = token_start;
    context.token_length = static_cast<std::size_t>(std::min<std::uint64_t>(length, window.size() - token_start));
    return context;
}

shown_context shown(const line_context& context)
{
    const std::string_view bytes = context.bytes;
    shown_context told;
    told.text = escaped_bytes(bytes.substr(0, context.token_start));
    told.token_start = told.text.size();
    const std::string token = escaped_bytes(bytes.substr(context.token_start, context.token_length));
    told.token_width = std::max<std::size_t>(token.size(), 1);
    told.text += token + escaped_bytes(bytes.substr(context.token_start + context.token_length));
    return told;
}
