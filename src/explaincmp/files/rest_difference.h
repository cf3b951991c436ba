// Whether the rests of two files are the same bytes, from the text at which
// the run stopped in both: compared through fixed buffers as far as the
// second pass may read each file, with the line feeds among the bytes alike
// counted, so that where they first differ can be told in each file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "files/compared_files.h"

struct rest_comparison {
    std::uint64_t common_length = 0;        // bytes alike from both offsets on
    std::uint64_t line_feeds = 0;           // among them
    std::uint64_t after_last_line_feed = 0;  // of them, after the latest line feed, or all of them
    bool same = false;                      // both files end there: the rests are the same
    bool bounded = false;                   // what the second pass may read ended first
};

struct rest_extent {
    std::FILE* file;  // seekable
    std::uint64_t offset;
    file_extent extent;
};

rest_comparison compare_rests(const rest_extent& out, const rest_extent& sol);

// Up to `count` bytes from `from` past the rest's start, never past what the
// second pass may read: fewer there, at the file's end or on a read error.
std::size_t read_rest_at(const rest_extent& rest, std::uint64_t from, char* into, std::size_t count);
