// nearcmp's values as explaincmp tells them: each double in its shortest
// exact form, the difference against the tolerance, and the notes on values
// whose matching is not what it seems: NaNs and infinities, in the sol file
// above all, and printed decimals that fall on the other side of the
// tolerance than their doubles.
#pragma once

#include "files/compared_files.h"
#include "nearcmp/real_kind.h"
#include "record/explanation.h"
#include "record/run_recorder.h"

void describe_values(explanation& told, const run_recorder<double>& run, const compared_files& files, real_kind);
