// Each value kind's plain reference reader, chosen by the kind, so that fuzz
// targets can be written once for both.
#pragma once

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
