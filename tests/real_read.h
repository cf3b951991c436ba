// nearcmp's two reads as the tests call them, a stored number given as its
// double.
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

// skip_value, which leaves `value` alone.
inline int skip_real(stream_reader& in, double&)
{
    return real_kind::skip_value(in);
}

// A way to read one real, and whether it stores the value it reads.
struct real_read_path {
    const char* name;
    int (*read)(stream_reader&, double&);
    bool stores_value;
};

inline constexpr real_read_path read_value_path{"read_value", read_real, true};
inline constexpr real_read_path skip_value_path{"skip_value", skip_real, false};
