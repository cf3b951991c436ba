#include "case_kind.h"
#include "common/comparison_run.h"

int main(int argc, char** argv)
{
    return checker_main<case_kind>(argc, argv);
}
