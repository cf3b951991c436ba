#include "common/comparison_run.h"
#include "real_kind.h"

int main(int argc, char** argv)
{
    return checker_main<real_kind>(argc, argv);
}
