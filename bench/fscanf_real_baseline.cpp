// nearcmp's own comparison run, reading every value with fscanf("%lf"): the
// baseline that the benchmark measures nearcmp against. Never installed.
#include <cstdio>

#include "common/comparison_run.h"
#include "nearcmp/real_kind.h"
#include "fscanf_stream.h"

namespace {

struct fscanf_real_kind {
    using value_type = double;

    static int read_value(fscanf_stream& in, value_type& value) { return std::fscanf(in.file, "%lf", &value); }

    static bool values_match(value_type out, value_type sol) { return real_kind::values_match(out, sol); }
};

}  // namespace

int main(int argc, char** argv)
{
    return checker_main<fscanf_real_kind, fscanf_stream>(argc, argv);
}
