// exactcmp's values: signed 64-bit decimal integers that match only when equal.
#pragma once

#include <cstdint>

#include "buffered_integer.h"
#include "common/stream_reader.h"
#include "common/value_kind.h"

struct integer_kind {
    using value_type = std::int64_t;

    // After white space: an optional sign and a run of decimal digits, always
    // base 10 ("0x1A" reads 0 and leaves "x1A"). Reading stops before the first
    // byte that cannot continue the number. A lone sign, or a byte that can
    // start no number, gives not_a_value. A number beyond the 64-bit range
    // saturates at the nearest limit, whatever its length.
    // Defined here so that the comparison loop reads the values that lie in
    // the buffer without a call.
    static int read_value(stream_reader& in, value_type& value)
    {
        return read_buffered_integer(in, value) ? value_stored : read_through_refills(in, value);
    }

    static bool values_match(value_type out, value_type sol) { return out == sol; }

private:
    // read_value for any input, one buffer at a time.
    static int read_through_refills(stream_reader& in, value_type& value);
};
