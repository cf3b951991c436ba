// The run both checkers share: open the out file and the sol file, read one
// value from each in turn, stop at the first difference, report the verdict.
#pragma once

#include <cstdio>

#include "run_observer.h"
#include "stream_reader.h"
#include "value_kind.h"
#include "verdict.h"

// Reads value pairs until they differ (wrong answer) or until both reads of a
// pair give the same result without a value (accepted). The sol side is read
// even when the out side gave no value, and only two stored values are compared.
// The observer sees every read and every comparison (see run_observer.h).
template <class Kind, class Stream, class Observer = silent_observer>
    requires value_kind<Kind, Stream>
verdict compare_streams(Stream& out, Stream& sol, Observer&& observer = Observer{})
{
    typename Kind::value_type out_value{};
    typename Kind::value_type sol_value{};
    for (;;) {
        const int out_result = Kind::read_value(out, out_value);
        observer.after_read(stream_side::out, out, out_result, out_value);
        const int sol_result = Kind::read_value(sol, sol_value);
        observer.after_read(stream_side::sol, sol, sol_result, sol_value);
        if (out_result != sol_result)
            return verdict::wrong_answer;
        if (out_result != value_stored)
            return verdict::accepted;
        const bool matched = Kind::values_match(out_value, sol_value);
        observer.after_match(out_value, sol_value, matched);
        if (!matched)
            return verdict::wrong_answer;
    }
}

// The whole program: argv[1] is ignored, argv[2] is the out file, argv[3] the
// sol file; a missing path counts as one that does not open. Both opens are
// tried before either is looked at, and a failed out file is reported first.
// Returns the exit status. Stream is what the kind reads, made from the FILE*
// and a buffer.
template <class Kind, class Stream = stream_reader>
    requires value_kind<Kind, Stream>
int checker_main(int argc, char** argv)
{
    // Static, so that the run fits a judge's tightest stack limit.
    static stream_reader::buffer out_buffer;
    static stream_reader::buffer sol_buffer;
    std::FILE* const out_file = argc > 2 ? std::fopen(argv[2], "r") : nullptr;
    std::FILE* const sol_file = argc > 3 ? std::fopen(argv[3], "r") : nullptr;
    if (out_file == nullptr)
        return report_verdict(verdict::out_file_unopened);
    if (sol_file == nullptr)
        return report_verdict(verdict::sol_file_unopened);
    Stream out(out_file, out_buffer);
    Stream sol(sol_file, sol_buffer);
    return report_verdict(compare_streams<Kind>(out, sol));
}
