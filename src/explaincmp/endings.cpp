#include "endings.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int trouble_status = 2;

// Indexed by verdict. A file that does not open is trouble, not a verdict
// on the answer.
constexpr int verdict_statuses[] = {0, 1, trouble_status, trouble_status};

constexpr char usage[] = "usage: explaincmp exact|near OUT_FILE SOL_FILE [--json]";

}  // namespace

int exit_status(verdict reached)
{
    return verdict_statuses[static_cast<int>(reached)];
}

int report_usage_error()
{
    std::fprintf(stderr, "%s\n", usage);
    return trouble_status;
}

int report_file_trouble(const char* path, int error)
{
    std::fprintf(stderr, "explaincmp: %s: %s\n", path, std::strerror(error));
    return trouble_status;
}
