#include "big_integer_kind.h"
#include "common/comparison_run.h"

int main(int argc, char** argv)
{
    return checker_main<big_integer_kind>(argc, argv);
}
