// nearcmp's reader against the plain reference reader, over generated text
// biased to hard cases: every read must give the same result, the same value
// bits and the same consumption. The text runs on from one read to the next,
// so tokens also straddle the reader's buffer boundaries.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "common/stream_reader.h"
#include "common/value_kind.h"
#include "marked_input.h"
#include "memory_streams.h"
#include "owned_reader.h"
#include "real_read.h"
#include "real_reference.h"
#include "real_text_generator.h"

namespace {

constexpr std::uint64_t seed = 0x5EED'2026'1218;
constexpr int batches = 16;
constexpr int pieces_per_batch = 20'000;

struct comparison_count {
    std::size_t reads = 0;
    std::size_t values = 0;
};

std::string context_around(std::string_view text, std::size_t offset)
{
    const std::size_t from = offset < 40 ? 0 : offset - 40;
    return "\"" + printable(text.substr(from, offset - from)) + "\" then at offset " + std::to_string(offset) +
           ": \"" + printable(text.substr(offset, 80)) + "\"";
}

// Reads `text` to its end with both readers. A read that takes nothing and
// stores nothing is followed by skipping one byte in both, so the run goes on.
// Stops at the first disagreement, which desynchronises everything after it.
bool compare_readers(const std::string& text, const real_read_path& path, comparison_count& count)
{
    const text_stream stream(text);
    owned_reader reader(stream.get());
    std::size_t offset = 0;
    for (;;) {
        const reference_read<double> expected = read_real_reference(std::string_view(text).substr(offset));
        double value = 0.0;
        const int result = path.read(reader, value);
        const auto buffered = static_cast<std::size_t>(reader.limit() - reader.cursor());
        const std::size_t consumed = static_cast<std::size_t>(std::ftell(stream.get())) - buffered - offset;
        ++count.reads;

        const std::string where = std::string(path.name) + " at " + context_around(text, offset);
        if (result != expected.result) {
            ADD_FAILURE() << "result " << result << ", reference " << expected.result << "; " << where;
            return false;
        }
        if (consumed != expected.consumed) {
            ADD_FAILURE() << "consumed " << consumed << " bytes, reference " << expected.consumed << "; " << where;
            return false;
        }
        if (result == value_stored && path.stores_value) {
            ++count.values;
            const auto bits = std::bit_cast<std::uint64_t>(value);
            const auto expected_bits = std::bit_cast<std::uint64_t>(expected.value);
            if (bits != expected_bits) {
                ADD_FAILURE() << std::hex << "value bits 0x" << bits << " (" << value << "), reference 0x"
                              << expected_bits << " (" << expected.value << "); " << where;
                return false;
            }
        }
        offset += consumed;
        if (result == input_ended)
            return true;
        if (result == not_a_value && consumed == 0) {
            reader.peek();
            reader.advance();
            ++offset;
        }
    }
}

// skip_value too: the same results and the same consumption.
TEST(RealDifferential, ReaderAgreesWithPlainReference)
{
    real_text_generator generator(seed);
    comparison_count count;
    for (int batch = 0; batch < batches; ++batch) {
        std::string text;
        for (int piece = 0; piece < pieces_per_batch; ++piece)
            generator.append_piece(text);
        SCOPED_TRACE("batch " + std::to_string(batch) + " of seed " + std::to_string(seed));
        if (!compare_readers(text, read_value_path, count) || !compare_readers(text, skip_value_path, count))
            break;
    }
    RecordProperty("reads_compared", std::to_string(count.reads));
    RecordProperty("values_compared", std::to_string(count.values));
    std::printf("compared %zu reads (%zu of them values) with the reference\n", count.reads, count.values);
}

}  // namespace
