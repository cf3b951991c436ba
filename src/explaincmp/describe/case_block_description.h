// The testcase checkers' values as explaincmp tells them: a pair where
// either read is a header by the headers' rule, and two values of a block as
// the block's kind tells its tokens, or as two values that differ.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "common/scanning.h"
#include "describe/token_description.h"
#include "files/compared_files.h"
#include "record/explanation.h"
#include "record/run_recorder.h"
#include "testcasecmp/case_block_kind.h"

// Whether a read that gave a value read a header: its text, from its first
// byte after white space, is the word that opens one.
inline bool read_a_header(const read_explanation& read)
{
    std::string_view text = read.text;
    while (!text.empty() && white_space_bytes[static_cast<unsigned char>(text.front())])
        text.remove_prefix(1);
    return text.starts_with("Case") &&
           (text.size() == 4 || white_space_bytes[static_cast<unsigned char>(text[4])]);
}

template <class Inner>
void describe_values(explanation& told, const run_recorder<std::uint64_t>& run, const compared_files& files,
                     case_block_kind<Inner>)
{
    if (told.out.read != read_outcome::value || told.sol.read != read_outcome::value)
        return;
    if (read_a_header(told.out) || read_a_header(told.sol))
        told.rule = rule_of(rule_code::case_headers_differ);
    else if constexpr (std::same_as<Inner, token_kind>)
        describe_values(told, run, files, token_kind{});
    else
        told.rule = rule_of(rule_code::values_differ);
}
