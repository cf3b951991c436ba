#include "echoed_token.h"

#include <algorithm>
#include <string_view>

#include "common/escaped_bytes.h"
#include "common/read_results.h"
#include "common/scanning.h"
#include "file_reread.h"

namespace {

bool is_white(char byte)
{
    return white_space_bytes[static_cast<unsigned char>(byte)];
}

std::size_t white_space_length(std::string_view bytes)
{
    std::size_t length = 0;
    while (length < bytes.size() && is_white(bytes[length]))
        ++length;
    return length;
}

std::size_t token_length(std::string_view bytes)
{
    std::size_t length = 0;
    while (length < bytes.size() && !is_white(bytes[length]))
        ++length;
    return length;
}

// `length` bytes of a token whose first bytes are `bytes`, escaped and cut.
std::string cut(std::string_view bytes, std::uint64_t length)
{
    return escaped_bytes(bytes.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(length, echo_limit)))) +
           (length > echo_limit ? "..." : "");
}

// A read whose echo is every byte it took, from its first.
bool echoes_every_byte(echoed_read read)
{
    return read == echoed_read::white_space || read == echoed_read::in_place;
}

constexpr std::size_t reread_chunk = 64 * 1024;

// The read's echo from the file itself: the white space from `start` is
// passed, up to `end`, and the token read from its first byte.
std::string reread_echo(const file_reread& file, std::uint64_t start, std::uint64_t end, echoed_read read)
{
    std::string chunk(std::max(reread_chunk, echo_limit + 1), '\0');
    if (echoes_every_byte(read)) {
        const std::size_t got = file.read(start, chunk.data(), echo_limit + 1);
        return cut(std::string_view(chunk.data(), got), end - start);
    }
    std::uint64_t first = start;
    while (first < end) {
        const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(reread_chunk, end - first));
        const std::size_t got = file.read(first, chunk.data(), wanted);
        const std::size_t white = white_space_length(std::string_view(chunk.data(), got));
        first += white;
        if (white < got || got < wanted)
            break;
    }
    const std::string_view token(chunk.data(), file.read(first, chunk.data(), echo_limit + 1));
    return cut(token, read == echoed_read::value && first <= end ? end - first : token_length(token));
}

}  // namespace

std::string echoed_token(std::FILE* file, const stream_reader& in, std::uint64_t start, std::uint64_t end,
                         echoed_read read)
{
    if (const std::optional<file_reread> again = file_reread::of(file, in))
        return reread_echo(*again, start, end, read);
    // From a pipe: the bytes that the buffer holds, from `from` on.
    const auto buffered_from = [&](std::uint64_t from) {
        const char* const first = in.cursor() - (in.offset() - from);
        return std::string_view(first, static_cast<std::size_t>(in.limit() - first));
    };
    const std::uint64_t fill = in.fill_offset();
    if (start >= fill) {
        std::string_view window = buffered_from(start);
        if (echoes_every_byte(read))
            return cut(window, end - start);
        const std::size_t white = white_space_length(window);
        window.remove_prefix(white);
        const std::uint64_t first = start + white;
        return cut(window, read == echoed_read::value && first <= end ? end - first : token_length(window));
    }
    // The read began before the buffer. A comparison in lockstep may have
    // read on past `end`, and what the buffer holds of a value then goes on
    // from its first byte.
    const std::string_view window = buffered_from(fill);
    if (read == echoed_read::white_space)
        return "..." + cut(window, white_space_length(window));
    if (read == echoed_read::in_place)
        return "..." + cut(window, end > fill ? end - fill : 0);
    if (read == echoed_read::value && end <= fill)
        return "..." + cut(window, token_length(window));
    // White space at the buffer's first byte: the token begins in it.
    const std::size_t white = white_space_length(window);
    const std::string_view token = window.substr(white);
    const std::uint64_t length =
        read == echoed_read::value && end > fill + white ? end - fill - white : token_length(token);
    return (white == 0 ? "..." : "") + cut(token, length);
}
