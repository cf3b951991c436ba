// What relcmp keeps of a number it has read: a plain decimal as nearcmp
// keeps it (its window, or its digits and power), and any other number as
// the scanner's record of its text, from which the exact rule takes its
// value. Nothing is ever converted to a double.
#pragma once

#include "nearcmp/real_token.h"
#include "nearcmp/real_value.h"

struct relative_value {
    // Set by the one-step reader, or from a scanned plain decimal.
    real_value plain;
    // Whether the number is in `token` instead.
    bool scanned = false;
    real_token token;
};
