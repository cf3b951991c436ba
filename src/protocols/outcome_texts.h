// What each outcome says, in the one table that every protocol (and the
// jury's own tool) takes its words from.
#pragma once

#include <string>

#include "run_outcome.h"

// The four judgements that every protocol tells apart, in its own way.
enum class judgement {
    accepted,
    wrong_answer,
    wrong_output_format,  // the output has text that is not a value where the answer has a value, or does not open
    failure,              // of the checker or the jury's side
};

judgement judgement_of(outcome reached);

// The same, for a protocol where a failure stops the judge's use of the
// checker (Kattis's, CMS's): an answer's value that matches nothing is a
// wrong answer there, as the two-line program has it.
judgement lenient_judgement_of(outcome reached);

// One line, with no line feed, that says where and why:
// "3rd values differ - expected: '5', found: '6'".
std::string outcome_description(const run_outcome& told);

// An ordinal in English digits and suffix: 1st, 2nd, 3rd, 4th, 11th, 21st.
std::string ordinal(std::uint64_t number);
