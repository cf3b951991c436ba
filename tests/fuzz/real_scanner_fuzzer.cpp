// nearcmp's reader against the plain reference, read after read over one
// input: the same result every time and, after each stored value, the same
// value bit for bit and the same number of bytes consumed. A read that stores
// nothing leaves the value alone.
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/stream_reader.h"
#include "common/value_kind.h"
#include "fuzz_layout.h"
#include "memory_streams.h"
#include "nearcmp/real_kind.h"
#include "reference/real_reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t padding = padding_length(data[0]);
    const text_stream stream(padded(text, padding));
    stream_reader reader(stream.get());
    std::size_t offset = 0;
    for (;;) {
        const reference_reading expected = reference_read_real(text.substr(offset));
        constexpr std::uint64_t untouched = 0x5EED'5EED'5EED'5EED;
        double value = std::bit_cast<double>(untouched);
        const int result = real_kind::read_value(reader, value);
        if (result != expected.result)
            disagreement("different result", text, offset);
        if (result != value_stored) {
            if (std::bit_cast<std::uint64_t>(value) != untouched)
                disagreement("value stored without a value read", text, offset);
            return 0;
        }
        if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(expected.value))
            disagreement("different value bits", text, offset);
        offset += expected.consumed;
        if (consumed_bytes(reader, stream.get()) != padding + offset)
            disagreement("different consumption", text, offset - expected.consumed);
    }
}
