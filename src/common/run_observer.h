// What a comparison run tells whoever watches it: each read of a pair, once
// it is done, and each comparison of two values. A read begins where the
// same file's read before it ended. The checkers watch nothing.
#pragma once

#include <concepts>

enum class stream_side { out, sol };

// Hooks that do nothing and compile to nothing. A watcher provides the same
// two; `value` in after_read holds a value only when `result` is
// value_stored, and is the run's own place for it, which the next read reuses.
struct silent_observer {
    template <class Stream, class Value>
    void after_read(stream_side, const Stream&, int /*result*/, const Value&)
    {
    }

    template <class Value>
    void after_match(const Value& /*out*/, const Value& /*sol*/, bool /*matched*/)
    {
    }
};

// An observer built on silent_observer looks at no value, only at where reads
// end and how many pairs matched: where both files read alike, the run may
// skip the values for it as it does for nobody, and where it passes such a
// stretch whole, tells it after_alike_stretch(out, sol, stretch, length),
// the stretch's bytes in the out reader's buffer, instead of each read, if it
// asks for that. Any observer may also ask for
// after_last_reads(out_result, sol_result), the two reads that ended the run
// without a pair of values, for after_last_values(out, sol), the values
// that the run's last reads stored, once it has ended, and for
// before_look(out, sol), the readers before each look for a stretch that
// reads alike, each where its file's next read begins.
template <class Observer>
concept blind_to_values = std::derived_from<Observer, silent_observer>;

// An observer that keeps silent_observer's own after_read and after_match
// hears of no read and no match, only, if it asks, of the last reads: the run
// may then read pairs in any way of its own.
template <class Observer>
concept hears_only_the_end =
    blind_to_values<Observer> &&
    std::same_as<decltype(&Observer::template after_read<int, int>),
                 decltype(&silent_observer::template after_read<int, int>)> &&
    std::same_as<decltype(&Observer::template after_match<int>), decltype(&silent_observer::template after_match<int>)>;
