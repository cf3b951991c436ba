#include "common/comparison_run.h"
#include "integer_kind.h"

int main(int argc, char** argv)
{
    return checker_main<integer_kind>(argc, argv);
}
