// A deliberately plain reading of one real number, to hold the checker's own
// scanner and conversion against: a state machine collects the whole token
// into a string, and strtod converts it.
#pragma once

#include <cstddef>
#include <string_view>

struct reference_reading {
    int result = 0;            // value_stored, not_a_value or input_ended
    double value = 0.0;        // set only when a value was stored
    std::size_t consumed = 0;  // bytes taken from the front: white space, then the run
};

// Skips C-locale white space, then takes the longest run that is a number or
// the beginning of one: an optional sign, then decimal digits with an optional
// point and exponent, the 0x hexadecimal form with an optional binary exponent,
// or inf, infinity or nan in any letter case. A run that is only a beginning
// ("1e", "0x.", "infin", "-") is not a value, but is consumed all the same.
// Throws std::logic_error when strtod does not use the whole token, which
// would mean the state machine and the C library disagree on what a number is.
reference_reading reference_read_real(std::string_view text);
