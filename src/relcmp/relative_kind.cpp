#include "relative_kind.h"

#include "nearcmp/real_scanner.h"
#include "nearcmp/scanned_decimal.h"

namespace {

// Static, as each holds a few kilobytes.
exact_number out_number;
exact_number sol_number;

void set_exact_number(exact_number& number, const relative_value& value)
{
    if (value.scanned)
        set_exact_number(number, value.token);
    else
        set_exact_number(number, value.plain.number());
}

}  // namespace

exact_judgement judge_values(const relative_value& out, const relative_value& sol, const tolerances& rule)
{
    set_exact_number(out_number, out);
    set_exact_number(sol_number, sol);
    return judge_exactly(out_number, sol_number, rule);
}

int read_scanned_relative(stream_reader& in, relative_value& value)
{
    const int result = scan_real(in, value.token);
    if (result != value_stored)
        return result;
    // A plain decimal that met a buffer's end is kept as the one-step reader
    // would have kept it.
    real_number plain;
    value.scanned = !as_plain_decimal(value.token, plain);
    if (!value.scanned)
        value.plain.set_number(plain);
    return result;
}
