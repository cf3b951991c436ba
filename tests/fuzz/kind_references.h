// Each value kind's plain reference reader, chosen by the kind, its stored
// values' bits, and the verdict that pairing its reads gives, so that fuzz
// targets and tests can be written once for both.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/scanning.h"

#include "common/value_kind.h"
#include "common/verdict.h"
#include "exactcmp/integer_kind.h"
#include "nearcmp/real_kind.h"
#include "reference/integer_reference.h"
#include "reference/real_reference.h"
#include "reference/relative_reference.h"
#include "relcmp/relative_kind.h"

// relcmp6's kind, as the relative-tolerance checkers' representative.
using relative_kind_6 = relative_kind<tolerances{{1, -6}, {1, -6}}>;

inline reference_read<std::int64_t> read_reference(integer_kind, std::string_view text)
{
    return read_integer_reference(text);
}

inline reference_read<double> read_reference(real_kind, std::string_view text)
{
    return read_real_reference(text);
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

// Whether two values that the reference readers give match.
template <class Kind, class Value>
bool reference_match(Kind, const Value& out, const Value& sol)
{
    return Kind::values_match(out, sol);
}

inline bool reference_match(relative_kind_6, std::string_view out, std::string_view sol)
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

// The pairing rules, over the reference readers.
template <class Kind>
verdict reference_verdict(std::string_view out, std::string_view sol)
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
        if (!reference_match(Kind{}, out_read.value, sol_read.value))
            return verdict::wrong_answer;
        out_offset += out_read.consumed;
        sol_offset += sol_read.consumed;
    }
}
