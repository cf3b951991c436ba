// exactcmp's values as explaincmp tells them: the integer in decimal, and
// whether the number was beyond the 64-bit range, and so saturated, at the
// pair that decided or at a pair that matched only so.
#pragma once

#include <cstdint>

#include "exactcmp/integer_kind.h"
#include "files/compared_files.h"
#include "record/explanation.h"
#include "record/run_recorder.h"

void describe_values(explanation& told, const run_recorder<std::int64_t>& run, const compared_files& files,
                     integer_kind);
