#include "common/comparison_run.h"
#include "line_kind.h"

int main(int argc, char** argv)
{
    return checker_main<line_kind>(argc, argv);
}
