#include "describe/text_description.h"

#include <string>

#include "describe/token_description.h"
#include "files/token_difference.h"

namespace {

bool both_values(const explanation& told)
{
    return told.out.read == read_outcome::value && told.sol.read == read_outcome::value;
}

}  // namespace

void describe_values(explanation& told, const run_recorder<std::uint64_t>&, const compared_files& files, text_kind)
{
    told.unit = value_unit::line;
    if (!both_values(told))
        return;
    // Each read took its line from its first byte: the first byte where the
    // two differ is where what is left of them once cut differs too, as the
    // lines did not match.
    mark_first_difference(told, files, same_bytes);
    told.rule = rule_of(rule_code::lines_differ, {{"out_line", std::to_string(told.out.line)},
                                                 {"sol_line", std::to_string(told.sol.line)},
                                                 {"column", std::to_string(told.tokens_differ->common_length + 1)}});
}

void describe_values(explanation& told, const run_recorder<std::uint64_t>&, const compared_files&, byte_kind)
{
    told.unit = value_unit::byte;
    if (!both_values(told))
        return;
    told.rule = rule_of(rule_code::bytes_differ, {{"offset", std::to_string(told.out.offset)},
                                                 {"line", std::to_string(told.out.line)},
                                                 {"column", std::to_string(told.out.column)}});
}
