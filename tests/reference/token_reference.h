// Plain readers of tokens and of lines of tokens, written apart from the
// checkers' own, for the token kinds' differential tests and fuzz targets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reference_read.h"

// After white space (the six bytes of the C locale), the run of bytes up to
// the next white space.
reference_read<std::string> read_token_reference(std::string_view text);

// The text with A-Z made a-z, and every other byte as it is.
std::string lowered_letters(std::string_view text);

// A text's lines, each as its tokens: lines end at line feeds, and lines that
// hold no token at the end of the text count for nothing.
std::vector<std::vector<std::string>> lines_of_tokens(std::string_view text);
