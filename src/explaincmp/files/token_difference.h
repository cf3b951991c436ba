// Where two long tokens first differ: the length of their common beginning
// and the bytes of each from there, found through fixed buffers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "record/explanation.h"

struct token_extent {
    std::FILE* file;  // seekable
    std::uint64_t offset;
    std::uint64_t length;
};

// Whether `count` bytes at a and at b are alike under a kind's rule.
using byte_rule = bool (*)(const char* a, const char* b, std::size_t count);

// Byte for byte.
bool same_bytes(const char* a, const char* b, std::size_t count);

// Where the tokens first differ under `alike`, as far as the second pass
// reads them.
first_difference find_first_difference(const token_extent& out, const token_extent& sol, byte_rule alike);
