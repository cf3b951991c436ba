// exactcmp's own comparison run, reading every value with fscanf("%lld"): the
// baseline that the benchmark measures exactcmp against. Never installed.
#include <cstdio>

#include "common/comparison_run.h"
#include "exactcmp/integer_kind.h"
#include "fscanf_stream.h"

namespace {

struct fscanf_integer_kind {
    using value_type = long long;  // what %lld stores into, on every target

    static int read_value(fscanf_stream& in, value_type& value) { return std::fscanf(in.file, "%lld", &value); }

    static bool values_match(value_type out, value_type sol) { return integer_kind::values_match(out, sol); }
};

}  // namespace

int main(int argc, char** argv)
{
    return checker_main<fscanf_integer_kind, fscanf_stream>(argc, argv);
}
