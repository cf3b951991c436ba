// tokencmp's own comparison run, reading every token with fscanf("%4095s")
// into a fixed buffer and comparing them as C strings: the baseline that the
// benchmark measures the token checkers against. Never installed.
#include <cstdio>
#include <cstring>

#include "common/comparison_run.h"
#include "fscanf_stream.h"

namespace {

struct fscanf_token_kind {
    struct value_type {
        char text[4096];
    };

    static int read_value(fscanf_stream& in, value_type& value) { return std::fscanf(in.file, "%4095s", value.text); }

    static bool values_match(const value_type& out, const value_type& sol) { return std::strcmp(out.text, sol.text) == 0; }
};

}  // namespace

int main(int argc, char** argv)
{
    return checker_main<fscanf_token_kind, fscanf_stream>(argc, argv);
}
