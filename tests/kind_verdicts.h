// A table of file pairs and the verdict that a kind must reach on each, held
// to the comparison run over texts in memory and to the kind's plain
// reference; for a rule under which both files stand alike, on the pair
// swapped too.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/verdict.h"
#include "fuzz/kind_references.h"
#include "in_memory_run.h"
#include "marked_input.h"
#include "verdict_printer.h"

struct verdict_case {
    std::string out, sol;
    verdict expected;
};

enum class sides { as_given, swapped_too };

template <class Kind>
void expect_verdicts(const std::vector<verdict_case>& cases, sides tried)
{
    for (const auto& [out, sol, expected] : cases) {
        SCOPED_TRACE("\"" + printable(out) + "\" against \"" + printable(sol) + "\"");
        EXPECT_EQ(run_verdict<Kind>(out, sol), expected);
        if (tried == sides::swapped_too) {
            EXPECT_EQ(run_verdict<Kind>(sol, out), expected);
        }
        EXPECT_EQ(reference_verdict<Kind>(out, sol), expected);
    }
}
