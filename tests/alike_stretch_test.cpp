// The comparison run where both files hold the same bytes for a while, so
// that only the out side is read there: wherever the two files part, at any
// offset from a token's edge or a buffer's, the run reaches the verdict that
// the plain reference readers reach pair by pair.
#include <cstddef>
#include <cstdint>
#include <random>
#include <type_traits>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/scanning.h"
#include "common/stream_reader.h"
#include "fuzz/kind_references.h"
#include "in_memory_run.h"
#include "memory_streams.h"
#include "owned_reader.h"
#include "marked_input.h"
#include "verdict_printer.h"

namespace {

// Numbers that both kinds read, of 1 to 25 bytes, so that tokens end at every
// offset from a 16-byte block's edge; and separators of every width.
std::string alike_text(std::size_t length)
{
    const std::vector<std::string> tokens = {"7", "-12", "+305", "0042", "123456789012345", "-1234567890123456",
                                             "12345678901234567", "9223372036854775807", "1234567890123456789012345",
                                             "88", "-0", "64"};
    const std::vector<std::string> spaces = {" ", "\n", "  ", "\r\n", "\t", " \n "};
    std::string text;
    for (std::size_t i = 0; text.size() < length; ++i)
        text += tokens[i * 7 % tokens.size()] + spaces[i * 5 % spaces.size()];
    return text;
}

// The ways one side may part from the other at a byte.
std::vector<std::string> parted_at(const std::string& text, std::size_t offset)
{
    std::vector<std::string> variants;
    for (const char replacement : {'5', '6', ' ', '\n', 'x', '-'}) {
        if (text[offset] == replacement)
            continue;
        std::string changed = text;
        changed[offset] = replacement;
        variants.push_back(changed);
    }
    variants.push_back(text.substr(0, offset) + text.substr(offset + 1));
    variants.push_back(text.substr(0, offset) + " " + text.substr(offset));
    return variants;
}

template <class Kind>
class AlikeStretch : public testing::Test {};

using kinds = testing::Types<integer_kind, real_kind, relative_kind_6, big_integer_kind, token_kind, case_kind, line_kind>;
TYPED_TEST_SUITE(AlikeStretch, kinds);

// Each change on either side: in a short text at every offset, and in one
// of more than a buffer fill, around the end of the first fill, where the
// sol side moves on past a refill.
TYPED_TEST(AlikeStretch, FilesPartedAnywhereReachTheReferenceVerdict)
{
    const std::string short_text = alike_text(300);
    const std::string long_text = alike_text(stream_reader::capacity + 100);
    struct parting {
        const std::string* text;
        std::size_t offset;
        // Where the references begin: a token's start before the parting,
        // as the pairs before it are the same on both sides and match.
        std::size_t references_from;
    };
    std::vector<parting> partings;
    for (std::size_t offset = 0; offset < short_text.size(); ++offset)
        partings.push_back({&short_text, offset, 0});
    std::size_t token_start = stream_reader::capacity - 64;
    while (!is_white_space(long_text[token_start - 1]) || is_white_space(long_text[token_start]))
        --token_start;
    for (std::size_t offset = stream_reader::capacity - 24; offset < stream_reader::capacity + 24; ++offset)
        partings.push_back({&long_text, offset, token_start});
    ASSERT_EQ(run_verdict<TypeParam>(long_text, long_text), verdict::accepted);
    for (const auto& [text, offset, references_from] : partings) {
        for (const std::string& changed : parted_at(*text, offset)) {
            SCOPED_TRACE("parted at byte " + std::to_string(offset) + ": \"" +
                         printable(changed.substr(offset < 20 ? 0 : offset - 20, 40)) + "\"");
            const std::string_view changed_rest = std::string_view(changed).substr(references_from);
            const std::string_view text_rest = std::string_view(*text).substr(references_from);
            EXPECT_EQ(run_verdict<TypeParam>(changed, *text), reference_verdict<TypeParam>(changed_rest, text_rest));
            EXPECT_EQ(run_verdict<TypeParam>(*text, changed), reference_verdict<TypeParam>(text_rest, changed_rest));
        }
    }
}

template <class Kind>
class AlikeStretchOfNumbers : public testing::Test {};

using number_kinds = testing::Types<integer_kind, real_kind, big_integer_kind>;
TYPED_TEST_SUITE(AlikeStretchOfNumbers, number_kinds);

// Text that is no value, in both files alike, ends the run there, accepted,
// whatever follows; a number cut short by the stretch's end, as "123 4"
// against "1234 ", is read whole on both sides.
TYPED_TEST(AlikeStretchOfNumbers, WhatEndsTheRunInsideAStretchStillDoes)
{
    const std::string head = alike_text(3000);
    const struct {
        std::string out, sol;
        verdict expected;
    } cases[] = {
        {head + "x 1", head + "x 2", verdict::accepted},
        {head + "5 x 1", head + "5 x 2", verdict::accepted},
        {head + "123 4", head + "1234 ", verdict::wrong_answer},
        {head + "123 45 6", head + "123 456 ", verdict::wrong_answer},
        {head + "1234567890123456789 1", head + "12345678901234567891 ", verdict::wrong_answer},
        {head + "5 6", head + "5\n6", verdict::accepted},
        {head + "5 6", head + "56", verdict::wrong_answer},
    };
    for (const auto& [out, sol, expected] : cases) {
        SCOPED_TRACE("\"..." + printable(out.substr(head.size())) + "\" against \"..." +
                     printable(sol.substr(head.size())) + "\"");
        EXPECT_EQ(run_verdict<TypeParam>(out, sol), expected);
        EXPECT_EQ(run_verdict<TypeParam>(sol, out), expected);
    }
}

template <class Kind>
class PlainNumberStretch : public testing::Test {};

using plain_number_kinds = testing::Types<integer_kind, big_integer_kind, real_kind, relative_kind_6>;
TYPED_TEST_SUITE(PlainNumberStretch, plain_number_kinds);

// What the kind's reads give on `text`, one at a time, to the end: whether
// every one is a number, and how many there are.
template <class Kind>
std::pair<bool, std::uint64_t> numbers_read(const std::string& text)
{
    const text_stream stream(text);
    owned_reader in(stream.get());
    typename Kind::value_type value{};
    std::uint64_t count = 0;
    for (int result; (result = Kind::read_value(in, value)) != input_ended; ++count)
        if (result != value_stored)
            return {false, count};
    return {true, count};
}

// The stretch as the run hands it over: in a buffer with the 16 bytes
// before it readable, ending at white space after a token.
template <class Kind>
bool passed_whole(const std::string& stretch)
{
    const std::string held = std::string(16, ' ') + stretch + ' ';
    return Kind::all_match_themselves(held.data() + 16, held.data() + 16 + stretch.size());
}

// A stretch passed whole is one that the kind reads number by number to
// its end, with as many numbers as it counts: on random texts of the bytes
// that numbers and their look-alikes are made of, of every length across
// the 64-byte steps. The plain shapes are passed whole, and the reals'
// exponent forms at every offset from a step's edge; the others, each at
// every offset, never, though some read as numbers (`5-3` as 5 and -3, `1e5`
// as integers 1 and not a value): only a stretch of one number a token is.
TYPED_TEST(PlainNumberStretch, IsPassedWholeOnlyWhereEveryReadIsANumber)
{
    constexpr bool reals = !std::is_same_v<TypeParam, integer_kind> && !std::is_same_v<TypeParam, big_integer_kind>;
    std::mt19937 random(20270103);
    // The reals' pieces hold exponents among the common ones, which the
    // integers' take as look-alikes.
    const std::vector<std::string> pieces =
        reals ? std::vector<std::string>{"7", "-12", "+305", "0.25", "-3.5", "1", "e5", "E-3", "e+12", "2", " ",
                                         "\n", "  ", ".", "-", "+", "e", "x"}
              : std::vector<std::string>{"7", "-12", "+305", "0.25", "-3.5", "1", "2", " ", "\n", "  ", ".", "-", "+",
                                         "e5", "e", "x"};
    const std::size_t common_pieces = reals ? 13 : 10;
    int passed = 0;
    for (int trial = 0; trial < 100'000; ++trial) {
        std::string stretch;
        for (const std::size_t length = 1 + random() % 150; stretch.size() < length;)
            stretch += pieces[random() % (random() % 8 == 0 ? pieces.size() : common_pieces)];
        stretch += '7';
        if (!passed_whole<TypeParam>(stretch))
            continue;
        ++passed;
        SCOPED_TRACE("\"" + printable(stretch) + "\"");
        const auto [all_numbers, count] = numbers_read<TypeParam>(stretch);
        ASSERT_TRUE(all_numbers);
        ASSERT_EQ(TypeParam::values_in_alike(stretch.data(), static_cast<std::ptrdiff_t>(stretch.size())), count);
    }
    EXPECT_GT(passed, 1000);
    const std::string lead = alike_text(2000);
    const std::string plain = reals ? "-2.50 0.001 +7 30000000000000000000000000.5 6.02E+23 1e-9 -4.5e0012 7E5"
                                    : "-12 +305 0042 99999999999999999999999";
    EXPECT_TRUE(passed_whole<TypeParam>(lead + plain));
    std::vector<std::string> shapes = {"5-3", "1.2.3", "1.5.", "0.12345678901234567890123456789.5", ".5", "5.", "-.5",
                                       "+-5", "- 5", "5+", "0x10", "nan", "1,5", "1e", "1e+", "1e5.3", "1.5e3.2",
                                       "1e5e3", "1e-+5", "e5", "1.e5", "1ee5", "1e5-3", "-e5", "1e 5", "1e.5"};
    if (!reals)
        shapes.push_back("1e5");
    const std::vector<std::string> exponent_forms = {"6.02E+23", "1e-9", "-4.5e0012", "+7E5 1.25e-300"};
    for (const std::string& form : exponent_forms) {
        for (std::size_t offset = 0; offset < 64; ++offset) {
            const std::string before = lead.substr(0, lead.find(' ', 1000) + 1) + std::string(offset, ' ');
            SCOPED_TRACE(form + " at byte " + std::to_string(before.size()));
            EXPECT_EQ(passed_whole<TypeParam>(before + form), reals);
            EXPECT_EQ(passed_whole<TypeParam>(before + form + " " + lead.substr(0, lead.find(' ', 100))), reals);
        }
    }
    for (const std::string& shape : shapes) {
        for (std::size_t offset = 0; offset < 64; ++offset) {
            const std::string before = lead.substr(0, lead.find(' ', 1000) + 1) + std::string(offset, ' ');
            SCOPED_TRACE(shape + " at byte " + std::to_string(before.size()));
            EXPECT_FALSE(passed_whole<TypeParam>(before + shape));
            EXPECT_FALSE(passed_whole<TypeParam>(before + shape + " " + lead.substr(0, lead.find(' ', 100))));
        }
    }
}

// The run takes a value read alike to match itself, as the kinds' rule has
// it for every value: NaNs, infinities, zeros of either sign, numbers beyond
// a range.
TYPED_TEST(AlikeStretch, EveryValueMatchesItself)
{
    for (const char* value : {"nan", "-nan", "inf", "-infinity", "-0", "1e400", "4.9e-324", "0x1p-1074",
                              "9223372036854775808", "-99999999999999999999"}) {
        SCOPED_TRACE(value);
        const std::string text = alike_text(200) + value + " 1\n";
        EXPECT_EQ(run_verdict<TypeParam>(text, text), reference_verdict<TypeParam>(text, text));
    }
}

}  // namespace
