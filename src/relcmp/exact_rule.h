// relcmp's rule on two numbers exactly, for any digits and any exponents:
// |P - J| <= A or |P - J| <= R |J|, P the out file's number and J the sol
// file's. It tells which tolerance held and on which side of each the
// difference lies, for a report that names them.
#pragma once

#include "exact_number.h"
#include "tolerances.h"

// Where |P - J| lies against one tolerance.
enum class tolerance_side { within, at_boundary, beyond };

struct exact_judgement {
    enum class reason {
        both_not_a_number,  // two NaNs: a match
        not_a_number,       // a NaN and a number: no match
        infinities,         // an infinity against a number or an infinity: a match only for the same one
        equal,              // equal numbers: a match, whatever the tolerances
        tolerances,         // unequal finite numbers: the sides tell
    };
    bool matched = false;
    reason why = reason::tolerances;
    // For reason::tolerances: |P - J| against A, and against R |J|.
    tolerance_side absolute = tolerance_side::beyond;
    tolerance_side relative = tolerance_side::beyond;
};

exact_judgement judge_exactly(const exact_number& out, const exact_number& sol, const tolerances& rule);
