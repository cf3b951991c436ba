// bigcmp's values as explaincmp tells them: each integer as the number it is,
// their exact difference, and where exactcmp would have held a number at a
// 64-bit limit instead: at the pair that decided, and at the first pair of the
// run that matched with numbers past that range.
#pragma once

#include <cstdint>

#include "bigcmp/big_integer_kind.h"
#include "files/compared_files.h"
#include "record/explanation.h"
#include "record/run_recorder.h"

void describe_values(explanation& told, const run_recorder<std::uint64_t>& run, const compared_files& files,
                     big_integer_kind);
