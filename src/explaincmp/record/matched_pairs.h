// Where the matched pairs that the report tells of lie in the out file: the
// largest difference and the first doubtful match, found on the second pass
// before the pair that decided.
#pragma once

#include "files/file_rereader.h"
#include "record/explanation.h"
#include "record/run_recorder.h"

template <class Value>
void locate_matched_pairs(explanation& told, const run_recorder<Value>& run, file_rereader& out)
{
    const recorded_difference<Value>* largest = run.largest() ? &*run.largest() : nullptr;
    const recorded_difference<Value>* doubtful = run.doubtful() ? &*run.doubtful() : nullptr;
    const auto place = [&out](const recorded_difference<Value>& pair) {
        const text_position at = out.move_to_token(pair.out.before, pair.out.after);
        return matched_pair{pair.pair, at.line, at.column};
    };
    // The second pass only moves forward: the earlier pair first.
    const bool doubtful_first = doubtful != nullptr && (largest == nullptr || doubtful->pair <= largest->pair);
    if (doubtful_first)
        told.doubtful_match = place(*doubtful);
    if (largest != nullptr) {
        const matched_pair at = place(*largest);
        told.largest = largest_difference{"", 0, at.pair, at.line, at.column};
    }
    if (doubtful != nullptr && !doubtful_first)
        told.doubtful_match = place(*doubtful);
}
