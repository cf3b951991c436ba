// Each value kind's plain reference reader, chosen by the kind, its stored
// values' bits, and the verdict that pairing its reads gives, so that fuzz
// targets and tests can be written once for both.
#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bigcmp/big_integer_kind.h"
#include "bytecmp/byte_kind.h"
#include "casecmp/case_kind.h"
#include "common/scanning.h"
#include "common/value_kind.h"
#include "common/verdict.h"
#include "exactcmp/integer_kind.h"
#include "linecmp/line_kind.h"
#include "mixedcmp/mixed_kind.h"
#include "nearcmp/real_kind.h"
#include "reference/big_integer_reference.h"
#include "reference/integer_reference.h"
#include "reference/real_reference.h"
#include "reference/streaming_reference.h"
#include "reference/token_reference.h"
#include "textcmp/text_kind.h"
#include "tokencmp/token_kind.h"
#include "yesnocmp/yes_no_kind.h"
#include "reference/relative_reference.h"
#include "relcmp/relative_kind.h"
#include "testcasecmp/testcase_kinds.h"

// relcmp6's kind, as the relative-tolerance checkers' representative.
using relative_kind_6 = relative_kind<tolerances{{1, -6}, {1, -6}}>;

// mixedcmp6's and mixedcasecmp6's kinds, for the numbers-among-words checkers.
using mixed_kind_6 = mixed_kind<true, tolerances{{1, -6}, {1, -6}}>;
using mixed_case_kind_6 = mixed_kind<false, tolerances{{1, -6}, {1, -6}}>;

inline reference_read<std::int64_t> read_reference(integer_kind, std::string_view text)
{
    return read_integer_reference(text);
}

inline reference_read<double> read_reference(real_kind, std::string_view text)
{
    return read_real_reference(text);
}

inline reference_read<std::string> read_reference(big_integer_kind, std::string_view text)
{
    return read_big_integer_reference(text);
}

template <class Kind>
    requires std::same_as<Kind, token_kind> || std::same_as<Kind, case_kind> || std::same_as<Kind, yes_no_kind>
reference_read<std::string> read_reference(Kind, std::string_view text)
{
    return read_token_reference(text);
}

// Whether two values that the reference readers gave match, by each kind's
// rule as it is written down.
inline bool references_match(integer_kind, std::int64_t out, std::int64_t sol)
{
    return integer_kind::values_match(out, sol);
}

inline bool references_match(real_kind, double out, double sol)
{
    return real_kind::values_match(out, sol);
}

inline bool references_match(big_integer_kind, const std::string& out, const std::string& sol)
{
    return out == sol;
}

inline bool references_match(token_kind, const std::string& out, const std::string& sol)
{
    return out == sol;
}

inline bool references_match(case_kind, const std::string& out, const std::string& sol)
{
    return lowered_letters(out) == lowered_letters(sol);
}

inline bool references_match(yes_no_kind, const std::string& out, const std::string& sol)
{
    const std::string answer = lowered_letters(out);
    return (answer == "yes" || answer == "no") && answer == lowered_letters(sol);
}

// relcmp reads as nearcmp reads; its reference value is the number's text,
// which the exact reference judges.
inline reference_read<std::string_view> read_reference(relative_kind_6, std::string_view text)
{
    const reference_read<double> read = read_real_reference(text);
    reference_read<std::string_view> number{read.result, {}, read.consumed};
    if (read.result == value_stored) {
        const std::string_view run = text.substr(0, read.consumed);
        std::size_t start = 0;
        while (is_white_space(static_cast<unsigned char>(run[start])))
            ++start;
        number.value = run.substr(start);
    }
    return number;
}

inline bool references_match(relative_kind_6, std::string_view out, std::string_view sol)
{
    return relative_reference_match(out, sol, "1e-6", "1e-6");
}

// A stored value as the bits of the value its reference reader gives.
inline std::uint64_t stored_bits(integer_kind, const integer_value& value)
{
    return std::bit_cast<std::uint64_t>(integer_kind::as_integer(value));
}

inline std::uint64_t stored_bits(real_kind, const real_value& value)
{
    return std::bit_cast<std::uint64_t>(real_kind::as_double(value));
}

// The pairing rules, over the reference readers; for lines, line i of one
// text against line i of the other, the lines taken whole.
template <class Kind>
verdict paired_reference_verdict(std::string_view out, std::string_view sol)
{
    std::size_t out_offset = 0;
    std::size_t sol_offset = 0;
    for (;;) {
        const auto out_read = read_reference(Kind{}, out.substr(out_offset));
        const auto sol_read = read_reference(Kind{}, sol.substr(sol_offset));
        if (out_read.result != sol_read.result)
            return verdict::wrong_answer;
        if (out_read.result != value_stored)
            return verdict::accepted;
        if (!references_match(Kind{}, out_read.value, sol_read.value))
            return verdict::wrong_answer;
        out_offset += out_read.consumed;
        sol_offset += sol_read.consumed;
    }
}

// Numbers among words: a token that the sol text writes as a decimal number
// against a decimal number of the out text, by relcmp6's exact reference;
// any other against the same bytes, or the same once A-Z are a-z.
inline reference_read<std::string> read_reference(mixed_kind_6, std::string_view text)
{
    return read_token_reference(text);
}

inline reference_read<std::string> read_reference(mixed_case_kind_6, std::string_view text)
{
    return read_token_reference(text);
}

inline bool references_match(mixed_kind_6, const std::string& out, const std::string& sol)
{
    if (is_decimal_reference(sol))
        return is_decimal_reference(out) && relative_reference_match(out, sol, "1e-6", "1e-6");
    return out == sol;
}

inline bool references_match(mixed_case_kind_6, const std::string& out, const std::string& sol)
{
    if (is_decimal_reference(sol))
        return references_match(mixed_kind_6{}, out, sol);
    return lowered_letters(out) == lowered_letters(sol);
}

// The values in any order, over the reference readers of `Kind`, whose
// values match only when equal: both texts' values up to where reading
// stops, sorted, the same, and both stopping alike.
template <class Kind>
verdict sorted_reference_verdict(std::string_view out, std::string_view sol)
{
    const auto values_of = [](std::string_view text, int& end) {
        std::vector<decltype(read_reference(Kind{}, text).value)> values;
        for (std::size_t offset = 0;;) {
            const auto read = read_reference(Kind{}, text.substr(offset));
            end = read.result;
            if (read.result != value_stored)
                break;
            values.push_back(read.value);
            offset += read.consumed;
        }
        std::sort(values.begin(), values.end());
        return values;
    };
    int out_end = 0;
    int sol_end = 0;
    const bool same = values_of(out, out_end) == values_of(sol, sol_end);
    return same && out_end == sol_end ? verdict::accepted : verdict::wrong_answer;
}

// relcmp6's numbers in any order, by trying every pairing of the reference
// reads under the plain exact reference; empty for texts of more than
// `most` numbers, which would take too long.
inline std::optional<verdict> sorted_relative_reference_verdict(std::string_view out, std::string_view sol,
                                                                std::size_t most)
{
    const auto numbers_of = [](std::string_view text, int& end) {
        std::vector<std::string_view> numbers;
        for (std::size_t offset = 0;;) {
            const auto read = read_reference(relative_kind_6{}, text.substr(offset));
            end = read.result;
            if (read.result != value_stored)
                return numbers;
            numbers.push_back(read.value);
            offset += read.consumed;
        }
    };
    int out_end = 0;
    int sol_end = 0;
    std::vector<std::string_view> out_numbers = numbers_of(out, out_end);
    const std::vector<std::string_view> sol_numbers = numbers_of(sol, sol_end);
    if (out_numbers.size() > most || sol_numbers.size() > most)
        return std::nullopt;
    if (out_numbers.size() != sol_numbers.size())
        return verdict::wrong_answer;
    std::sort(out_numbers.begin(), out_numbers.end());
    do {
        bool all = true;
        for (std::size_t i = 0; i < out_numbers.size() && all; ++i)
            all = references_match(relative_kind_6{}, out_numbers[i], sol_numbers[i]);
        if (all)
            return out_end == sol_end ? verdict::accepted : verdict::wrong_answer;
    } while (std::next_permutation(out_numbers.begin(), out_numbers.end()));
    return verdict::wrong_answer;
}

// Lines in any order, those without a token left out.
inline verdict sorted_lines_reference_verdict(std::string_view out, std::string_view sol)
{
    const auto sorted_lines = [](std::string_view text) {
        std::vector<std::vector<std::string>> lines = lines_of_tokens(text);
        std::erase_if(lines, [](const std::vector<std::string>& line) { return line.empty(); });
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    return sorted_lines(out) == sorted_lines(sol) ? verdict::accepted : verdict::wrong_answer;
}

// testcaserelcmp6's kind, for the checkers of `Case #i:` answers.
using testcase_relative_kind_6 = testcase_relative_kind<tolerances{{1, -6}, {1, -6}}>;

// One read of `Case #i:` blocks over Inner's reference reader: a header
// where the token `Case` follows white space or begins the text, with the
// number that the token after it writes (0 where it writes none), and
// otherwise Inner's read.
template <class Inner>
struct case_reference_read {
    int result = 0;
    bool is_header = false;
    std::uint64_t number = 0;
    decltype(read_reference(Inner{}, std::string_view{}).value) value{};
    std::size_t consumed = 0;
};

template <class Inner>
case_reference_read<Inner> read_case_reference(std::string_view text, bool at_start)
{
    const auto white = [&](std::size_t at) {
        return at < text.size() && is_white_space(static_cast<unsigned char>(text[at]));
    };
    std::size_t at = 0;
    while (white(at))
        ++at;
    case_reference_read<Inner> read;
    if ((at != 0 || at_start) && text.substr(at, 4) == "Case" && (at + 4 == text.size() || white(at + 4))) {
        read.result = value_stored;
        read.is_header = true;
        at += 4;
        while (white(at))
            ++at;
        std::size_t end = at;
        while (end < text.size() && !white(end))
            ++end;
        read.number = case_number_reference(std::string(text.substr(at, end - at))).value_or(0);
        read.consumed = end;
        return read;
    }
    const auto inner = read_reference(Inner{}, text);
    read.result = inner.result;
    read.value = inner.value;
    read.consumed = inner.consumed;
    return read;
}

// The blocks' rule as it is written down: the pairs of reads as Inner's
// pairing has them, two headers matching when they carry the number after
// the last case's, a header never a value, and no value before the first.
template <class Inner>
verdict case_blocks_reference_verdict(std::string_view out, std::string_view sol)
{
    std::size_t out_offset = 0;
    std::size_t sol_offset = 0;
    std::uint64_t cases = 0;
    for (;;) {
        const auto out_read = read_case_reference<Inner>(out.substr(out_offset), out_offset == 0);
        const auto sol_read = read_case_reference<Inner>(sol.substr(sol_offset), sol_offset == 0);
        if (out_read.result != sol_read.result)
            return verdict::wrong_answer;
        if (out_read.result != value_stored)
            return verdict::accepted;
        if (out_read.is_header || sol_read.is_header) {
            if (!out_read.is_header || !sol_read.is_header || out_read.number != sol_read.number ||
                sol_read.number != cases + 1)
                return verdict::wrong_answer;
            ++cases;
        } else if (cases == 0 || !references_match(Inner{}, out_read.value, sol_read.value)) {
            return verdict::wrong_answer;
        }
        out_offset += out_read.consumed;
        sol_offset += sol_read.consumed;
    }
}

template <class Kind>
verdict reference_verdict(std::string_view out, std::string_view sol)
{
    if constexpr (std::same_as<Kind, line_kind>)
        return lines_of_tokens(out) == lines_of_tokens(sol) ? verdict::accepted : verdict::wrong_answer;
    else if constexpr (std::same_as<Kind, text_kind>)
        return right_stripped_lines(out) == right_stripped_lines(sol) ? verdict::accepted : verdict::wrong_answer;
    else if constexpr (std::same_as<Kind, byte_kind>)
        return out == sol ? verdict::accepted : verdict::wrong_answer;
    else if constexpr (std::same_as<Kind, testcase_token_kind>)
        return case_blocks_reference_verdict<token_kind>(out, sol);
    else if constexpr (std::same_as<Kind, testcase_integer_kind>)
        return case_blocks_reference_verdict<integer_kind>(out, sol);
    else if constexpr (std::same_as<Kind, testcase_relative_kind_6>)
        return case_blocks_reference_verdict<relative_kind_6>(out, sol);
    else
        return paired_reference_verdict<Kind>(out, sol);
}
