// The two files that a protocol's command line names, opened, or the failure
// that stops the program before any comparison.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "run_outcome.h"

struct named_files {
    std::FILE* out = nullptr;
    std::FILE* sol = nullptr;
    std::optional<run_outcome> failure;
};

// Opens `path` for reading. Where it does not open, or is missing (nullptr),
// gives nullptr and sets `why` to the path, escaped and quoted, and the reason.
std::FILE* open_named(const char* path, std::string& why);
