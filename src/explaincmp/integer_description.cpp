#include "integer_description.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

namespace {

constexpr std::size_t limit_digits = 19;  // of 9223372036854775807 and of 9223372036854775808

// Whether the token of a value held at a limit spells a number beyond it:
// more significant digits than the limit has, or as many and larger ones.
// Only the digits after the sign and the leading zeros are read.
bool beyond_range(std::FILE* file, const read_explanation& read, bool negative)
{
    const bool has_sign = read.text[0] == '-' || read.text[0] == '+';
    std::uint64_t position = read.offset + has_sign;
    const std::uint64_t end = read.offset + read.length;
    if (fseeko(file, static_cast<off_t>(position), SEEK_SET) != 0)
        return false;
    char chunk[4096];
    std::size_t got = 0;
    std::size_t zeros = 0;
    while (position < end) {
        got = std::fread(chunk, 1, static_cast<std::size_t>(std::min<std::uint64_t>(sizeof chunk, end - position)), file);
        if (got == 0)
            return false;
        zeros = static_cast<std::size_t>(std::find_if(chunk, chunk + got, [](char c) { return c != '0'; }) - chunk);
        position += zeros;
        if (zeros < got)
            break;
    }
    const std::uint64_t significant = end - position;
    if (significant != limit_digits)
        return significant > limit_digits;
    char digits[limit_digits];
    if (fseeko(file, static_cast<off_t>(position), SEEK_SET) != 0 || std::fread(digits, 1, limit_digits, file) != limit_digits)
        return false;
    const char* const limit = negative ? "9223372036854775808" : "9223372036854775807";
    return std::memcmp(digits, limit, limit_digits) > 0;
}

void describe_value(read_explanation& read, std::int64_t value, std::FILE* file, const char* side,
                    std::vector<std::string>& notes)
{
    read.value = std::to_string(value);
    const bool at_limit =
        value == std::numeric_limits<std::int64_t>::max() || value == std::numeric_limits<std::int64_t>::min();
    if (at_limit && beyond_range(file, read, value < 0))
        notes.push_back(std::string("the ") + side + " value is beyond the 64-bit range: exactcmp holds it as " +
                        read.value + ", as it does every number beyond that limit");
}

}  // namespace

void describe_values(explanation& told, const run_recorder<std::int64_t>& run, const compared_files& files)
{
    if (told.out.read == read_outcome::value)
        describe_value(told.out, run.out().value, files.out, "out", told.notes);
    if (told.sol.read == read_outcome::value)
        describe_value(told.sol, run.sol().value, files.sol, "sol", told.notes);
    if (told.out.read == read_outcome::value && told.sol.read == read_outcome::value)
        told.rule = "the values differ";
}
