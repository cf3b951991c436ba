// A protocol's lightest watch over the comparison run: the two reads that
// ended it, which is all that an accepted run's message tells. It keeps
// nothing a read and counts nothing, so the run costs what the two-line
// program's does, alike stretches passed whole included.
#pragma once

#include "common/run_observer.h"
#include "common/value_kind.h"
#include "common/verdict.h"
#include "run_outcome.h"

class run_end_observer : public silent_observer {
public:
    void after_last_reads(int out_result, int sol_result)
    {
        out_result_ = out_result;
        sol_result_ = sol_result;
    }

    // The outcome of the run that reached `reached`, without the deciding
    // pair's place or tokens.
    run_outcome outcome(verdict reached) const
    {
        run_outcome told;
        told.reached = outcome_of_run(reached, out_result_, sol_result_);
        return told;
    }

private:
    // A run that ends at a pair of values that differ tells no last reads.
    int out_result_ = value_stored;
    int sol_result_ = value_stored;
};
