#include "common/comparison_run.h"
#include "yes_no_kind.h"

int main(int argc, char** argv)
{
    return checker_main<yes_no_kind>(argc, argv);
}
