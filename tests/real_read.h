// nearcmp's read_value with the stored number as its double, for tests that
// hold reads to doubles.
#pragma once

#include "common/stream_reader.h"
#include "common/value_kind.h"
#include "nearcmp/real_kind.h"

// Leaves `value` alone when the read stores nothing.
inline int read_real(stream_reader& in, double& value)
{
    real_value stored;
    const int result = real_kind::read_value(in, stored);
    if (result == value_stored)
        value = real_kind::as_double(stored);
    return result;
}
