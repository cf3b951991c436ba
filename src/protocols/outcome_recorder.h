// A protocol's watch over the comparison run: where each file's reads end and
// how many pairs matched, kept in a few stores a read, so that the run's
// outcome can be told in full once it has ended. It looks at no value, so the
// run reads a stretch that both files hold alike as fast as for nobody.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "common/run_observer.h"
#include "common/stream_reader.h"
#include "common/value_kind.h"
#include "common/values_in_stretch.h"
#include "common/verdict.h"
#include "echoed_token.h"
#include "line_place.h"
#include "run_outcome.h"

// A kind whose values are lines' tokens and lines' ends (linecmp's), whose
// messages name lines; and one whose values may be runs of white space
// (defaultcmp's space_change_sensitive).
template <class Kind>
concept reads_lines = requires(const typename Kind::value_type& value) { value.line_ends; };
template <class Kind>
concept reads_white_space = requires(const typename Kind::value_type& value) { value.white_space; };
// A kind of `Case #i:` blocks (testcasecmp's), whose messages name the case.
template <class Kind>
concept reads_cases = requires(const typename Kind::value_type& value, std::uint64_t& count) {
    value.header;
    Kind::place_after_alike(nullptr, std::ptrdiff_t{}, count, count);
};

// Whether a value was held only in part, a token that filled the reader's
// buffer, so that matching it read on past where its read ended.
template <class Value>
bool held_in_part(const Value& value)
{
    if constexpr (requires { value.may_continue; })
        return value.may_continue;
    else if constexpr (requires { value.token.may_continue; })
        return value.token.may_continue;
    else if constexpr (requires { value.significant_digits.may_continue; })
        return value.in_buffer.length == 0 && value.significant_digits.may_continue;
    else
        return false;
}

// For a Kind where not every value matches itself (value_kind.h), a pair
// that differs because a value matches nothing is told apart. For a kind of
// lines, `counts_lines` counts the lines and the tokens of the line that the
// pairs matched, for a run over files of which neither can be read again to
// count them after it: a sum a matched line's end, and a pass over a stretch
// passed whole.
template <class Kind, bool counts_lines = false>
class outcome_recorder : public silent_observer {
public:
    // Watches the run of these readers, where both files' next reads begin
    // after `matched` pairs that matched: at their start, or where a run
    // before was taken up again.
    outcome_recorder(const stream_reader& out, const stream_reader& sol, std::uint64_t matched = 0)
        : readers_{&out, &sol}, matched_(matched)
    {
        ends_[0][(matched_ + 1) & 1] = out.offset();
        ends_[1][(matched_ + 1) & 1] = sol.offset();
    }

    template <class Value>
    void after_read(stream_side side, const stream_reader& in, int result, const Value&)
    {
        // A read begins where the same file's read before it ended, whose end
        // is in the slot of the other parity.
        ends_[index(side)][matched_ & 1] = in.offset();
        results_[index(side)] = result;
    }

    template <class Value>
    void after_match(const Value& out, const Value& sol, bool matched)
    {
        matched_ += matched;
        // The next read begins where matching a value held in part stopped.
        if constexpr (matches_in_lockstep<Kind>) {
            if (matched && (held_in_part(out) || held_in_part(sol))) [[unlikely]] {
                ends_[0][(matched_ + 1) & 1] = readers_[0]->offset();
                ends_[1][(matched_ + 1) & 1] = readers_[1]->offset();
            }
        }
        if constexpr (counts_lines) {
            if (matched && out.line_ends != 0) {
                lines_ended_ += out.line_ends;
                line_start_ = matched_;
            }
        }
        if constexpr (tells_self_matches<Kind>) {
            if (!matched) {
                out_unmatchable_ = !Kind::matches_itself(out);
                sol_unmatchable_ = !Kind::matches_itself(sol);
            }
        }
        // A pair of blocks' values that did not match is the answer's fault
        // where the answer's value stands out of the cases' order.
        if constexpr (reads_cases<Kind>) {
            if (!matched)
                sol_unmatchable_ = !Kind::in_order(sol, in_case_.number);
            else if (out.header != 0)
                in_case_ = {out.header, 0};
            else
                ++in_case_.values;
        }
    }

    // What the last reads stored, which the pair loop's places hold once it
    // has ended: read once a run, so that the loop keeps nothing of a value.
    template <class Value>
    void after_last_values(const Value& out, const Value& sol)
    {
        if constexpr (reads_lines<Kind>) {
            line_ends_[0] = out.line_ends;
            line_ends_[1] = sol.line_ends;
        }
        if constexpr (reads_white_space<Kind>) {
            white_space_[0] = out.white_space;
            white_space_[1] = sol.white_space;
        }
    }

    // The two reads that ended the run without a pair of values, as the run
    // tells them: a value that stood for the end is told as the end it is.
    void after_last_reads(int out_result, int sol_result)
    {
        results_[0] = out_result;
        results_[1] = sol_result;
    }

    // A stretch that both files hold alike, passed whole: its values matched,
    // and the last read of each file ended where the readers now are.
    void after_alike_stretch(const stream_reader& out, const stream_reader& sol, const char* stretch,
                             std::ptrdiff_t length)
    {
        const std::uint64_t values = Kind::values_in_alike(stretch, length);
        if (values == 0)
            return;
        matched_ += values;
        ends_[0][(matched_ + 1) & 1] = out.offset();
        ends_[1][(matched_ + 1) & 1] = sol.offset();
        if constexpr (reads_cases<Kind>)
            Kind::place_after_alike(stretch, length, in_case_.number, in_case_.values);
        if constexpr (counts_lines) {
            // The stretch ends at a token's end, and the line's end of its
            // last line feed is one of its values.
            const std::string_view bytes(stretch, static_cast<std::size_t>(length));
            const std::size_t last = bytes.rfind('\n');
            if (last == std::string_view::npos)
                return;
            lines_ended_ += line_feeds_in(stretch, length);
            line_start_ = matched_ - tokens_in(stretch + last + 1, length - static_cast<std::ptrdiff_t>(last) - 1);
        }
    }

    // The outcome of the run that reached `reached`, each file still open and
    // its reader where the run left it.
    run_outcome outcome(verdict reached, std::FILE* out_file, const stream_reader& out, std::FILE* sol_file,
                        const stream_reader& sol) const
    {
        run_outcome told;
        told.reached = outcome_of_run(reached, results_[0], results_[1]);
        if (told.reached == outcome::values_differ && sol_unmatchable_)
            told.reached = outcome::sol_value_unmatchable;
        else if (told.reached == outcome::values_differ && out_unmatchable_)
            told.reached = outcome::out_value_unmatchable;
        told.matched = matched_;
        told.by_cases = reads_cases<Kind>;
        told.in_case = in_case_;
        if constexpr (reads_lines<Kind>) {
            tell_line_place(told, last(stream_side::out, out_file, out), last(stream_side::sol, sol_file, sol),
                            {1 + lines_ended_, matched_ - line_start_ + 1});
        } else {
            told.found = echoed(stream_side::out, out_file, out, told.found_as);
            told.expected = echoed(stream_side::sol, sol_file, sol, told.expected_as);
        }
        return told;
    }

private:
    static int index(stream_side side) { return side == stream_side::out ? 0 : 1; }

    last_read last(stream_side side, std::FILE* file, const stream_reader& in) const
    {
        const std::uint64_t* const ends = ends_[index(side)];
        return {file, in, ends[(matched_ + 1) & 1], ends[matched_ & 1], results_[index(side)], line_ends_[index(side)]};
    }

    std::string echoed(stream_side side, std::FILE* file, const stream_reader& in, shown_as& as) const
    {
        const last_read read = last(side, file, in);
        if (read.result == input_ended)
            return {};
        echoed_read echoed_as = read.result == value_stored ? echoed_read::value : echoed_read::text;
        if constexpr (reads_white_space_as_bytes<Kind>)
            if (read.result == value_stored)
                echoed_as = echoed_read::in_place;
        if (read.result == value_stored && white_space_[index(side)]) {
            echoed_as = echoed_read::white_space;
            as = shown_as::white_space;
        }
        return echoed_token(file, in, read.start, read.end, echoed_as);
    }

    const stream_reader* readers_[2];
    std::uint64_t matched_ = 0;
    std::uint64_t ends_[2][2] = {};
    int results_[2] = {input_ended, input_ended};
    bool out_unmatchable_ = false;
    bool sol_unmatchable_ = false;
    std::uint64_t line_ends_[2] = {};
    bool white_space_[2] = {};
    // With counts_lines: the line feeds of the lines' ends that matched, and
    // the pairs that matched before the latest line's first token.
    std::uint64_t lines_ended_ = 0;
    std::uint64_t line_start_ = 0;
    // For a kind of `Case #i:` blocks: where the pairs that matched reach.
    case_place in_case_;
};
