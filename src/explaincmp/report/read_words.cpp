#include "report/read_words.h"

namespace {

struct unit_words {
    const char* one;
    const char* many;
};

// Indexed by value_unit.
constexpr unit_words units[] = {{"token", "tokens"}, {"line", "lines"}, {"byte", "bytes"}};

}  // namespace

const char* thing_read(const read_explanation& read, value_unit unit)
{
    if (read.line_ends != 0)
        return "an end of line";
    if (read.white_space)
        return "white space";
    if (!read.token)
        return "a number";
    constexpr const char* one_of[] = {"a token", "a line", "a byte"};
    return one_of[static_cast<int>(unit)];
}

const char* things_read(const read_explanation& read, value_unit unit, bool more_than_one)
{
    if (read.line_ends != 0)
        return more_than_one ? "ends of line" : "end of line";
    if (read.white_space)
        return more_than_one ? "runs of white space" : "run of white space";
    if (read.token)
        return unit_name(unit, more_than_one);
    return more_than_one ? "numbers" : "number";
}

const char* unit_name(value_unit unit, bool more_than_one)
{
    const unit_words& words = units[static_cast<int>(unit)];
    return more_than_one ? words.many : words.one;
}

const char* pairs_counted(value_unit unit, bool more_than_one)
{
    if (unit == value_unit::token)
        return more_than_one ? "pairs" : "pair";
    return unit_name(unit, more_than_one);
}
