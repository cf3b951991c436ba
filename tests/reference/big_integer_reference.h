// A plain reader of integers of any length, written apart from bigcmp's own:
// what its differential tests and fuzz target hold bigcmp against.
#pragma once

#include <string>
#include <string_view>

#include "reference_read.h"

// After white space, an optional sign and decimal digits, as the number's
// canonical text: no plus sign, no leading zero, and "0" for any zero.
reference_read<std::string> read_big_integer_reference(std::string_view text);
