// A read error partway through a file ends that file where it happened: the
// reader sees the end of input there, never asks the stream again, and a
// number cut by the error reads as what came before it.
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/stream_reader.h"
#include "common/value_kind.h"
#include "marked_input.h"
#include "memory_streams.h"
#include "owned_reader.h"
#include "real_read.h"

namespace {

constexpr std::size_t buffer_size = 64 * 1024;

TEST(ReadError, EndsTheStreamWhereItHappened)
{
    const std::string long_text = std::string(buffer_size + 100, 'a') + "tail";
    const struct {
        const char* name;
        std::string text;
        std::size_t fails_at;
    } cases[] = {
        {"at the start", "12345", 0},
        {"inside the first fill", "12345", 3},
        {"at the second fill", long_text, buffer_size},
        {"inside the second fill", long_text, buffer_size + 50},
    };
    for (const auto& [name, text, fails_at] : cases) {
        SCOPED_TRACE(name);
        scripted_stream stream(text, fails_at);
        owned_reader reader(stream.get());
        EXPECT_EQ(unread_text(reader), text.substr(0, fails_at));
        // The stream would go on after the error; the reader must not ask it.
        EXPECT_EQ(reader.peek(), stream_reader::end_of_input);
        EXPECT_EQ(stream.bytes_served(), fails_at);
    }
}

struct real_read {
    int result;
    double value = 0.0;
};

// nearcmp's reader takes the longest run that is a number or the beginning of
// one; the error cuts that run short, and the reads after it meet the end.
TEST(ReadError, CutsARealNumberShort)
{
    const std::string padding(buffer_size - 2, ' ');
    const struct {
        std::string text;
        std::size_t fails_at;
        std::vector<real_read> reads;
    } cases[] = {
        {"2.5 7", 2, {{value_stored, 2.0}, {input_ended}}},
        {"2.5 7", 4, {{value_stored, 2.5}, {input_ended}}},
        {"1.5e3", 4, {{not_a_value}}},
        {"1.5e3", 5, {{value_stored, 1500.0}, {input_ended}}},
        {"0x1p4", 2, {{not_a_value}}},
        {"0x1p4", 3, {{value_stored, 1.0}, {input_ended}}},
        {"infinity", 5, {{not_a_value}}},
        {"infinity", 3, {{value_stored, std::numeric_limits<double>::infinity()}, {input_ended}}},
        {"-1", 1, {{not_a_value}}},
        {" 8", 1, {{input_ended}}},
        {padding + "1.25 9", buffer_size, {{value_stored, 1.0}, {input_ended}}},
        {padding + "1.25 9", buffer_size + 2, {{value_stored, 1.25}, {input_ended}}},
    };
    for (const auto& [text, fails_at, reads] : cases) {
        SCOPED_TRACE("\"" + printable(text) + "\" failing at " + std::to_string(fails_at));
        scripted_stream stream(text, fails_at);
        owned_reader reader(stream.get());
        for (const real_read& expected : reads) {
            double value = -7.0;
            EXPECT_EQ(read_real(reader, value), expected.result);
            if (expected.result == value_stored) {
                EXPECT_EQ(value, expected.value);
            }
        }
        EXPECT_LE(stream.bytes_served(), fails_at);
    }
}

}  // namespace
