#include "common/comparison_run.h"
#include "testcase_kinds.h"

// The build names the kind (see src/CMakeLists.txt).
int main(int argc, char** argv)
{
    return checker_main<TESTCASECMP_KIND>(argc, argv);
}
