// How a comparison run ended, in the detail that a judge's protocol tells:
// which rule decided, at which pair, and the tokens that each side gave there.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "common/verdict.h"

// Every way a protocol program can end. The first fourteen follow from the
// run's last two reads and, for a kind where not every value matches itself,
// from the values; the next six are failures before or after the run; the
// rest are a special judge's own decisions (src/judge).
enum class outcome {
    accepted_at_end,           // every pair matched, and both files ended
    accepted_at_text,          // every pair matched, then both files met text that is not a value
    values_differ,             // a pair of values did not match
    out_ended,                 // the out file ended where the sol file has a value
    out_has_extra_value,       // the out file has a value where the sol file has ended
    out_text_for_value,        // the out file has text that is not a value where the sol file has a value
    out_text_past_end,         // the out file has text where the sol file has ended
    out_ended_at_sol_text,     // the out file ended where the sol file has text
    out_value_at_sol_text,     // the out file has a value where the sol file has text
    out_value_unmatchable,     // the out file has a value that matches nothing (a yes/no kind's other token)
    sol_value_unmatchable,     // the sol file has a value that matches nothing
    out_value_more_often,      // values in any order: the out file has a value more often than the sol file
    sol_value_more_often,      // values in any order: the sol file has a value more often than the out file
    out_unopened,              // the out file did not open
    sol_unopened,              // the sol file did not open
    command_line_wrong,        // the arguments do not name the files (too few, or empty), a flag is unknown, or standard input is closed where it holds one
    report_unwritable,         // the report or feedback file could not be written
    in_unopened,               // the test's input did not open
    out_unreadable,            // the out file opened, but a read of it failed: no verdict rests on what it gave
    sol_unreadable,            // the same of the sol file
    judge_accepted,            // the special judge accepted the output
    judge_rejected,            // the special judge rejected it
    judge_misread,             // a read of the output failed: no value, out of range, or too long
    judge_scored,              // the special judge gave a partial score
    judge_failed,              // the special judge failed, or a read of the jury's files did
};

// The outcome of a run that reached `reached` with these last two read results.
outcome outcome_of_run(verdict reached, int out_result, int sol_result);

// Whether its message echoes the tokens at the deciding pair: all but an
// accepted run's do.
bool echoes_tokens(outcome reached);

// What a file holds where the message says the files differ: a token (a
// number, or text that is not a value), echoed as written; a run of white
// space that is a value of its own (defaultcmp's space_change_sensitive),
// echoed as its bytes; or, for linecmp, a line's end, told in words. Where
// the file has ended, nothing is echoed.
enum class shown_as { token, white_space, end_of_line };

// For linecmp, where the two files first differ: the line, the same in both,
// as lines pair up by number, and the token within it, each counted from 1.
struct line_place {
    std::uint64_t line = 1;
    std::uint64_t token = 1;
};

// For the testcase checkers, where the files differ: the case whose block
// the pairs that matched reach into, 0 before the first header, and how many
// of its values matched.
struct case_place {
    std::uint64_t number = 0;
    std::uint64_t values = 0;
};

struct run_outcome {
    outcome reached = outcome::accepted_at_end;
    // Pairs that matched before the one that decided.
    std::uint64_t matched = 0;
    // The tokens at the deciding pair, as echoed (echoed_token.h): the out
    // file's and the sol file's.
    std::string found;
    std::string expected;
    shown_as found_as = shown_as::token;
    shown_as expected_as = shown_as::token;
    // For a kind of lines (linecmp), whose messages name the line and the
    // token where the files differ, and echo what each file holds there.
    bool by_lines = false;
    line_place place;
    // For a kind of `Case #i:` blocks, whose messages name the case, and the
    // value within it.
    bool by_cases = false;
    case_place in_case;
    // For a failure: what was wrong, such as the argument at fault; for a
    // special judge's decision, its message.
    std::string detail;
    // For a partial score: the score, a decimal from 0 to 1 ("0.75").
    std::string score;
};

// A failure that names what was wrong.
inline run_outcome failure_of(outcome reached, std::string detail)
{
    run_outcome failed;
    failed.reached = reached;
    failed.detail = std::move(detail);
    return failed;
}
