// exactcmp's reader against the plain reference, read after read over one
// input: the same result every time and, after each stored value, the same
// value and the same number of bytes consumed. A read that stores nothing
// leaves the value alone.
#include <cstdint>
#include <string>

#include "common/stream_reader.h"
#include "common/value_kind.h"
#include "exactcmp/integer_kind.h"
#include "fuzz_layout.h"
#include "memory_streams.h"
#include "reference/integer_reference.h"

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
        const integer_reference_read expected = read_integer_reference(text, offset);
        constexpr std::int64_t untouched = 0x5EED'5EED'5EED'5EED;
        std::int64_t value = untouched;
        const int result = integer_kind::read_value(reader, value);
        if (result != expected.result)
            disagreement("different result", text, offset);
        if (result != value_stored) {
            if (value != untouched)
                disagreement("value stored without a value read", text, offset);
            return 0;
        }
        if (value != expected.value)
            disagreement("different value", text, offset);
        if (consumed_bytes(reader, stream.get()) != padding + expected.end)
            disagreement("different consumption", text, offset);
        offset = expected.end;
    }
}
