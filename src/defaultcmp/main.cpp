// defaultcmp: the Kattis/ICPC package format's default output validator, on
// the checkers' comparison run, under the Kattis protocol only.
#include "default_flags.h"
#include "default_kind.h"
#include "protocols/kattis.h"
#include "protocols/protocol_main.h"

namespace {

template <bool CaseSensitive, bool SpaceSensitive, bool Floats>
int run(const kattis_protocol& protocol)
{
    return run_protocol<default_kind<CaseSensitive, SpaceSensitive, Floats>>(protocol);
}

template <bool CaseSensitive, bool SpaceSensitive>
int run(const kattis_protocol& protocol, const default_flags& flags)
{
    return flags.floats ? run<CaseSensitive, SpaceSensitive, true>(protocol)
                        : run<CaseSensitive, SpaceSensitive, false>(protocol);
}

template <bool CaseSensitive>
int run(const kattis_protocol& protocol, const default_flags& flags)
{
    return flags.space_change_sensitive ? run<CaseSensitive, true>(protocol, flags)
                                        : run<CaseSensitive, false>(protocol, flags);
}

}  // namespace

int main(int argc, char** argv)
{
    const kattis_protocol protocol(argc, argv, kattis_flags::taken);
    default_flags flags;
    const int flag_count = argc > kattis_first_flag ? argc - kattis_first_flag : 0;
    if (const std::string wrong = read_default_flags(flag_count, argv + kattis_first_flag, flags); !wrong.empty())
        return protocol.report(failure_of(outcome::command_line_wrong, wrong));
    float_tolerances::rule = flags.rule;
    return flags.case_sensitive ? run<true>(protocol, flags) : run<false>(protocol, flags);
}
