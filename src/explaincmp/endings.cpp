#include "endings.h"

#include <cstdio>
#include <cstring>

namespace {

// Indexed by verdict. A file that does not open is trouble, not a verdict
// on the answer.
constexpr int verdict_statuses[] = {0, 1, trouble_status, trouble_status};

constexpr char usage[] = "usage: explaincmp exact|near OUT_FILE SOL_FILE [--json]";
constexpr char read_error[] = ": read error at offset ";
constexpr char copy_failed[] = ": cannot keep a copy of what was read, to read it a second time: ";
constexpr char changed[] = ": changed while explaincmp read it; what it read the second time may not be what the checker read";
constexpr char write_failed[] = "write error: ";

}  // namespace

int exit_status(verdict reached)
{
    return verdict_statuses[static_cast<int>(reached)];
}

std::string unopened_message(const std::string& name, int error)
{
    return name + ": " + std::strerror(error);
}

std::string read_error_message(const std::string& name, int error, std::uint64_t offset)
{
    return name + read_error + std::to_string(offset) + ": " + std::strerror(error);
}

std::string copy_failed_message(const std::string& name, int error)
{
    return name + copy_failed + std::strerror(error);
}

std::string changed_message(const std::string& name)
{
    return name + changed;
}

std::string write_failed_message(int error)
{
    return write_failed + std::string(std::strerror(error));
}

std::string usage_message()
{
    return usage;
}

int report_usage_error()
{
    std::fprintf(stderr, "%s\n", usage);
    return trouble_status;
}

int report_trouble(const std::string& message)
{
    std::fprintf(stderr, "explaincmp: %s\n", message.c_str());
    return trouble_status;
}
