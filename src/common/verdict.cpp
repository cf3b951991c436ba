#include "verdict.h"

#include <cstdio>
#include <cstring>

namespace {

struct verdict_report {
    const char* score_and_message;
    int exit_status;
};

// Indexed by verdict. Status 1 means no comparison took place; a wrong answer
// is still a verdict on the answer, so it exits 0 like an accepted one.
constexpr verdict_report reports[] = {
    {"10\nAccepted", 0},
    {"0\nWrong answer", 0},
    {"0\nCannot open out file", 1},
    {"0\nCannot open sol file", 1},
};

}  // namespace

int report_verdict(verdict reached)
{
    const verdict_report& report = reports[static_cast<int>(reached)];
    std::puts(report.score_and_message);
    return report.exit_status;
}

const char* verdict_message(verdict reached)
{
    return std::strchr(reports[static_cast<int>(reached)].score_and_message, '\n') + 1;
}
