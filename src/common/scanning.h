// What both value readers share: the C locale's character classes, which no
// locale setting can change here, and the white space skip before each value.
#pragma once

#include "stream_reader.h"

// Exactly the six white space characters of the C locale. A NUL byte, 0xA0 or
// any other byte is not white space.
constexpr bool is_white_space(int c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr bool is_digit(int c)
{
    return static_cast<unsigned>(c - '0') < 10;
}

// Letters compare in either case: OR-ing 0x20 maps 'E' to 'e' and can map
// no other byte onto a lower-case letter.
constexpr int lower_case(int c)
{
    return c | 0x20;
}

constexpr bool is_letter(int c)
{
    return static_cast<unsigned>(lower_case(c) - 'a') < 26;
}

// Consumes white space; false when the input ends before anything else.
inline bool skip_white_space(stream_reader& in)
{
    for (;;) {
        const char* p = in.cursor();
        while (is_white_space(static_cast<unsigned char>(*p)))
            ++p;
        in.consume_to(p);
        if (p != in.limit())
            return true;
        if (!in.refill())
            return false;
    }
}
