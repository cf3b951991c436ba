// CMS's protocol: CHECKER INPUT CORRECT_OUTPUT CONTESTANT_OUTPUT, where the
// input is ignored, the correct output is the jury's (the sol file) and the
// contestant's output the out file. The score goes to standard output as one
// line, 1.0 or 0.0, and standard error has one line that CMS translates for
// the contestant, translate:success or translate:wrong; the exit status is 0.
// A contestant's file that does not open scores 0.0. Too few arguments, or a
// jury's file that does not open, whatever became of the contestant's, is a
// failure: a line on standard error and exit status 1, as CMS then reports
// the evaluation itself as failed; so is a score that cannot be written to
// standard output (closed, full, or a pipe whose reader has gone), which
// CMS would otherwise take as no score at all.
// A special judge's partial score is the score itself, with
// translate:partial.
#pragma once

#include <string>

#include "named_files.h"
#include "protocol_message.h"
#include "run_outcome.h"

class cms_protocol {
public:
    cms_protocol(int argc, char** argv);

    // Its message tells the judgement alone, in the same words for every way
    // that a run rejects (outcome_texts.cpp): how the run ended is all that
    // it needs, and the run is watched for nothing more.
    static constexpr bool tells_judgement_only = true;

    named_files open_files() const;
    // What the program gives the judge for `ended`, and the same given.
    protocol_message told(const run_outcome& ended) const;
    // What it gives instead when `failed`, the score on standard output,
    // cannot be written, for `reason`: a failure.
    protocol_message unwritten(const run_outcome& ended, const told_text& failed, const std::string& reason) const;

    // The files that the command line names: the contestant's, the jury's,
    // and the test's input, which only a special judge reads.
    const char* out_path() const { return contestant_output_; }
    const char* sol_path() const { return correct_output_; }
    const char* in_path() const { return input_; }

private:
    const char* input_ = nullptr;
    const char* correct_output_ = nullptr;
    const char* contestant_output_ = nullptr;
};
