// A deliberately plain reader of exactcmp's values, for tests to check the real
// one against: it collects the token's text into a string by the reading rules,
// then converts that string with the standard library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

struct integer_reference_read {
    int result;             // value_stored, not_a_value or input_ended
    std::int64_t value;     // set only when result is value_stored
    std::size_t end;        // offset just past what the read consumed
};

// Reads one value from `text` at offset `start`: white space (the six C
// characters), an optional sign, a run of decimal digits. Beyond the 64-bit
// range the value saturates at the nearest limit.
integer_reference_read read_integer_reference(std::string_view text, std::size_t start);
