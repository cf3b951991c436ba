// The common case of a real number, read in one step: a plain decimal number
// that lies wholly in the reader's buffer.
#pragma once

#include "common/stream_reader.h"

// At the cursor, which must not be on white space: when the buffer holds a
// number of the form [sign][digits][.digits][e[sign]digits] with 1 to 19
// significand digits and 1 to 4 exponent digits, and a byte after it that
// cannot continue any number (no letter or digit), consumes the number,
// stores its correctly rounded value and returns true. Otherwise consumes
// nothing and returns false, and the general scanner decides.
bool read_plain_decimal(stream_reader& in, double& value);
