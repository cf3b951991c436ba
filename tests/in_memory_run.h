// The comparison run over two texts held in memory, each read through a
// reader of its own, as the checkers read their files.
#pragma once

#include <string>

#include "common/comparison_run.h"
#include "common/verdict.h"
#include "memory_streams.h"
#include "owned_reader.h"

template <class Kind>
verdict run_verdict(const std::string& out_text, const std::string& sol_text)
{
    const text_stream out_stream(out_text);
    const text_stream sol_stream(sol_text);
    owned_reader out(out_stream.get());
    owned_reader sol(sol_stream.get());
    return compare_streams<Kind>(out, sol);
}
