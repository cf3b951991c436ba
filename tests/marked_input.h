// Reader test cases written as one string: the input, with a '$' at the point
// where reading must stop. "  -42$ x" means: reading "  -42 x" consumes
// "  -42" and leaves " x".
#pragma once

#include <string>
#include <string_view>

#include "common/stream_reader.h"

struct marked_input {
    std::string text;    // the whole input, marker removed
    std::string unread;  // what must be left after the read
};

inline marked_input split_at_marker(std::string_view marked)
{
    const std::size_t marker = marked.find('$');
    return {std::string(marked.substr(0, marker)) + std::string(marked.substr(marker + 1)),
            std::string(marked.substr(marker + 1))};
}

// Everything the reader has not consumed yet, read to the end.
inline std::string unread_text(stream_reader& in)
{
    std::string rest;
    for (int c = in.peek(); c != stream_reader::end_of_input; c = in.peek()) {
        rest.push_back(static_cast<char>(c));
        in.advance();
    }
    return rest;
}

// The input as a failure message shows it: bytes outside printable ASCII as
// \xNN, and a long input cut down to its two ends.
inline std::string printable(std::string_view text)
{
    constexpr std::size_t shown_end = 40;
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.size() > 2 * shown_end && i == shown_end) {
            shown += "...(" + std::to_string(text.size()) + " bytes in all)...";
            i = text.size() - shown_end;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            shown.push_back(static_cast<char>(c));
        } else {
            constexpr char hex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown.push_back(hex[c >> 4]);
            shown.push_back(hex[c & 0xF]);
        }
    }
    return shown;
}
