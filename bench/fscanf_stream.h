// What the fscanf baselines read: the opened FILE* itself, which buffers on
// its own, so the reader's buffer that the comparison run offers stays unused.
#pragma once

#include <cstdio>

#include "common/stream_reader.h"

struct fscanf_stream {
    fscanf_stream(std::FILE* opened, stream_reader::buffer&) : file(opened) {}

    std::FILE* file;
};
