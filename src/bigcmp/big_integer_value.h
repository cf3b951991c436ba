// What bigcmp keeps of an integer it has read: one of up to 19 digits that
// lay in the reader's buffer as exactcmp keeps it, and any other as its sign
// and its significant digits, held in place like a token.
#pragma once

#include "common/token.h"
#include "exactcmp/integer_value.h"

struct big_integer_value {
    // length != 0: the number, read in place as exactcmp reads it.
    integer_value in_buffer;
    // Otherwise: the sign, and the digits after the leading zeros (none for
    // zero), which may go on past the buffer.
    bool negative = false;
    token_value significant_digits;
};
