// One fuzz target's loop for either value kind: the checker's reader against
// the plain reference, read after read over one input, with the same result
// every time and, after each stored value, the same value bits (of a real's
// double) and the same number of bytes consumed. A read that stores nothing leaves the value alone.
// A kind that skips values skips along on a second reader, with the same
// results and consumption.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/stream_reader.h"
#include "common/value_kind.h"
#include "fuzz_layout.h"
#include "kind_references.h"
#include "memory_streams.h"
#include "owned_reader.h"

template <class Kind>
int fuzz_reader_against_reference(const std::uint8_t* data, std::size_t size)
{
    using value_type = typename Kind::value_type;
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t padding = padding_length(data[0]);
    const text_stream stream(padded(text, padding));
    owned_reader reader(stream.get());
    const text_stream skipped_stream(padded(text, padding));
    owned_reader skipping_reader(skipped_stream.get());
    std::size_t offset = 0;
    for (;;) {
        const auto expected = read_reference(Kind{}, text.substr(offset));
        std::array<unsigned char, sizeof(value_type)> untouched;
        untouched.fill(0x5E);
        value_type value;
        std::memcpy(&value, untouched.data(), sizeof value);
        const int result = Kind::read_value(reader, value);
        if (result != expected.result)
            disagreement("different result", text, offset);
        if constexpr (skips_values<Kind>) {
            if (Kind::skip_value(skipping_reader) != result)
                disagreement("skip_value gives a different result", text, offset);
            if (consumed_bytes(skipping_reader, skipped_stream.get()) != consumed_bytes(reader, stream.get()))
                disagreement("skip_value consumes differently", text, offset);
        }
        if (result != value_stored) {
            if (std::memcmp(&value, untouched.data(), sizeof value) != 0)
                disagreement("value stored without a value read", text, offset);
            return 0;
        }
        if (stored_bits(Kind{}, value) != std::bit_cast<std::uint64_t>(expected.value))
            disagreement("different value bits", text, offset);
        if (consumed_bytes(reader, stream.get()) != padding + offset + expected.consumed)
            disagreement("different consumption", text, offset);
        offset += expected.consumed;
    }
}
