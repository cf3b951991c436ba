#include "common/comparison_run.h"
#include "token_kind.h"

int main(int argc, char** argv)
{
    return checker_main<token_kind>(argc, argv);
}
