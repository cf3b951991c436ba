// Reads the text of one real number, by the rules of a C "%lf" conversion in
// the C locale, into a bounded record.
#pragma once

#include "common/stream_reader.h"
#include "real_token.h"

// After white space, takes the longest run of characters that is a number or
// the beginning of one, and leaves the next character unread. The forms: an
// optional sign, then decimal digits with an optional point and exponent, a
// hexadecimal floating form (0x, hex digits with an optional point, an
// optional binary exponent), or inf, infinity or nan in any letter case.
// Returns value_stored when the run is a whole number, not_a_value when it is
// empty or only a beginning ("1e", "0x", "infin", "-"), and input_ended when
// only white space was left. Only the fields that the found form uses are set.
int scan_real(stream_reader& in, real_token& token);
