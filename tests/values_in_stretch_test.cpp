// The count of values in a stretch that both files hold alike, which a run
// that counts pairs takes in place of reading the stretch, is the number of
// reads that the kind makes there, on random texts of tokens, white space and
// line ends of every kind; and so is the count of their line feeds.
#include <algorithm>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "casecmp/case_kind.h"
#include "common/scanning.h"
#include "common/value_kind.h"
#include "common/values_in_stretch.h"
#include "linecmp/line_kind.h"
#include "memory_streams.h"
#include "owned_reader.h"
#include "tokencmp/token_kind.h"

namespace {

// Reads that give a value until the text ends, each by the kind's own read.
template <class Kind>
std::uint64_t values_read(const std::string& text)
{
    const text_stream stream(text);
    owned_reader in(stream.get());
    typename Kind::value_type value{};
    std::uint64_t count = 0;
    while (Kind::read_value(in, value) == value_stored)
        ++count;
    return count;
}

// A text that begins where a read begins and ends at a token's end, as a
// stretch does; long enough to hold a few 64-byte chunks and a tail.
std::string random_stretch(std::mt19937_64& random)
{
    static const char bytes[] = {' ', '\t', '\n', '\v', '\f', '\r', 'a', 'b', '\0', '\x80', '\n', 'x'};
    std::string text(random() % 300, ' ');
    for (char& byte : text)
        byte = bytes[random() % sizeof bytes];
    return text + "z";
}

TEST(ValuesInStretch, CountsTheKindsReads)
{
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const std::string text = random_stretch(random);
        SCOPED_TRACE(::testing::PrintToString(text));
        const auto length = static_cast<std::ptrdiff_t>(text.size());
        ASSERT_EQ(token_kind::values_in_alike(text.data(), length), values_read<token_kind>(text));
        ASSERT_EQ(case_kind::values_in_alike(text.data(), length), values_read<case_kind>(text));
        // A line read begins after a token, or after a line's end at the
        // next token; the reads before the stretch are not its own.
        const bool after_token = white_space_bytes[static_cast<unsigned char>(text[0])];
        const std::string before = after_token ? "q" : "q\n";
        ASSERT_EQ(line_kind::values_in_alike(text.data(), length),
                  values_read<line_kind>(before + text) - (after_token ? 1 : 2));
        // The lines that a place lies past, for linecmp's messages.
        ASSERT_EQ(line_feeds_in(text.data(), length), static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n')));
    }
}

}  // namespace
