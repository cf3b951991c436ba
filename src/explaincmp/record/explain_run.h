// One explained run: the checkers' own comparison run over the kind, watched
// by a recorder, then a second pass over what the run read of each file to
// find the reads again.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "bigcmp/big_integer_kind.h"
#include "common/comparison_run.h"
#include "common/stream_reader.h"
#include "describe/big_integer_description.h"
#include "describe/case_block_description.h"
#include "describe/decimal_difference.h"
#include "describe/default_description.h"
#include "describe/integer_description.h"
#include "describe/read_description.h"
#include "describe/real_description.h"
#include "describe/relative_description.h"
#include "describe/text_description.h"
#include "describe/token_description.h"
#include "files/compared_files.h"
#include "files/file_rereader.h"
#include "files/input_file.h"
#include "files/token_difference.h"
#include "nearcmp/real_conversion.h"
#include "nearcmp/real_kind.h"
#include "protocols/line_place.h"
#include "nearcmp/real_value.h"
#include "record/difference_bound.h"
#include "record/explanation.h"
#include "record/matched_pairs.h"
#include "record/run_recorder.h"
#include "relcmp/exact_rule.h"
#include "relcmp/relative_kind.h"

// The readers' buffers, static as the checkers' are, so that explaincmp fits
// a tight stack limit too. A value read again after the run reuses its side's.
inline stream_reader::buffer& read_buffer(stream_side side)
{
    static stream_reader::buffer buffers[2];
    return buffers[side == stream_side::out ? 0 : 1];
}

// A stored value as explaincmp tells it: a real number by its double, an
// integer as it is, a line's end by how many lines end there (0 for a token
// of a line), a run of white space by 1 (0 for a token beside such runs),
// and a token by nothing, as the second pass reads it again.
template <class Kind>
auto told_value(const typename Kind::value_type& value)
{
    if constexpr (requires { Kind::as_double(value); })
        return Kind::as_double(value);
    else if constexpr (requires { Kind::as_integer(value); })
        return Kind::as_integer(value);
    else if constexpr (requires { value.line_ends; })
        return value.line_ends;
    else if constexpr (requires { value.white_space; })
        return std::uint64_t{value.white_space};
    else
        return std::uint64_t{0};
}

template <class Kind>
using told_type = decltype(told_value<Kind>(std::declval<typename Kind::value_type>()));

// The run as the recorder watches it, each stored value told as above.
template <class Kind>
struct told_run {
    run_recorder<told_type<Kind>>& run;
    const stream_reader& out_reader;
    const stream_reader& sol_reader;

    void after_read(stream_side side, const stream_reader& in, int result, const typename Kind::value_type&)
    {
        run.after_read(side, in, result, told_type<Kind>{});
    }

    // A value that stood for the end, as textcmp's blank lines where the
    // other file has ended, is told as the end of its file, to which the run
    // read on.
    void after_last_reads(int out_result, int sol_result)
    {
        if (out_result == input_ended && run.out().result == value_stored)
            run.after_read(stream_side::out, out_reader, input_ended, told_type<Kind>{});
        if (sol_result == input_ended && run.sol().result == value_stored)
            run.after_read(stream_side::sol, sol_reader, input_ended, told_type<Kind>{});
    }

    void after_match(const typename Kind::value_type& out, const typename Kind::value_type& sol, bool matched)
    {
        // Once a difference that is a number leads, a matched pair whose
        // digits show it cannot pass that difference (the same finite
        // decimal twice, or a value read where the files read alike and
        // matched with itself, differs by nothing) only adds to the count,
        // and its values need no conversion, which the checker itself no
        // longer makes.
        if constexpr (requires { out.number(); }) {
            if (matched && run.largest() && !std::isnan(run.largest()->difference) &&
                cannot_pass(out, sol, run.largest()->difference)) {
                run.count_match();
                return;
            }
            const told_type<Kind> out_told = told_value<Kind>(out);
            const told_type<Kind> sol_told = told_value<Kind>(sol);
            run.after_match(out_told, sol_told, matched);
            if (matched && printed_beyond_tolerance(out, sol, out_told, sol_told))
                run.note_match(noted_match::printed_beyond, out_told, sol_told);
        } else if constexpr (matches_in_lockstep<Kind>) {
            if (!matched) {
                run.after_match(told_value<Kind>(out), told_value<Kind>(sol), matched);
                return;
            }
            // Matching a long value read on to its end: where the next read
            // begins.
            run.after_read(stream_side::out, out_reader, value_stored, told_type<Kind>{});
            run.after_read(stream_side::sol, sol_reader, value_stored, told_type<Kind>{});
            run.count_match();
            if constexpr (requires { out.line_ends; })
                if (out.line_ends != 0)
                    run.count_line_end(out.line_ends);
            if constexpr (std::same_as<Kind, big_integer_kind>)
                if (past_64_bits(out))
                    run.note_match(noted_match::past_64_bits, told_type<Kind>{}, told_type<Kind>{});
        } else if constexpr (requires { Kind::rule; }) {
            if (!matched) {
                run.after_match(told_value<Kind>(out), told_value<Kind>(sol), matched);
                return;
            }
            run.count_match();
            note_relative_match(out, sol, Kind::rule);
        } else if constexpr (!requires { Kind::within_limits(out); }) {
            if (matched)
                run.count_match();
            else
                run.after_match(told_value<Kind>(out), told_value<Kind>(sol), matched);
        } else {
            // Of the integers, only a value at a 64-bit limit is told of; a
            // matched pair whose text shows it is none needs no conversion.
            if (matched && Kind::within_limits(out)) {
                run.count_match();
                return;
            }
            const told_type<Kind> out_told = told_value<Kind>(out);
            run.after_match(out_told, told_value<Kind>(sol), matched);
            // Equal values at a limit may be two numbers beyond it.
            if (matched && at_limit(out_told)) {
                const limit_spelling out_text = spelling(out_reader, stream_side::out);
                const limit_spelling sol_text = spelling(sol_reader, stream_side::sol);
                if (out_text == limit_spelling::beyond || sol_text == limit_spelling::beyond)
                    run.note_match(noted_match::saturated, out_told, out_told);
                else if (out_text == limit_spelling::unseen || sol_text == limit_spelling::unseen)
                    run.note_match(noted_match::maybe_saturated, out_told, out_told);
            }
        }
    }

    // Whether a matched pair of reals certainly differs by no more than the
    // largest difference so far, told first from their windows, then from
    // their digits. A decimal past the power at which it may be an infinity
    // is left to the doubles.
    static bool cannot_pass(const real_value& out, const real_value& sol, double largest)
    {
        if (out.has_window() && sol.has_window() &&
            (&out == &sol || windows_within(out.window(), sol.window(), largest)))
            return true;
        const real_number& out_number = out.number();
        const real_number& sol_number = sol.number();
        constexpr std::int32_t finite_powers = 288;  // below 10^19 x 10^288, far below the largest double
        return !out_number.is_converted() &&
               ((out_number == sol_number && out_number.power <= finite_powers) ||
                difference_within(out_number, sol_number, largest));
    }

    // Whether the printed decimals of a matched pair differ by more than the
    // tolerance. Each double lies within 2^-53 of its decimal's magnitude,
    // so only a pair whose doubles come that close to the tolerance can, and
    // only one whose both numbers are decimals that the reader keeps as
    // digits is worked out; the pair that ends the run, and the largest
    // difference, are told from their text after the run.
    static bool printed_beyond_tolerance(const real_value& out, const real_value& sol, double out_told, double sol_told)
    {
        const double magnitude = std::fmax(std::fabs(out_told), std::fabs(sol_told));
        if (!(std::fabs(out_told - sol_told) + magnitude * 0x1p-51 > real_kind::tolerance) || !std::isfinite(magnitude))
            return false;
        const real_number& out_number = out.number();
        const real_number& sol_number = sol.number();
        if (out_number.is_converted() || sol_number.is_converted() || out_number == sol_number)
            return false;
        const std::optional<decimal_number> printed =
            absolute_difference(decimal_from_digits(out_number.negative, out_number.significand, out_number.power),
                                decimal_from_digits(sol_number.negative, sol_number.significand, sol_number.power));
        return printed && compare_magnitudes(*printed, exact_decimal(real_kind::tolerance)) > 0;
    }

    // Whether a matched integer of any length lies past the 64-bit range;
    // one that went on past the buffer does, whatever its digits.
    static bool past_64_bits(const big_integer_value& value)
    {
        if (value.in_buffer.length != 0 && integer_kind::within_limits(value.in_buffer))
            return false;
        const big_integer_value number = big_integer_kind::normalised(value);
        const token_value& digits = number.significant_digits;
        if (digits.may_continue || digits.length != 19)
            return digits.may_continue || digits.length > 19;
        return std::memcmp(digits.start, number.negative ? "9223372036854775808" : "9223372036854775807", 19) > 0;
    }

    // A matched pair under a relative rule, told of when a checker deciding
    // the rule on the nearest doubles would reject it, or when its difference
    // lies exactly at a tolerance and the other tolerance does not hold with
    // room, where such a checker may decide either way. Only a pair whose doubles come within
    // their rounding of a tolerance can lie at it, and only those are worked
    // out exactly.
    void note_relative_match(const relative_value& out, const relative_value& sol, const tolerances& rule)
    {
        const double x = double_of(out);
        const double y = double_of(sol);
        const double absolute = plain_decimal_magnitude(rule.absolute.significand, rule.absolute.exponent);
        const double relative = plain_decimal_magnitude(rule.relative.significand, rule.relative.exponent) * std::fabs(y);
        const double difference = std::fabs(x - y);
        if (!(difference <= absolute || difference <= relative) && !(std::isnan(x) && std::isnan(y)) &&
            !(std::isinf(x) && x == y))
            run.note_match(noted_match::double_rejects, 0, 0);
        const double reach = (std::fabs(x) + std::fabs(y) + absolute + relative) * 0x1p-50;
        if (!(std::fabs(difference - absolute) <= reach || std::fabs(difference - relative) <= reach))
            return;
        const exact_judgement judged = judge_values(out, sol, rule);
        // A tolerance that holds by more than the doubles' rounding decides
        // the pair in double too, whatever the other one does.
        const bool holds_with_room = (judged.absolute == tolerance_side::within && absolute - difference > reach) ||
                                     (judged.relative == tolerance_side::within && relative - difference > reach);
        if (judged.why == exact_judgement::reason::tolerances && !holds_with_room &&
            (judged.absolute == tolerance_side::at_boundary || judged.relative == tolerance_side::at_boundary))
            run.note_match(noted_match::at_boundary, 0, 0);
    }

    static double double_of(const relative_value& value)
    {
        return value.scanned ? to_double(value.token) : real_kind::as_double(value.plain.number());
    }

    static bool at_limit(std::int64_t value)
    {
        return value == std::numeric_limits<std::int64_t>::max() || value == std::numeric_limits<std::int64_t>::min();
    }

    // How the integer that the reader has just read, held at a 64-bit limit,
    // is written: as the limit itself (its sign and leading zeros aside), as
    // a number beyond it, or unseen, having begun before the reader's latest
    // fill. Told from the bytes before the reader's cursor.
    enum class limit_spelling { limit, beyond, unseen };
    static limit_spelling spelling(const stream_reader& in, stream_side side)
    {
        const char* const fill_start = read_buffer(side).bytes + stream_reader::front_padding;
        const char* start = in.cursor();
        while (start != fill_start && start[-1] >= '0' && start[-1] <= '9')
            --start;
        const bool fill_starts_file = in.offset() == static_cast<std::uint64_t>(in.cursor() - fill_start);
        if (start == fill_start && !fill_starts_file)
            return limit_spelling::unseen;
        const bool negative = start != fill_start && start[-1] == '-';
        std::string_view digits(start, static_cast<std::size_t>(in.cursor() - start));
        digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
        return digits == (negative ? "9223372036854775808" : "9223372036854775807") ? limit_spelling::limit
                                                                                     : limit_spelling::beyond;
    }
};

// The value that a read stored, read again by the same reader from where that
// read began.
template <class Kind>
told_type<Kind> value_read_again(stream_side side, std::FILE* file, std::uint64_t offset)
{
    typename Kind::value_type value{};
    if (fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0) {
        stream_reader in(file, read_buffer(side));
        Kind::read_value(in, value);
    }
    return told_value<Kind>(value);
}

// A kind of `Case #i:` blocks, whose stretches end short of a header.
template <class Kind>
constexpr bool reads_case_blocks = requires(const typename Kind::value_type& value) { value.header; };

// A kind whose values are tokens, which end at white space, or lines, of
// tokens and lines' ends, or defaultcmp's tokens, of which some may be
// numbers and some runs of white space, or `Case #i:` blocks, whose header
// is told by its first token; a number ends where its read ended.
template <class Kind>
constexpr bool reads_tokens = std::same_as<typename Kind::value_type, token_value> ||
                              requires(const typename Kind::value_type& value) { value.line_ends; } ||
                              requires(const typename Kind::value_type& value) { value.white_space; } ||
                              reads_case_blocks<Kind>;

// A read of the pair that decided, found again by the second pass.
template <class Kind>
read_explanation reread_of(file_rereader& file, const recorded_read<told_type<Kind>>& read)
{
    if constexpr (requires(const typename Kind::value_type& value) { value.line_ends; })
        if (read.result == value_stored && read.value != 0)
            return reread_line_end(file, read.before, read.value);
    if constexpr (requires(const typename Kind::value_type& value) { value.white_space; })
        if (read.result == value_stored && read.value != 0)
            return reread_white_space(file, read.before, read.after);
    // Lines and bytes, whose stretches the kind ends, are read from their
    // first byte, white space and all.
    if constexpr (ends_own_stretches<Kind> && !reads_case_blocks<Kind>)
        return reread_in_place(file, read.before, read.after, read.result);
    return reread(file, read.before, read.after, read.result, reads_tokens<Kind>);
}

// The run met a read error in the file, and so at its latest read: every
// read after the failed one meets the same end.
inline void tell_read_error(read_explanation& read, const std::optional<read_failure>& failure)
{
    if (failure) {
        read.error = std::strerror(failure->error);
        read.error_offset = failure->offset;
    }
}

// How many lines matched in a run of linecmp's values, and where the files
// first differ, as its protocols' messages tell it.
inline lines_explanation lines_of(const run_recorder<std::uint64_t>& run, verdict reached)
{
    if (reached == verdict::accepted)
        return {run.matched_lines(), run.place_of_reads()};
    const auto as_line_read = [](const recorded_read<std::uint64_t>& read) {
        return line_read{read.result != value_stored, read.value};
    };
    const line_place differ = difference_of_lines(run.place_of_reads(), as_line_read(run.out()), as_line_read(run.sol())).place;
    return {differ.line - 1, differ};
}

// `files` holds the names; the run fills in what the second pass reads.
// Runs `compare(out, sol)` over a reader of each file, then gives `files`
// views of what each file was read of: up to where its reader stopped, past
// the latest read's end where matching two long values read on in lockstep.
template <class Compare>
void run_then_view(input_file& out_file, input_file& sol_file, compared_files& files, Compare compare)
{
    std::uint64_t out_stop = 0;
    std::uint64_t sol_stop = 0;
    {
        stream_reader out(out_file.stream(), read_buffer(stream_side::out));
        stream_reader sol(sol_file.stream(), read_buffer(stream_side::sol));
        compare(out, sol);
        out_stop = out.offset();
        sol_stop = sol.offset();
    }
    files.out = out_file.view(out_stop);
    files.sol = sol_file.view(sol_stop);
    files.out_extent = out_file.extent();
    files.sol_extent = sol_file.extent();
}

template <class Kind>
explanation explain_run(input_file& out_file, input_file& sol_file, compared_files& files, const char* checker)
{
    // On the heap, where it leaves the stack to the readers and the C
    // library under a tight stack limit.
    const std::unique_ptr<run_recorder<told_type<Kind>>> recorder(new run_recorder<told_type<Kind>>);
    run_recorder<told_type<Kind>>& run = *recorder;
    explanation told;
    told.checker = checker;
    run_then_view(out_file, sol_file, files, [&](stream_reader& out, stream_reader& sol) {
        told.reached = compare_streams<Kind>(out, sol, told_run<Kind>{run, out, sol});
    });
    // A pair that ended on differing results: the run kept no copy of its value.
    if (run.out().result != run.sol().result) {
        if (run.out().result == value_stored)
            run.keep_value(stream_side::out, value_read_again<Kind>(stream_side::out, files.out, run.out().before));
        if (run.sol().result == value_stored)
            run.keep_value(stream_side::sol, value_read_again<Kind>(stream_side::sol, files.sol, run.sol().before));
    }
    told.matched = run.matched();
    told.pair = run.matched() + 1;
    if constexpr (requires(const typename Kind::value_type& value) { value.line_ends; })
        told.lines = lines_of(run, told.reached);

    file_rereader out_again(files.out, files.out_extent, out_file.lines());
    locate_matched_pairs(told, run, out_again);
    told.out = reread_of<Kind>(out_again, run.out());
    file_rereader sol_again(files.sol, files.sol_extent, sol_file.lines());
    told.sol = reread_of<Kind>(sol_again, run.sol());
    tell_read_error(told.out, out_file.run_read_error());
    tell_read_error(told.sol, sol_file.run_read_error());

    // Where two long numbers first differ; where tokens do, the kind tells.
    if (!reads_tokens<Kind> && told.out.length > shown_token_bytes && told.sol.length > shown_token_bytes)
        told.tokens_differ = find_first_difference({files.out, told.out.offset, told.out.length},
                                                   {files.sol, told.sol.offset, told.sol.length}, same_bytes);
    describe_values(told, run, files, Kind{});
    describe_reads(told, files, reads_tokens<Kind>);
    return told;
}
