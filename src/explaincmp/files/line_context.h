// The line that holds a token, cut to a window around it, as compilers show a
// source line: the window's bytes and where the token lies in them. A line may
// be a gigabyte long, so only the window is read.
#pragma once

#include <cstdint>
#include <cstdio>

#include "record/explanation.h"

// The window around the token of `length` bytes at `offset`, which lies at
// `column` of its line; a token of no bytes (the end of a file) is a place.
line_context context_around(std::FILE* file, std::uint64_t offset, std::uint64_t column, std::uint64_t length);

// The window as it is shown: its bytes escaped, without marks where it was
// cut, and the token's place in that text, in characters.
struct shown_context {
    std::string text;
    std::size_t token_start = 0;
    std::size_t token_width = 0;  // at least 1, so that a place can be marked
};
shown_context shown(const line_context& context);
