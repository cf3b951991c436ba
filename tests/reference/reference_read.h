// What a plain reference reader found at the front of a text, in one shape
// for both value kinds.
#pragma once

#include <cstddef>

template <class Value>
struct reference_read {
    int result = 0;            // value_stored, not_a_value or input_ended
    Value value{};             // set only when result is value_stored
    std::size_t consumed = 0;  // bytes taken from the front: white space, then the run
};
