// The testcase checkers' own comparison run, reading every token with
// fscanf("%4095s") into a fixed buffer: `Case` and the token after it a
// header, its number taken by sscanf("#%llu:") and held to the one after the
// last case's; any other token a value of a block, as the first argument
// says: tokens compared as C strings, integers by strtoll, reals by strtod
// within 10^-6, absolute or relative. The baseline that the benchmark
// measures the testcase checkers against. Never installed.
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/comparison_run.h"
#include "fscanf_stream.h"

namespace {

enum class block_values { tokens, integers, reals };

struct fscanf_case_kind {
    struct value_type {
        char text[4096];
        unsigned long long header;
    };

    // Set once by main; a benchmark program runs one comparison.
    static inline block_values values = block_values::tokens;
    static inline unsigned long long cases = 0;

    static int read_value(fscanf_stream& in, value_type& value)
    {
        const int result = std::fscanf(in.file, "%4095s", value.text);
        value.header = 0;
        if (result != 1 || std::strcmp(value.text, "Case") != 0)
            return result;
        char ending;
        if (std::fscanf(in.file, "%4095s", value.text) != 1 ||
            std::sscanf(value.text, "#%llu%c", &value.header, &ending) != 2 || ending != ':')
            value.header = ULLONG_MAX;
        return 1;
    }

    static bool values_match(const value_type& out, const value_type& sol)
    {
        if (out.header != 0 || sol.header != 0) {
            const bool matched = out.header == sol.header && sol.header == cases + 1;
            cases += matched;
            return matched;
        }
        if (cases == 0)
            return false;
        switch (values) {
        case block_values::integers:
            return std::strtoll(out.text, nullptr, 10) == std::strtoll(sol.text, nullptr, 10);
        case block_values::reals: {
            const double expected = std::strtod(sol.text, nullptr);
            const double difference = std::fabs(std::strtod(out.text, nullptr) - expected);
            return difference <= 1e-6 || difference <= 1e-6 * std::fabs(expected);
        }
        case block_values::tokens:
            break;
        }
        return std::strcmp(out.text, sol.text) == 0;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "integers") == 0)
        fscanf_case_kind::values = block_values::integers;
    else if (argc > 1 && std::strcmp(argv[1], "reals") == 0)
        fscanf_case_kind::values = block_values::reals;
    return checker_main<fscanf_case_kind, fscanf_stream>(argc, argv);
}
