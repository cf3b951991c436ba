// Each value kind's plain reference reader, chosen by the kind, and its stored
// values' bits, so that fuzz targets can be written once for both.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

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
