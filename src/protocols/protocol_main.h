// A checker under a judge's protocol: the same value kind and the same
// comparison run as the two-line program, with the protocol's way of naming
// the files and of telling the outcome around them.
#pragma once

#include "common/comparison_run.h"
#include "common/stream_reader.h"
#include "common/value_kind.h"
#include "named_files.h"
#include "outcome_recorder.h"
#include "run_outcome.h"

// The whole program. A Protocol is made from the command line, opens the
// files it names (open_files) and tells an outcome (report, which returns the
// exit status); it is no part of the pair loop.
template <class Protocol, class Kind>
    requires value_kind<Kind>
int protocol_main(int argc, char** argv)
{
    // Static, so that the run fits a judge's tightest stack limit.
    static stream_reader::buffer out_buffer;
    static stream_reader::buffer sol_buffer;
    const Protocol protocol(argc, argv);
    const named_files files = protocol.open_files();
    if (files.failure)
        return protocol.report(*files.failure);
    stream_reader out(files.out, out_buffer);
    stream_reader sol(files.sol, sol_buffer);
    outcome_recorder<Kind> recorder;
    const verdict reached = compare_streams<Kind>(out, sol, recorder);
    return protocol.report(recorder.outcome(reached, files.out, out, files.sol, sol));
}
