// Whether two lines hold the same bytes once the white space within them is
// taken out: each read from its first byte to its line feed (or its file's
// end) through a fixed buffer, as far as the second pass may read it.
#pragma once

#include "files/rest_difference.h"

// Each extent's offset is its line's first byte. False, too, where either
// line goes on past what the second pass may read.
bool differ_only_in_white_space(const rest_extent& out_line, const rest_extent& sol_line);
