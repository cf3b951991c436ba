// The relative-tolerance checkers that the tests name, relcmp6, relcmp4 and
// relcmp9, and the kinds made from each (mixed6, sortedrel6...), hold the
// rules that the tests assume only where CHECKERS_RELATIVE_CHECKERS builds
// them with the tolerances they ship with. Another list builds other
// checkers, or the same names with other tolerances, and the rows of those
// kinds are skipped, saying so.
#pragma once

#include <set>
#include <string>
#include <string_view>

// Whether explaincmp's `kind` ("rel6", "relcmp6", "mixed6", "mixedcasecmp6",
// "sortedrel6") is built as the tests that name it assume it: any kind not
// made from a shipped relative-tolerance checker is.
bool built_as_shipped(std::string_view kind);

// Marks the running test skipped, naming the kinds whose rows it left out,
// once the rest of it has run; nothing where it left none out.
void skip_rows_left_out(const std::set<std::string>& kinds);
