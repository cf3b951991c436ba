// The decimal numbers of the Kattis/ICPC problem package format: an optional
// sign, digits with an optional point (at least one digit, and one after a
// point that has none before it), an optional exponent of e or E, an
// optional sign and digits. No hexadecimal form, no inf, no nan.
#pragma once

#include <cstddef>

// Whether the `length` bytes at `text` are exactly one such number.
bool is_decimal_text(const char* text, std::size_t length);
