// The run both checkers share: open the out file and the sol file, read one
// value from each in turn, stop at the first difference, report the verdict.
#pragma once

#include <algorithm>
#include <concepts>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <type_traits>

#include "block_scanners.h"
#include "identical_stretch.h"
#include "multiset_run.h"
#include "run_observer.h"
#include "stream_reader.h"
#include "value_kind.h"
#include "verdict.h"

// Where the files do not read alike, this many pairs are read as pairs
// before the next look for a stretch that does: files that differ in every
// token lose little to looking, and alike ones little to waiting.
constexpr int pairs_between_looks = 64;

// The stretch from a and b that reads alike for Kind: up to a token's end,
// or where the kind's values say.
template <class Kind>
std::ptrdiff_t alike_stretch(const char* a, const char* b, std::ptrdiff_t available)
{
    if constexpr (ends_own_stretches<Kind>)
        return Kind::alike_stretch_end(a, same_bytes_length(a, b, available));
    else
        return identical_stretch(a, b, available);
}

// One read inside a stretch that reads alike: where nobody watches the
// values, only its result and its length count.
template <class Kind, class Observer>
int read_in_stretch(stream_reader& in, typename Kind::value_type& value)
{
    if constexpr (blind_to_values<Observer> && skips_values<Kind> && !tells_self_matches<Kind>)
        return Kind::skip_value(in);
    else
        return Kind::read_value(in, value);
}

// Reads the out side of the stretch from both cursors that reads alike on
// both sides (see identical_stretch.h), and moves the sol reader on by as
// much: every read of it gives the same on both sides, and a value matches
// itself, so that where nobody watches, a read there need not store its
// value. A read that gives no value, or a value that does not match itself, is
// left unread, for the pair loop to read on both sides and decide as it always
// does. Returns how many pairs to read as pairs before the next look. Not
// inlined: it runs once a stretch, and the pair loop keeps the processor's
// registers to itself.
template <class Kind, class Observer>
[[gnu::noinline]] int read_alike(stream_reader& out, stream_reader& sol, Observer& observer,
                                 typename run_state_of<Kind>::type& state)
{
    // A place of its own, so that the pair loop's values stay in registers.
    typename Kind::value_type value{};
    const char* const out_start = out.cursor();
    const char* const sol_start = sol.cursor();
    const std::ptrdiff_t available = std::min(out.limit() - out_start, sol.limit() - sol_start);
    const std::ptrdiff_t length = alike_stretch<Kind>(out_start, sol_start, available);
    // Where every read there gives a value that matches itself, and nobody
    // watches, there is nothing to read; one that watches no value hears
    // only how many there were.
    bool all_match = false;
    if constexpr (blind_to_values<Observer> && passes_alike_stretches<Kind>)
        all_match = true;
    else if constexpr (blind_to_values<Observer> && tells_self_matches_of_stretches<Kind>)
        all_match = Kind::all_match_themselves(out_start, out_start + length);
    else if constexpr (blind_to_values<Observer> && matches_in_order<Kind>)
        all_match = Kind::all_match_in_order(out_start, out_start + length, state);
    if (all_match) {
        out.consume_to(out_start + length);
        sol.consume_to(sol_start + length);
        if constexpr (requires {
                          Kind::values_in_alike(out_start, length);
                          observer.after_alike_stretch(out, sol, out_start, length);
                      })
            observer.after_alike_stretch(out, sol, out_start, length);
    }
    // Each read ends inside the stretch, and the last one at its end.
    while (out.cursor() < out_start + length) {
        const char* const read_start = out.cursor();
        const int result = read_in_stretch<Kind, Observer>(out, value);
        bool left_to_pairs = result != value_stored;
        if constexpr (tells_self_matches<Kind>)
            left_to_pairs = left_to_pairs || !Kind::matches_itself(value);
        if constexpr (matches_in_order<Kind>)
            left_to_pairs = left_to_pairs || !Kind::matches_itself_in_order(value, state);
        if (left_to_pairs) {
            out.consume_to(read_start);
            return 1;
        }
        sol.consume_to(sol_start + (out.cursor() - out_start));
        observer.after_read(stream_side::out, out, result, value);
        observer.after_read(stream_side::sol, sol, result, value);
        observer.after_match(value, value, true);
    }
    // Past a stretch, or within a token or two of a buffer's end, the files
    // may read alike again after the next pair, which ends the stretch or
    // brings a refill.
    constexpr std::ptrdiff_t near_buffer_end = 64;
    return length != 0 || available < near_buffer_end ? 1 : pairs_between_looks;
}

// Whether two stored values match, by the kind's rule; a kind that matches
// in lockstep reads on in both streams to the end of both values, and one
// that matches in order moves its state on. Forced inline, so that a program
// of many kinds matches without a call too.
template <class Kind, class Stream>
[[gnu::always_inline]] inline bool values_match_of(const typename Kind::value_type& out_value,
                                                   const typename Kind::value_type& sol_value, Stream& out, Stream& sol,
                                                   typename run_state_of<Kind>::type& state)
{
    if constexpr (matches_in_order<Kind, Stream>)
        return Kind::values_match(out_value, sol_value, out, sol, state);
    else if constexpr (matches_in_lockstep<Kind, Stream>)
        return Kind::values_match(out_value, sol_value, out, sol);
    else
        return Kind::values_match(out_value, sol_value);
}

// Tells an observer that asks for it the results of the two reads that ended
// the run without a pair of values.
template <class Observer>
void tell_last_reads(Observer& observer, int out_result, int sol_result)
{
    if constexpr (requires { observer.after_last_reads(out_result, sol_result); })
        observer.after_last_reads(out_result, sol_result);
}

// Tells an observer that asks for it the values in the run's own places once
// the run has ended: each holds what its file's last read stored, where that
// read stored one.
template <class Observer, class Value>
void tell_last_values(Observer& observer, const Value& out_value, const Value& sol_value)
{
    if constexpr (requires { observer.after_last_values(out_value, sol_value); })
        observer.after_last_values(out_value, sol_value);
}

// Tells an observer that asks for it where both readers stand before a look
// for a stretch that reads alike: where each file's next read begins, every
// pair before having matched.
template <class Observer, class Stream>
void tell_look(Observer& observer, const Stream& out, const Stream& sol)
{
    if constexpr (requires { observer.before_look(out, sol); })
        observer.before_look(out, sol);
}

// Whether the value that one side's read gave where the other side's file
// ended stands for the end, by the kind's rule (see values_may_stand_for_end);
// never for a kind without one.
template <class Kind, class Stream>
bool value_stands_for_end(int out_result, const typename Kind::value_type& out_value, Stream& out, int sol_result,
                          const typename Kind::value_type& sol_value, Stream& sol)
{
    if constexpr (values_may_stand_for_end<Kind, Stream>) {
        if (out_result == value_stored && sol_result == input_ended)
            return Kind::stands_for_end(out_value, out);
        if (sol_result == value_stored && out_result == input_ended)
            return Kind::stands_for_end(sol_value, sol);
    }
    return false;
}

// Reads value pairs until they differ (wrong answer) or until both reads of a
// pair give the same result without a value (accepted); a value against the
// end of the other file is a difference unless the kind says it stands for
// the end. The sol side is read
// even when the out side gave no value, and only two stored values are compared.
// Where the two buffers hold the same bytes, only the out side is read.
// The observer sees every read and every comparison (see run_observer.h).
template <class Kind, class Stream, class Observer = silent_observer>
    requires value_kind<Kind, Stream>
verdict compare_streams(Stream& out, Stream& sol, Observer&& observer = Observer{})
{
    typename Kind::value_type out_value{};
    typename Kind::value_type sol_value{};
    typename run_state_of<Kind>::type state{};
    int pairs_until_look = 1;
    for (;;) {
        if constexpr (std::derived_from<Stream, stream_reader>) {
            if (--pairs_until_look == 0) {
                tell_look(observer, out, sol);
                pairs_until_look = read_alike<Kind>(out, sol, observer, state);
            }
            // Where nobody hears of the pairs, the kind reads what it can of
            // them at a time, up to the next look; the pair that stopped it
            // is read below.
            if constexpr (hears_only_the_end<std::remove_cvref_t<Observer>> && matches_pairs_at_once<Kind, Stream>) {
                const int matched = Kind::match_pairs(out, sol, pairs_until_look);
                if (matched == pairs_until_look) {
                    pairs_until_look = 1;
                    continue;
                }
                pairs_until_look -= matched;
            }
        }
        const int out_result = Kind::read_value(out, out_value);
        observer.after_read(stream_side::out, out, out_result, out_value);
        const int sol_result = Kind::read_value(sol, sol_value);
        observer.after_read(stream_side::sol, sol, sol_result, sol_value);
        if (out_result != sol_result) {
            // A value that stands for the end is told as the end it is.
            if (value_stands_for_end<Kind>(out_result, out_value, out, sol_result, sol_value, sol)) {
                tell_last_reads(observer, input_ended, input_ended);
                return verdict::accepted;
            }
            tell_last_reads(observer, out_result, sol_result);
            tell_last_values(observer, out_value, sol_value);
            return verdict::wrong_answer;
        }
        if (out_result != value_stored) {
            tell_last_reads(observer, out_result, sol_result);
            tell_last_values(observer, out_value, sol_value);
            return verdict::accepted;
        }
        const bool matched = values_match_of<Kind>(out_value, sol_value, out, sol, state);
        observer.after_match(out_value, sol_value, matched);
        if (!matched) {
            tell_last_values(observer, out_value, sol_value);
            return verdict::wrong_answer;
        }
    }
}

// The whole program: argv[1] is ignored, argv[2] is the out file, argv[3] the
// sol file; a missing path counts as one that does not open. Both opens are
// tried before either is looked at, and a failed out file is reported first.
// Returns the exit status. Stream is what the kind reads, made from the FILE*
// and a buffer. A failed write of the report changes nothing, a pipe whose
// reader has gone included, which would otherwise end the program by a
// signal; a file opened where the judge closed standard output is opened for
// reading only, so that the report never reaches it. A kind of values in
// any order runs the multiset run.
template <class Kind, class Stream = stream_reader>
    requires value_kind<Kind, Stream> || any_order_kind<Kind>
int checker_main(int argc, char** argv)
{
    choose_block_scanners();
    std::signal(SIGPIPE, SIG_IGN);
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
    if constexpr (any_order_kind<Kind>)
        return report_verdict(compare_as_multisets<Kind>(out, sol).reached);
    else
        return report_verdict(compare_streams<Kind>(out, sol));
}
