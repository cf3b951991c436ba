// nearcmp's values: real numbers that match within an absolute tolerance.
#pragma once

#include "common/scanning.h"
#include "common/stream_reader.h"
#include "common/value_kind.h"
#include "plain_decimal.h"

struct real_kind {
    using value_type = double;

    // The double nearest to 1.5e-6 (bits 0x3EB92A737110E454), the same for
    // every magnitude of the values compared.
    static constexpr double tolerance = 1.5e-6;

    // One number in any form a C "%lf" conversion accepts in the C locale,
    // correctly rounded; a mere beginning of a number is not a value.
    // Defined here so that the comparison loop reads a plain decimal number
    // in the buffer without a call.
    static int read_value(stream_reader& in, value_type& value)
    {
        if (!skip_white_space(in))
            return input_ended;
        return read_plain_decimal(in, value) ? value_stored : read_scanned(in, value);
    }

    // A NaN matches only a NaN. Otherwise the values match unless they differ
    // by more than the tolerance, so a difference of exactly the tolerance
    // matches, and so do two infinities of the same sign.
    static bool values_match(value_type out, value_type sol);

private:
    // read_value for any other number or text, one buffer at a time.
    static int read_scanned(stream_reader& in, value_type& value);
};
