// What a checker plugs into the comparison run: a value type, a reader for one
// value and a rule for when two values match.
#pragma once

#include <concepts>
#include <cstdio>

#include "stream_reader.h"

// Results of read_value, the same three that a scanf conversion gives.
constexpr int value_stored = 1;         // a value was read and stored
constexpr int not_a_value = 0;          // the next text is not a value; nothing stored
constexpr int input_ended = EOF;        // only white space was left, or nothing at all

// The checkers read through a stream_reader; a kind may read another stream
// type, such as a plain FILE*, by naming it as Stream. Every stored value must
// match itself: where both files read alike, the run takes it that it does.
template <class Kind, class Stream = stream_reader>
concept value_kind = requires(Stream& in, typename Kind::value_type& place,
                              const typename Kind::value_type& value) {
    { Kind::read_value(in, place) } -> std::same_as<int>;
    { Kind::values_match(value, value) } -> std::same_as<bool>;
};

// A kind whose read does work that only the value needs may also skip a
// value: skip_value(in) gives what read_value gives and consumes the same
// bytes, and stores nothing. Where both files read alike and nobody watches
// the values, the run reads with it.
template <class Kind, class Stream = stream_reader>
concept skips_values = requires(Stream& in) {
    { Kind::skip_value(in) } -> std::same_as<int>;
};
