#include "real_kind.h"

#include "real_conversion.h"
#include "real_scanner.h"
#include "scanned_decimal.h"

namespace {

// A scanned decimal that fits the plain form keeps its digits, as it would
// have away from a buffer's end; any other number is converted.
real_number value_of(const real_token& token)
{
    real_number plain;
    return as_plain_decimal(token, plain) ? plain : real_number::converted(to_double(token));
}

}  // namespace

int real_kind::read_scanned(stream_reader& in, value_type& value)
{
    real_token token;
    const int result = scan_real(in, token);
    if (result == value_stored)
        value.set_number(value_of(token));
    return result;
}

int real_kind::skip_scanned(stream_reader& in)
{
    real_token token;
    return scan_real(in, token);
}
