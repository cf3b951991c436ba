// Lets GoogleTest name a verdict in failure messages instead of printing its bytes.
#pragma once

#include <ostream>

#include "common/verdict.h"

inline void PrintTo(verdict shown, std::ostream* out)
{
    switch (shown) {
    case verdict::accepted: *out << "accepted"; return;
    case verdict::wrong_answer: *out << "wrong answer"; return;
    case verdict::out_file_unopened: *out << "out file unopened"; return;
    case verdict::sol_file_unopened: *out << "sol file unopened"; return;
    }
    *out << "verdict " << static_cast<int>(shown);
}
