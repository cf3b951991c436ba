// A deliberately plain reading of one real number, to hold the checker's own
// scanner and conversion against: a state machine collects the whole token
// into a string, and strtod converts it.
#pragma once

#include <string_view>

#include "reference_read.h"

// Reads one value from the front of `text`: skips C-locale white space, then
// takes the longest run that is a number or the beginning of one: an optional
// sign, then decimal digits with an optional point and exponent, the 0x hexadecimal form with an optional binary exponent,
// or inf, infinity or nan in any letter case. A run that is only a beginning
// ("1e", "0x.", "infin", "-") is not a value, but is consumed all the same.
// Throws std::logic_error when strtod does not use the whole token, which
// would mean the state machine and the C library disagree on what a number is.
reference_read<double> read_real_reference(std::string_view text);
