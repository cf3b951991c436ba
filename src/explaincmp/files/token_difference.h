// Where two long tokens first differ: the length of their common beginning
// and the bytes of each from there, found through fixed buffers.
#pragma once

#include <cstdint>
#include <cstdio>

#include "record/explanation.h"

struct token_extent {
    std::FILE* file;  // seekable
    std::uint64_t offset;
    std::uint64_t length;
};

first_difference find_first_difference(const token_extent& out, const token_extent& sol);
