// What nearcmp keeps of a number it has read. A number in fixed form with at
// most eight integer digits, as most files print them, keeps its window
// (point_window.h), which decides most pairs, and what its significand comes
// from, worked out only for the pairs that the windows leave; any other
// number is kept whole.
#pragma once

#include <cstdint>
#include <cstring>
#include <emmintrin.h>

#include "point_window.h"
#include "real_digit_blocks.h"
#include "real_number.h"

class real_value {
public:
    // A number in fixed form without an exponent: its window, and its first
    // 32 bytes from `start`, where its digits are worked out from if the
    // windows leave the pair to them; the counts say where they are.
    void set_fixed(const point_window& window, const char* start, int sign_length, int integer_count, bool has_point,
                   int fraction_count)
    {
        window_ = window;
        std::memcpy(text_ + text_front, start, text_length);
        sign_length_ = static_cast<std::uint8_t>(sign_length);
        integer_count_ = static_cast<std::uint8_t>(integer_count);
        has_point_ = has_point;
        fraction_count_ = static_cast<std::uint8_t>(fraction_count);
        has_window_ = true;
    }

    // Any other plain decimal, as in real_number.
    void set_decimal(std::uint64_t significand, int power, bool negative)
    {
        number_.set_significand(significand);
        number_.power = power;
        number_.negative = negative;
        has_window_ = false;
    }

    // Any other number.
    void set_number(const real_number& number)
    {
        number_ = number;
        has_window_ = false;
    }

    bool has_window() const { return has_window_; }

    // Whether both have windows, in one test where two branches would cost
    // the pair loop more.
    friend bool both_have_windows(const real_value& out, const real_value& sol)
    {
        return out.has_window_ & sol.has_window_;
    }
    const point_window& window() const { return window_; }

    // The number, exactly. A window's number is worked out in place, as a
    // copy would go through memory in halves on a 32-bit build; without a
    // rest the window holds all its digits.
    const real_number& number() const
    {
        if (has_window_) {
            if (window_.has_rest) {
                number_.set_significand(
                    plain_significand(text_ + text_front + sign_length_, integer_count_, has_point_, fraction_count_));
                number_.power = -fraction_count_;
            } else {
                number_.set_significand(window_value(window_));
                number_.power = window_lanes::last_power;
            }
            number_.negative = window_.negative;
        }
        return number_;
    }

private:
    // The bytes before a number's first that plain_significand may read.
    static constexpr int text_front = 16;
    static constexpr int text_length = 32;

    point_window window_{};
    char text_[text_front + text_length]{};
    std::uint8_t sign_length_ = 0;
    std::uint8_t integer_count_ = 0;
    bool has_point_ = false;
    std::uint8_t fraction_count_ = 0;
    bool has_window_ = false;
    // With a window, worked out only when number() is asked.
    mutable real_number number_;
};
