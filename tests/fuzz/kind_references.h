// Each value kind's plain reference reader, chosen by the kind, its stored
// values' bits, and the verdict that pairing its reads gives, so that fuzz
// targets and tests can be written once for both.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/value_kind.h"
#include "common/verdict.h"
#include "exactcmp/integer_kind.h"
#include "nearcmp/real_kind.h"
#include "reference/integer_reference.h"
#include "reference/real_reference.h"

inline reference_read<std::int64_t> read_reference(integer_kind, std::string_view text)
{
    return read_integer_reference(text);
}

inline reference_read<double> read_reference(real_kind, std::string_view text)
{
    return read_real_reference(text);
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
        if (!Kind::values_match(out_read.value, sol_read.value))
            return verdict::wrong_answer;
        out_offset += out_read.consumed;
        sol_offset += sol_read.consumed;
    }
}
