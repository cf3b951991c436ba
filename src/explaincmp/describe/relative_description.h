// The relative-tolerance kinds' values as explaincmp tells them: both numbers
// as printed, the exact difference, both tolerances of the rule (A, and R
// times |J|) and by how much each missed, from relcmp's own exact rule; and
// the notes: a checker deciding in double that would decide the pair the
// other way, and J = 0, where the relative tolerance is 0.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "common/stream_reader.h"
#include "files/compared_files.h"
#include "record/explanation.h"
#include "record/run_recorder.h"
#include "relcmp/relative_kind.h"

// The pair that decided, read again as the kind reads it, the two values
// held in `out` and `sol`.
void describe_relative_pair(explanation& told, const relative_value& out, const relative_value& sol,
                            const tolerances& rule);

// The first matched pair of the run at a tolerance exactly, and the first
// that a rule decided on the nearest doubles would reject.
void note_relative_matches(explanation& told, const run_recorder<std::uint64_t>& run, const compared_files& files);

template <tolerances Rule>
[[gnu::noinline]] void describe_values(explanation& told, const run_recorder<std::uint64_t>& run,
                                       const compared_files& files, relative_kind<Rule>)
{
    note_relative_matches(told, run, files);
    if (told.out.read != read_outcome::value || told.sol.read != read_outcome::value)
        return;
    // On the heap: a value keeps the scanner's record of its digits, and a
    // tight stack limit leaves no room for two buffers.
    const auto buffers = std::make_unique<stream_reader::buffer[]>(2);
    const auto values = std::make_unique<relative_value[]>(2);
    if (fseeko(files.out, static_cast<off_t>(told.out.offset), SEEK_SET) != 0 ||
        fseeko(files.sol, static_cast<off_t>(told.sol.offset), SEEK_SET) != 0)
        return;
    stream_reader out(files.out, buffers[0]);
    stream_reader sol(files.sol, buffers[1]);
    if (relative_kind<Rule>::read_value(out, values[0]) == value_stored &&
        relative_kind<Rule>::read_value(sol, values[1]) == value_stored)
        describe_relative_pair(told, values[0], values[1], Rule);
}
