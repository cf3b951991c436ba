// Bounded reads of a seekable file at a given offset, for what the report
// tells beyond the reads themselves: a line around a token, the rest of a
// word, how much of a file is left. None reads more than it is asked for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "files/compared_files.h"

// Up to `count` bytes from `offset` on: fewer at the end of the file or on a
// read error.
std::string bytes_at(std::FILE* file, std::uint64_t offset, std::size_t count);

// The bytes from `offset` up to the next white space or the end of the file,
// but never more than read_beyond_stop of them: the first `shown` bytes and
// how many there are.
struct bounded_run {
    std::string first_bytes;
    std::uint64_t length = 0;
    bool length_at_least = false;  // the bound was reached first
};
bounded_run bytes_to_white_space(std::FILE* file, std::uint64_t offset, std::size_t shown);

// How many bytes of the file follow `offset`: from its size when it is a
// regular file, otherwise as many as the second pass can see of it.
struct byte_count {
    std::uint64_t count = 0;
    bool at_least = false;  // more may follow
};
byte_count bytes_after(std::FILE* file, const file_extent& extent, std::uint64_t offset);
