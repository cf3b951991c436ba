// A protocol's lightest watch over the comparison run: the two reads that
// ended it, which is all that an accepted run's message tells, and where both
// files' next reads began at its last look for a stretch that reads alike,
// from where a run that must tell more can be taken up again. It keeps
// nothing a read and counts nothing, so the run costs what the two-line
// program's does, alike stretches passed whole included.
#pragma once

#include <cstdint>

#include "common/run_observer.h"
#include "common/stream_reader.h"
#include "common/value_kind.h"
#include "common/verdict.h"
#include "run_outcome.h"

// A place in a run where both files' next reads begin, every pair before
// having matched: each reader's offset there.
struct run_place {
    std::uint64_t out_offset = 0;
    std::uint64_t sol_offset = 0;
};

class run_end_observer : public silent_observer {
public:
    void after_last_reads(int out_result, int sol_result)
    {
        out_result_ = out_result;
        sol_result_ = sol_result;
    }

    // A few stores a look: once a stretch, or once in pairs_between_looks
    // pairs (comparison_run.h).
    void before_look(const stream_reader& out, const stream_reader& sol)
    {
        last_look_ = {out.offset(), sol.offset()};
    }

    // The outcome of the run that reached `reached`, without the deciding
    // pair's place or tokens.
    run_outcome outcome(verdict reached) const
    {
        run_outcome told;
        told.reached = outcome_of_run(reached, out_result_, sol_result_);
        return told;
    }

    // Where the run's last look before it ended was made: at most a stretch
    // that reads alike, or pairs_between_looks pairs, before its end.
    const run_place& last_look() const { return last_look_; }

private:
    // A run that ends at a pair of values that differ tells no last reads.
    int out_result_ = value_stored;
    int sol_result_ = value_stored;
    run_place last_look_;
};
