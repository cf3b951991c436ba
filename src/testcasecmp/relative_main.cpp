#include "common/comparison_run.h"
#include "testcase_kinds.h"

// The build names the two tolerances (see src/CMakeLists.txt).
constexpr tolerances rule{{RELCMP_ABSOLUTE_SIGNIFICAND, RELCMP_ABSOLUTE_EXPONENT},
                          {RELCMP_RELATIVE_SIGNIFICAND, RELCMP_RELATIVE_EXPONENT}};

int main(int argc, char** argv)
{
    return checker_main<testcase_relative_kind<rule>>(argc, argv);
}
