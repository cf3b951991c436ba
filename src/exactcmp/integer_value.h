// What exactcmp keeps of an integer it has read: one that lay in the reader's
// buffer as its text there, so that a pair written alike matches without
// working out either value, and any other as its value.
#pragma once

#include <cstdint>

#include <emmintrin.h>

struct integer_value {
    // The sign and digits as written, 1 to 20 bytes at `text` in the
    // reader's buffer, which keeps them until the reader's next read; 0 when
    // `converted` holds the value.
    std::int32_t length = 0;
    const char* text = nullptr;
    // The 16 bytes from `text`, as the reader loaded them to find the end.
    __m128i first_bytes{};
    std::int64_t converted = 0;

    static integer_value of(std::int64_t value)
    {
        integer_value stored;
        stored.converted = value;
        return stored;
    }
};
