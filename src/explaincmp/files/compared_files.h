// The two files of one explained run, as the second pass sees them, with the
// names that explaincmp's messages give them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// How far the second pass may read past where the run stopped in a file:
// enough for a token's first bytes and what lies around them, and a fixed
// amount, so that a token of gigabytes, a file of 4 GiB of NUL bytes or an
// endless device costs no more to explain than to check.
constexpr std::uint64_t read_beyond_stop = std::uint64_t{1} << 20;

// What the second pass can see of a file: its first `bytes` bytes, and
// whether the file ends there; when it does not, it holds at least that many.
struct file_extent {
    std::uint64_t bytes = 0;
    bool whole = false;
};

struct compared_files {
    // Seekable; each holds what the run read of its file and, past where the
    // run stopped, read_beyond_stop bytes that the second pass may read (see
    // the extents), and no reader goes further.
    std::FILE* out;
    std::FILE* sol;
    std::string out_name;  // the paths, escaped for display
    std::string sol_name;
    file_extent out_extent;
    file_extent sol_extent;
};
