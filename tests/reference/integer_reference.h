// A deliberately plain reader of exactcmp's values, for tests to check the real
// one against: it collects the token's text into a string by the reading rules,
// then converts that string with the standard library.
#pragma once

#include <cstdint>
#include <string_view>

#include "reference_read.h"

// Reads one value from the front of `text`: white space (the six C
// characters), an optional sign, a run of decimal digits. Beyond the 64-bit
// range the value saturates at the nearest limit.
reference_read<std::int64_t> read_integer_reference(std::string_view text);
