// nearcmp's values: real numbers that match within an absolute tolerance.
#pragma once

#include "common/stream_reader.h"

struct real_kind {
    using value_type = double;

    // The double nearest to 1.5e-6 (bits 0x3EB92A737110E454), the same for
    // every magnitude of the values compared.
    static constexpr double tolerance = 1.5e-6;

    // One number in any form a C "%lf" conversion accepts in the C locale,
    // correctly rounded; a mere beginning of a number is not a value.
    static int read_value(stream_reader& in, value_type& value);

    // A NaN matches only a NaN. Otherwise the values match unless they differ
    // by more than the tolerance, so a difference of exactly the tolerance
    // matches, and so do two infinities of the same sign.
    static bool values_match(value_type out, value_type sol);
};
