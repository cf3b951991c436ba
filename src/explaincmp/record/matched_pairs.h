// Where the matched pairs that the report tells of lie in the out file: the
// largest difference and the first pair of each noted way of matching,
// found on the second pass before the pair that decided.
#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "files/file_rereader.h"
#include "record/explanation.h"
#include "record/run_recorder.h"

template <class Value>
void locate_matched_pairs(explanation& told, const run_recorder<Value>& run, file_rereader& out)
{
    // Each pair with the place its position goes to.
    std::vector<std::pair<const recorded_difference<Value>*, std::optional<matched_pair>*>> pairs;
    std::optional<matched_pair> largest;
    if (run.largest())
        pairs.emplace_back(&*run.largest(), &largest);
    for (int way = 0; way != noted_match_kinds; ++way)
        if (const auto& first = run.first_noted(static_cast<noted_match>(way)))
            pairs.emplace_back(&*first, &told.noted_matches[way]);
    // The second pass only moves forward: the earlier pairs first.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.first->pair < b.first->pair; });
    for (const auto& [pair, place] : pairs) {
        const text_position at = out.move_to_token(pair->out.before, pair->out.after);
        *place = matched_pair{pair->pair, at.line, at.column};
    }
    if (largest)
        told.largest = largest_difference{"", 0, largest->pair, largest->line, largest->column};
}
