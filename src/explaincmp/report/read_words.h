// The words for what a read gave, one vocabulary for every kind: a number, a
// token (a line or a byte, for the kinds whose values those are), an end of
// line or white space.
#pragma once

#include "record/explanation.h"

// What a read that gave a value has, as a file "has" it: "a number", "a
// token", "a line", "a byte", "an end of line" or "white space".
const char* thing_read(const read_explanation& read, value_unit unit);

// The same counted, one or more of them: "number" or "numbers", "token" or
// "tokens", "line" or "lines", "byte" or "bytes", "run of white space" or
// "runs of white space".
const char* things_read(const read_explanation& read, value_unit unit, bool more_than_one);

// What a value that is its own bytes is called, one or more of them:
// "token" or "tokens", "line" or "lines", "byte" or "bytes".
const char* unit_name(value_unit unit, bool more_than_one);

// What the kind's pairs are counted as, one or more of them: "pair" or
// "pairs", and for textcmp's and bytecmp's values, each the other file's of
// the same number, "line" or "lines", "byte" or "bytes".
const char* pairs_counted(value_unit unit, bool more_than_one);
