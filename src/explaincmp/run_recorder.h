// explaincmp's watch over a comparison run: where each file's latest read
// began and ended and what it gave, how many pairs matched, and for reals the
// largest difference among them. It keeps a fixed amount, however long the run.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "common/run_observer.h"
#include "common/stream_reader.h"
#include "common/value_kind.h"

// One read: the byte offsets before and after it, its result and its value
// (meaningful only when the result is value_stored, and kept only for the
// pair that ended the run).
template <class Value>
struct recorded_read {
    std::uint64_t before = 0;
    std::uint64_t after = 0;
    int result = input_ended;
    Value value{};
};

template <class Value>
struct recorded_difference {
    Value difference{};
    std::uint64_t pair = 0;
    recorded_read<Value> out;
};

template <class Value>
class run_recorder {
public:
    // The value is not copied here: a copy of each one would keep it in
    // memory, where a 32-bit build stores it as two halves and stalls loading
    // it back whole. Values are kept when a pair of them ends the run, and
    // keep_value takes one whose pair ended on the other read's result.
    void after_read(stream_side side, const stream_reader& in, int result, const Value&)
    {
        recorded_read<Value>& read = latest(side);
        // Nothing reads a file between two of its reads.
        read.before = read.after;
        read.after = in.offset();
        read.result = result;
    }

    void after_match(const Value& out, const Value& sol, bool matched)
    {
        if (!matched) {
            out_.value = out;
            sol_.value = sol;
            return;
        }
        ++matched_;
        if constexpr (std::is_floating_point_v<Value>) {
            // The difference that values_match weighed; a NaN one (two NaNs,
            // two like infinities) has no size to rank.
            const Value difference = std::fabs(out - sol);
            if (!std::isnan(difference) && (!largest_ || difference > largest_->difference)) {
                largest_ = recorded_difference<Value>{difference, matched_, out_};
                largest_->out.value = out;
            }
        }
    }

    void keep_value(stream_side side, const Value& value) { latest(side).value = value; }

    const recorded_read<Value>& out() const { return out_; }
    const recorded_read<Value>& sol() const { return sol_; }
    std::uint64_t matched() const { return matched_; }
    const std::optional<recorded_difference<Value>>& largest() const { return largest_; }

private:
    recorded_read<Value>& latest(stream_side side) { return side == stream_side::out ? out_ : sol_; }

    recorded_read<Value> out_;
    recorded_read<Value> sol_;

    std::uint64_t matched_ = 0;
    std::optional<recorded_difference<Value>> largest_;
};
