#include "real_description.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "nearcmp/real_kind.h"

namespace {

// The shortest text that reads back as the same double, as "inf", "-inf" or
// "nan" for those; a NaN's sign means nothing to the matching rule.
std::string shortest_text(double value)
{
    if (std::isnan(value))
        return "nan";
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// At and beyond this magnitude one step between doubles exceeds the tolerance.
constexpr double exact_matching_magnitude = 8589934592.0;  // 2^33

bool is_hexadecimal(const std::string& text)
{
    const std::size_t digits = text.starts_with('-') || text.starts_with('+');
    return text.size() > digits + 1 && text[digits] == '0' && (text[digits + 1] | 0x20) == 'x';
}

void describe_value(read_explanation& read, double value, const char* side, std::vector<std::string>& notes)
{
    read.value = shortest_text(value);
    const std::string the_value = std::string("the ") + side + " value";
    if (std::isnan(value))
        notes.push_back(the_value + " is a NaN, which matches only a NaN");
    else if (std::isinf(value))
        notes.push_back(the_value + " is an infinity, which matches only the infinity of the same sign");
    if (is_hexadecimal(read.text))
        notes.push_back(the_value + " is written in hexadecimal floating form");
}

// Told once, whichever pair shows it.
void note_exact_matching(double magnitude, std::vector<std::string>& notes)
{
    const std::string note = "a value's magnitude is 2^33 or more, where one step between doubles exceeds the "
                             "tolerance: matching is in effect exact";
    if (magnitude >= exact_matching_magnitude && std::find(notes.begin(), notes.end(), note) == notes.end())
        notes.push_back(note);
}

// A step between doubles at the larger value moves the difference by about
// as much, so within one step of the tolerance the last bit decides.
void note_near_tolerance(double difference, double magnitude, const std::string& which, std::vector<std::string>& notes)
{
    const double step = std::nextafter(magnitude, INFINITY) - magnitude;
    if (std::fabs(difference - real_kind::tolerance) <= step)
        notes.push_back(which + " lies within one step between doubles of the tolerance: "
                        "the verdict hangs on the last bit of the values");
}

real_difference compare(double out, double sol, std::vector<std::string>& notes)
{
    real_difference told;
    const double difference = std::fabs(out - sol);
    told.difference = shortest_text(difference);
    told.tolerance = shortest_text(real_kind::tolerance);
    if (difference > real_kind::tolerance)
        told.exceeded_by = shortest_text(difference - real_kind::tolerance);
    const double magnitude = std::max(std::fabs(out), std::fabs(sol));
    if (std::isfinite(difference) && magnitude != 0)
        told.relative = shortest_text(difference / magnitude);
    if (!std::isfinite(magnitude))
        return told;
    note_exact_matching(magnitude, notes);
    note_near_tolerance(difference, magnitude, "the difference", notes);
    return told;
}

std::string rule_for(double out, double sol, const real_difference& difference)
{
    if (std::isnan(out) || std::isnan(sol))
        return "a NaN matches only a NaN";
    if (std::isinf(out) || std::isinf(sol))
        return "an infinity matches only the infinity of the same sign";
    return "the difference " + difference.difference + " exceeds the tolerance " + difference.tolerance + " by " +
           difference.exceeded_by;
}

}  // namespace

void describe_values(explanation& told, const run_recorder<double>& run, const compared_files&)
{
    if (told.out.read == read_outcome::value)
        describe_value(told.out, run.out().value, "out", told.notes);
    if (told.sol.read == read_outcome::value)
        describe_value(told.sol, run.sol().value, "sol", told.notes);
    if (told.out.read == read_outcome::value && told.sol.read == read_outcome::value) {
        told.difference = compare(run.out().value, run.sol().value, told.notes);
        told.rule = rule_for(run.out().value, run.sol().value, *told.difference);
    }
    if (run.largest() && told.largest) {
        told.largest->difference = shortest_text(run.largest()->difference);
        told.largest->share_of_tolerance = run.largest()->difference / real_kind::tolerance;
        const double magnitude = std::fabs(run.largest()->out.value) + run.largest()->difference;
        note_exact_matching(magnitude, told.notes);
        note_near_tolerance(run.largest()->difference, magnitude,
                            "the largest difference, at pair " + std::to_string(run.largest()->pair) + ",", told.notes);
    }
}
