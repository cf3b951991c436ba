// Input text for differential runs of real-number readers: numbers, beginnings
// of numbers and other text, biased to the cases that scanners and conversions
// get wrong. The same seed gives the same text on every build.
#pragma once

#include <cstdint>
#include <random>
#include <string>

class real_text_generator {
public:
    explicit real_text_generator(std::uint64_t seed) : random_(seed) {}

    // Appends white space (sometimes none), then a number, a beginning of one
    // or a near miss, sometimes glued to text that may or may not continue it.
    void append_piece(std::string& text);

private:
    std::uint64_t below(std::uint64_t bound) { return random_() % bound; }
    bool percent(int chance) { return below(100) < static_cast<std::uint64_t>(chance); }
    std::size_t length(std::size_t shortest, std::size_t longest) { return shortest + below(longest - shortest + 1); }

    void append_white_space(std::string& text);
    void append_sign(std::string& text);
    void append_digits(std::string& text, std::size_t count, bool hexadecimal = false);
    void append_letter(std::string& text, char lower);
    std::size_t digit_count();
    double random_double();

    void append_decimal(std::string& text);
    void append_hexadecimal(std::string& text);
    void append_word(std::string& text);
    void append_printed_double(std::string& text);
    void append_decimal_halfway(std::string& text);
    void append_short_decimal(std::string& text);
    void append_hexadecimal_halfway(std::string& text);
    void append_long_digits(std::string& text);
    void append_extreme_exponent(std::string& text);
    void append_glue(std::string& text);
    void append_junk(std::string& text);

    std::mt19937_64 random_;
};
