// Plain readings of the streaming rules, written apart from the checkers'
// own, for their differential tests and fuzz targets: a text's lines with the
// white space at their ends cut, a decimal number as the Kattis/ICPC package
// format writes one, and the `#N:` token of a `Case #N:` header.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text's lines, split at line feeds, each without the space, \t, \r, \v
// and \f at its end, and without the empty lines at the end of the text.
std::vector<std::string> right_stripped_lines(std::string_view text);

// Whether the token is exactly one decimal number: [+-], digits with an
// optional point and at least one digit, then an optional exponent.
bool is_decimal_reference(const std::string& token);

// The case number that a header's second token writes: `#`, 1 to 19
// decimal digits of which the first is not 0, and `:`; none for any other
// token.
std::optional<std::uint64_t> case_number_reference(const std::string& token);
