// defaultcmp's values as explaincmp tells them, under the flags that chose
// the kind: two runs of white space that differ, or white space against a
// token (space_change_sensitive); under a tolerance, an answer's decimal
// number against the out token, told as relcmp tells two numbers, or against
// a token that is no number; otherwise the tokens, as tokencmp or casecmp
// tells them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "common/stream_reader.h"
#include "defaultcmp/default_kind.h"
#include "describe/relative_description.h"
#include "describe/token_description.h"
#include "files/compared_files.h"
#include "record/explanation.h"
#include "record/run_recorder.h"

// A pair where at least one value is a run of white space.
void describe_white_space_pair(explanation& told, const compared_files& files);

// The out token against the answer's float.
void describe_float_pair(explanation& told, const default_value& out, const default_value& sol);

template <bool CaseSensitive, bool SpaceSensitive, bool Floats>
[[gnu::noinline]] void describe_values(explanation& told, const run_recorder<std::uint64_t>& run,
                                       const compared_files& files, default_kind<CaseSensitive, SpaceSensitive, Floats>)
{
    using kind = default_kind<CaseSensitive, SpaceSensitive, Floats>;
    if (told.out.read != read_outcome::value || told.sol.read != read_outcome::value)
        return;
    if (told.out.white_space || told.sol.white_space)
        return describe_white_space_pair(told, files);
    if constexpr (Floats) {
        // Read again from each token's first byte, as the kind reads it; on
        // the heap, as a tight stack limit leaves no room for two buffers.
        const auto buffers = std::make_unique<stream_reader::buffer[]>(2);
        const auto values = std::make_unique<default_value[]>(2);
        if (fseeko(files.out, static_cast<off_t>(told.out.offset), SEEK_SET) == 0 &&
            fseeko(files.sol, static_cast<off_t>(told.sol.offset), SEEK_SET) == 0) {
            stream_reader out(files.out, buffers[0]);
            stream_reader sol(files.sol, buffers[1]);
            if (kind::read_value(out, values[0]) == value_stored && kind::read_value(sol, values[1]) == value_stored &&
                values[1].decimal)
                return describe_float_pair(told, values[0], values[1]);
        }
    }
    describe_values(told, run, files, typename kind::word_kind{});
}
