// A checker under a judge's protocol: the same value kind and the same
// comparison run as the two-line program, with the protocol's way of naming
// the files and of telling the outcome around them.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sys/stat.h>

#include "common/block_scanners.h"
#include "common/comparison_run.h"
#include "common/stream_reader.h"
#include "common/value_kind.h"
#include "message_given.h"
#include "multiset_outcome.h"
#include "named_files.h"
#include "outcome_recorder.h"
#include "run_end_observer.h"
#include "run_outcome.h"
#include "standard_streams.h"
#include "values_before.h"

// Where a regular file's reading begins, so that it can be read again from
// there; -1 for anything else, such as a pipe.
inline off_t start_of_rereadable(std::FILE* file)
{
    struct stat status;
    if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return ftello(file);
}

// The readers' buffers, one for each file. Static, so that the run fits a
// judge's tightest stack limit.
inline stream_reader::buffer& out_buffer()
{
    static stream_reader::buffer buffer;
    return buffer;
}

inline stream_reader::buffer& sol_buffer()
{
    static stream_reader::buffer buffer;
    return buffer;
}

// One run over the files from where they stand, watched by `end` only for
// how it ended and where its last look was made. Each run is a function of
// its own, which the compiler builds as the two-line program's run: with the
// reads put into the pair loop.
template <class Kind>
[[gnu::noinline]] run_outcome ended_run(const named_files& files, run_end_observer& end)
{
    stream_reader out(files.out, out_buffer());
    stream_reader sol(files.sol, sol_buffer());
    run_outcome ended = end.outcome(compare_streams<Kind>(out, sol, end));
    ended.by_lines = reads_lines<Kind>;
    ended.by_cases = reads_cases<Kind>;
    return ended;
}

// The same, watched in full: the deciding pair's place and tokens too, and
// with counts_lines, for a kind of lines, the lines that it passed. The run
// takes the files up from where they stand, which is `from` of a run before,
// after `matched` pairs that matched.
template <class Kind, bool counts_lines = false>
[[gnu::noinline]] run_outcome recorded_run(const named_files& files, const run_place& from = {},
                                           std::uint64_t matched = 0)
{
    stream_reader out(files.out, out_buffer(), from.out_offset);
    stream_reader sol(files.sol, sol_buffer(), from.sol_offset);
    outcome_recorder<Kind, counts_lines> recorder(out, sol, matched);
    const verdict reached = compare_streams<Kind>(out, sol, recorder);
    return recorder.outcome(reached, files.out, out, files.sol, sol);
}

// The run that `ended` told of, over files that can be read again from
// `out_start` and `sol_start`, made again watched in full where it must name
// its deciding pair: taken up from `from`, its last look, with the pairs
// before counted in the sol file's bytes (values_before.h), so that it reads
// again only the stretch or the few pairs before the decision. A kind of
// lines needs no count, as its message's line is counted in the file once
// the run has ended (line_place.h). Where the pairs cannot be counted so,
// it is made again from the start.
template <class Kind>
run_outcome told_again(const named_files& files, const run_outcome& ended, const run_place& from, off_t out_start,
                       off_t sol_start)
{
    std::optional<std::uint64_t> matched = 0;
    if constexpr (!reads_lines<Kind>) {
        if (fseeko(files.sol, sol_start, SEEK_SET) != 0)
            return ended;
        stream_reader sol(files.sol, sol_buffer());
        matched = values_before<Kind>(sol, from.sol_offset);
    }
    const run_place start = matched ? from : run_place{};
    if (fseeko(files.out, out_start + static_cast<off_t>(start.out_offset), SEEK_SET) != 0 ||
        fseeko(files.sol, sol_start + static_cast<off_t>(start.sol_offset), SEEK_SET) != 0)
        return ended;
    return recorded_run<Kind>(files, start, matched.value_or(0));
}

// The multiset run of a kind of values in any order, told in full: it reads
// each file once, and what it tells comes from what it kept.
template <class Kind>
[[gnu::noinline]] run_outcome multiset_run_told(const named_files& files)
{
    stream_reader out(files.out, out_buffer());
    stream_reader sol(files.sol, sol_buffer());
    return multiset_outcome(compare_as_multisets<Kind>(out, sol), files.out, out, files.sol, sol);
}

// The pair run over the two files, told in full. Keeping where each read ends
// costs the pair loop a store a read, so where both files can be read again,
// the run is first watched only for how it ended, which is all that an
// accepted run tells, and for where it last looked for a stretch that reads
// alike, which costs nothing a read; a run that must name its deciding pair
// and echo its tokens is made again from there (told_again). A pipe is read
// once, watched in full. A message of linecmp's names a line, whose place is
// counted after the run in a file that can be read again, and only where
// neither can, as the run goes.
template <class Kind>
run_outcome pairs_run_told(const named_files& files)
{
    const off_t out_start = start_of_rereadable(files.out);
    const off_t sol_start = start_of_rereadable(files.sol);
    if (out_start >= 0 && sol_start >= 0) {
        run_end_observer end;
        const run_outcome ended = ended_run<Kind>(files, end);
        if (!echoes_tokens(ended.reached))
            return ended;
        return told_again<Kind>(files, ended, end.last_look(), out_start, sol_start);
    }
    if constexpr (reads_lines<Kind>)
        if (out_start < 0 && sol_start < 0)
            return recorded_run<Kind, true>(files);
    return recorded_run<Kind>(files);
}

// The run over the two files, told in full: the kind's own, unless a read
// failed.
template <class Kind>
run_outcome run_and_tell(const named_files& files)
{
    if constexpr (any_order_kind<Kind>)
        return unless_read_failed(files, multiset_run_told<Kind>(files));
    else
        return unless_read_failed(files, pairs_run_told<Kind>(files));
}

// A protocol whose message tells the judgement alone (CMS's) says so.
template <class Protocol>
concept tells_judgement_only = Protocol::tells_judgement_only;

// The run over the two files, told as far as `Protocol`'s message needs: a
// pair run of a protocol that tells the judgement alone is made once,
// watched only for how it ended, from files and pipes alike.
template <class Kind, class Protocol>
run_outcome run_for(const named_files& files)
{
    if constexpr (tells_judgement_only<Protocol> && !any_order_kind<Kind>) {
        run_end_observer end;
        return unless_read_failed(files, ended_run<Kind>(files, end));
    } else {
        return run_and_tell<Kind>(files);
    }
}

// The files that `protocol` names, compared and told. A Protocol opens the
// files its command line names (open_files) and words an outcome (told, and
// unwritten where that cannot be written); it is no part of the pair loop.
template <class Kind, class Protocol>
    requires value_kind<Kind> || any_order_kind<Kind>
int run_protocol(const Protocol& protocol)
{
    const named_files files = protocol.open_files();
    if (files.failure)
        return tell_judge(protocol, *files.failure, files);
    return tell_judge(protocol, run_for<Kind, Protocol>(files), files);
}

// The whole program, `program` by name, the Protocol made from the command
// line, and given the name where it tells it.
template <class Protocol, class Kind>
    requires value_kind<Kind> || any_order_kind<Kind>
int protocol_main(int argc, char** argv, const char* program)
{
    choose_block_scanners();
    take_broken_pipes_as_failed_writes();
    if constexpr (std::constructible_from<Protocol, int, char**, const char*>)
        return run_protocol<Kind>(Protocol(argc, argv, program));
    else
        return run_protocol<Kind>(Protocol(argc, argv));
}
