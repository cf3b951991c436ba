#include "real_kind.h"

#include <cmath>

#include "real_conversion.h"
#include "real_scanner.h"

int real_kind::read_scanned(stream_reader& in, value_type& value)
{
    real_token token;
    const int result = scan_real(in, token);
    if (result == value_stored)
        value = to_double(token);
    return result;
}

bool real_kind::values_match(value_type out, value_type sol)
{
    if (std::isnan(out) || std::isnan(sol))
        return std::isnan(out) && std::isnan(sol);
    return !(std::fabs(out - sol) > tolerance);
}
