// Decimal digits eight at a time: one 64-bit load, a count of the leading
// digits and their value, without a branch per digit.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "eight-digit loads assume little-endian bytes");

inline std::uint64_t load_eight(const char* p)
{
    std::uint64_t bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    return bytes;
}

// How many of the eight bytes, from the first, are '0' to '9'. With '0'
// taken from every byte, a digit is below 10, so neither it nor it plus 0x76
// has the high bit set, and any other byte sets one of them. A borrow or carry
// between bytes starts only at a byte that is not a digit, and so can only
// spoil the bytes after it, which are not counted.
inline int leading_digit_count(std::uint64_t bytes)
{
    const std::uint64_t offsets = bytes - 0x3030303030303030;
    const std::uint64_t not_digits = (offsets | (offsets + 0x7676767676767676)) & 0x8080808080808080;
    return std::countr_zero(not_digits) / 8;
}

// The number that the first `count` (1 to 8) bytes spell, the first byte being
// the most significant. The digits move to the top bytes, behind zeros, and
// merge into pairs in the even bytes; two multiplications then weight the four
// pairs by 10^6, 10^4, 10^2 and 1 and add them up in the upper 32 bits.
inline std::uint64_t digits_value(std::uint64_t bytes, int count)
{
    bytes = (bytes - 0x3030303030303030) << (8 * (8 - count));
    bytes = bytes * 10 + (bytes >> 8);
    constexpr std::uint64_t first_and_third_pairs = 0x000000FF000000FF;
    const std::uint64_t first_and_third = bytes & first_and_third_pairs;
    const std::uint64_t second_and_fourth = (bytes >> 16) & first_and_third_pairs;
    return (first_and_third * (100 + (1'000'000ull << 32)) + second_and_fourth * (1 + (10'000ull << 32))) >> 32;
}

inline constexpr std::uint64_t powers_of_ten[] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000};

// The magnitude followed by the first `count` (0 to 8) digits of `bytes`.
inline std::uint64_t append_digits(std::uint64_t magnitude, std::uint64_t bytes, int count)
{
    return count == 0 ? magnitude : magnitude * powers_of_ten[count] + digits_value(bytes, count);
}
