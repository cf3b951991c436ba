#include "endings.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int trouble_status = 2;

// Indexed by verdict. A file that does not open is trouble, not a verdict
// on the answer.
constexpr int verdict_statuses[] = {0, 1, trouble_status, trouble_status};

constexpr char usage[] = "usage: explaincmp exact|near OUT_FILE SOL_FILE [--json]\n";
constexpr char unopened[] = "explaincmp: %s: %s\n";
constexpr char not_rereadable[] = "explaincmp: %s: cannot be read twice: %s\n";

}  // namespace

int exit_status(verdict reached)
{
    return verdict_statuses[static_cast<int>(reached)];
}

int report_usage_error()
{
    std::fputs(usage, stderr);
    return trouble_status;
}

int report_unopened(const char* name, int error)
{
    std::fprintf(stderr, unopened, name, std::strerror(error));
    return trouble_status;
}

int report_not_rereadable(const char* name, int error)
{
    std::fprintf(stderr, not_rereadable, name, std::strerror(error));
    return trouble_status;
}
