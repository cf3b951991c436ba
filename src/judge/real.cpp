#include "real.h"

#include "decision.h"
#include "defaultcmp/default_flags.h"

namespace judge {

namespace {

decimal_tolerance tolerance_written(const char* decimal)
{
    decimal_tolerance read{0, 0};
    const std::string wrong = tolerance_of(decimal, read);
    ensure(wrong.empty(), "the tolerance '%s' %s", decimal, wrong.c_str());
    return read;
}

}  // namespace

tolerance tolerance::absolute(const char* decimal)
{
    return tolerance(relative_rule(tolerances{tolerance_written(decimal), {0, 0}}));
}

tolerance tolerance::relative(const char* decimal)
{
    return tolerance(relative_rule(tolerances{{0, 0}, tolerance_written(decimal)}));
}

tolerance tolerance::absolute_or_relative(const char* absolute, const char* relative)
{
    return tolerance(relative_rule(tolerances{tolerance_written(absolute), tolerance_written(relative)}));
}

}  // namespace judge
