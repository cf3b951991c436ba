// Whether a stretch that both files hold alike (identical_stretch.h) holds
// only plain numbers, one a token, so that every read there gives a number,
// which matches itself: the number kinds then pass the stretch whole, as the
// token kinds do, without reading it number by number.
#pragma once

#include <cstddef>
#include <cstdint>

#include "block_scanners.h"
#include "scanning.h"

namespace plain_number_detail {

// The masks are as wide as a register, so that the 32-bit build steps 32
// bytes at a time with no 64-bit arithmetic pieced together from halves; no
// build has blocks wider than that (block_scanners.h).
using mask_word = std::uintptr_t;
constexpr int window = 8 * sizeof(mask_word);
constexpr int top = window - 1;

// Whether every token in [p, end) is a plain number (see only_plain_numbers).
template <bool real_forms, class Blocks>
bool only_plain_numbers_in(const char* p, const char* end)
{
    static_assert(Blocks::size <= window);
    const auto block_bits = [](typename Blocks::mask mask, int block) {
        return static_cast<mask_word>(mask) << (Blocks::size * block);
    };
    // The last byte before p was white space, a digit, or within a point's
    // fraction or an exponent: p begins a read, so it counts as after white
    // space.
    mask_word white_before = 1;
    mask_word digit_before = 0;
    mask_word exponent_before = 0;
    mask_word in_fraction = 0;
    mask_word in_exponent = 0;
    for (; end - p >= window; p += window) {
        mask_word digits = 0, white = 0, signs = 0, points = 0;
        for (int block = 0; block < window / Blocks::size; ++block) {
            const char* const at = p + Blocks::size * block;
            digits |= block_bits(Blocks::digits(at), block);
            white |= block_bits(Blocks::white_space(at), block);
            signs |= block_bits(Blocks::bytes_equal_to(at, '-') | Blocks::bytes_equal_to(at, '+'), block);
            if constexpr (real_forms)
                points |= block_bits(Blocks::bytes_equal_to(at, '.'), block);
        }
        const auto next = static_cast<unsigned char>(p[window]);
        const mask_word digit_after = digits >> 1 | mask_word{is_digit(next)} << top;
        mask_word faults = ~(digits | white | signs | points);
        // Where a sign may stand: after white space, or an exponent letter.
        mask_word sign_places = white << 1 | white_before;
        if constexpr (real_forms) {
            // Exponents are looked for only in a window that holds a byte
            // of no other class, or that begins inside an exponent: most
            // files of reals print none.
            if ((faults | in_exponent) != 0) {
                mask_word exponents = 0;
                for (int block = 0; block < window / Blocks::size; ++block)
                    exponents |= block_bits(Blocks::letters_equal_to(p + Blocks::size * block, 'e'), block);
                faults &= ~exponents;
                sign_places |= exponents << 1 | exponent_before;
                // An exponent letter follows a digit and comes before a digit
                // or a sign; its sign and digits carry, as a fraction does
                // below, to the byte past them, which must be white space: no
                // point or second exponent.
                const mask_word exponent_body = digits | signs;
                const mask_word body_after =
                    exponent_body >> 1 | mask_word{is_digit(next) || next == '-' || next == '+'} << top;
                faults |= exponents & ~(digits << 1 | digit_before);
                faults |= exponents & ~body_after;
                const mask_word exponent_carried = exponent_body + (exponents << 1 | in_exponent);
                faults |= exponent_carried & ~exponent_body & ~white;
                in_exponent = (exponents >> top) | mask_word{exponent_carried < exponent_body};
                exponent_before = exponents >> top;
            }
            faults |= points & ~(digits << 1 | digit_before);
            faults |= points & ~digit_after;
            // Adding a point's bit to the digit after it carries through
            // the digits of its fraction to the byte past them; that byte
            // must not be a point.
            const mask_word carried = digits + (points << 1 | in_fraction);
            faults |= carried & ~digits & points;
            in_fraction = (points >> top) | mask_word{carried < digits};
        }
        faults |= signs & ~sign_places;
        faults |= signs & ~digit_after;
        if (faults != 0)
            return false;
        white_before = white >> top;
        digit_before = digits >> top;
    }
    // Here each flag tells of the byte before p, in_fraction whether that
    // byte is a point or in the digits after one, and in_exponent whether it
    // is an exponent letter or in the sign and digits after one.
    for (; p != end; ++p) {
        const int c = static_cast<unsigned char>(*p);
        const int next = static_cast<unsigned char>(p[1]);
        const bool digit_next = is_digit(next);
        const bool exponent = real_forms && lower_case(c) == 'e';
        if (is_white_space(c)) {
            in_fraction = 0;
            in_exponent = 0;
        } else if (c == '-' || c == '+') {
            if ((white_before == 0 && exponent_before == 0) || !digit_next)
                return false;
        } else if (real_forms && c == '.') {
            if (digit_before == 0 || !digit_next || in_fraction != 0 || in_exponent != 0)
                return false;
            in_fraction = 1;
        } else if (exponent) {
            if (digit_before == 0 || !(digit_next || next == '-' || next == '+') || in_exponent != 0)
                return false;
            in_exponent = 1;
        } else if (!is_digit(c)) {
            return false;
        }
        white_before = is_white_space(c);
        digit_before = is_digit(c);
        exponent_before = exponent;
    }
    return true;
}

}  // namespace plain_number_detail

// Whether every token in [p, end) is a plain number, where p is where a read
// begins and end is white space after a token: an optional sign and digits,
// and with `real_forms`, also digits, a point and digits, and either form
// followed by an exponent, `e` or `E`, an optional sign and digits (`-12`,
// `3.25`, `6.02E+23`, `1e-9`). Such a token reads as one number, and so does
// nothing else on the way to it; a sign inside a token (`5-3`), a point
// without a digit on each side (`.5`, `5.`), a second point (`1.2.3`), an
// exponent without digits (`1e`, `1e+`) or with a point (`1e5.3`), an
// exponent for integers, or any other byte give false, and the stretch is
// read value by value as before, which is right for every text and only
// slower. 64 bytes at a time as bit masks (32 on the
// 32-bit build), in blocks of the chosen width
// (block_scanners.h), each byte seen beside the byte before it and the one
// after it (end holds white space, so a byte after the last is always there);
// the last few bytes one at a time.
template <bool real_forms>
bool only_plain_numbers(const char* p, const char* end)
{
    return with_chosen_blocks(
        [=]<class Blocks>(Blocks) { return plain_number_detail::only_plain_numbers_in<real_forms, Blocks>(p, end); });
}
