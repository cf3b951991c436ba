// The four verdicts a checker can reach, and the one report that tells the judge.
#pragma once

enum class verdict {
    accepted,
    wrong_answer,
    out_file_unopened,
    sol_file_unopened,
};

// Writes the verdict's two lines (score, then message) to standard output and
// returns the exit status that goes with it. A failed write changes nothing.
int report_verdict(verdict reached);

// The verdict's message line, as the report writes it ("Accepted").
const char* verdict_message(verdict reached);
