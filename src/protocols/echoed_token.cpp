#include "echoed_token.h"

#include <string_view>
#include <unistd.h>

#include "common/escaped_bytes.h"
#include "common/value_kind.h"

namespace {

bool is_white_space(char byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// Bytes of the file from `offset` on: a token's beginning, or white space
// before it, is rarely longer.
constexpr std::size_t reread_length = 4096;

}  // namespace

std::string echoed_token(std::FILE* file, const stream_reader& in, std::uint64_t start, std::uint64_t end, int result)
{
    if (result == input_ended)
        return {};
    // The bytes from `window_offset` on that are at hand, and whether the
    // token may have begun before them.
    std::string reread;
    std::string_view window;
    std::uint64_t window_offset = start;
    bool cut_before = false;
    const auto buffered_from = [&](std::uint64_t offset) {
        const char* const first = in.cursor() - (in.offset() - offset);
        return std::string_view(first, static_cast<std::size_t>(in.limit() - first));
    };
    if (start >= in.fill_offset()) {
        window = buffered_from(start);
    } else {
        reread.resize(reread_length);
        const ssize_t got = pread(fileno(file), reread.data(), reread.size(), static_cast<off_t>(start));
        if (got > 0) {
            reread.resize(static_cast<std::size_t>(got));
            window = reread;
        } else {
            window_offset = in.fill_offset();
            window = buffered_from(window_offset);
            cut_before = true;
        }
    }
    std::size_t first = 0;
    while (first < window.size() && is_white_space(window[first]))
        ++first;
    std::size_t length = 0;
    if (result == value_stored && window_offset + first <= end) {
        length = static_cast<std::size_t>(end - (window_offset + first));
    } else {
        while (first + length < window.size() && !is_white_space(window[first + length]))
            ++length;
    }
    const std::string_view token = window.substr(first, length);
    std::string echoed = cut_before ? "..." : "";
    echoed += escaped_bytes(token.substr(0, echo_limit));
    if (length > echo_limit || token.size() < length)
        echoed += "...";
    return echoed;
}
