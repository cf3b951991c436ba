#include "two_line.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "message_target.h"
#include "outcome_texts.h"

namespace {

// A partial score from 0 to 1, told out of 10.
std::string out_of_ten(const std::string& score)
{
    char told[32];
    std::snprintf(told, sizeof told, "%.9g", std::strtod(score.c_str(), nullptr) * 10);
    return told;
}

}  // namespace

two_line_protocol::two_line_protocol(int argc, char** argv)
{
    if (argc > 1)
        input_ = argv[1];
    if (argc > 2)
        out_ = argv[2];
    if (argc > 3)
        sol_ = argv[3];
}

named_files two_line_protocol::open_files() const
{
    named_files files;
    std::string out_why;
    std::string sol_why;
    files.out = open_named(out_, out_why);
    files.sol = open_named(sol_, sol_why);
    if (files.out == nullptr)
        files.failure = failure_of(outcome::out_unopened, out_why);
    else if (files.sol == nullptr)
        files.failure = failure_of(outcome::sol_unopened, sol_why);
    else
        check_readable(files, quoted_path(out_), quoted_path(sol_));
    return files;
}

protocol_message two_line_protocol::told(const run_outcome& ended) const
{
    const two_line_words& judged = words_of(judgement_of(ended.reached)).two_line;
    const std::string score = judged.score != nullptr ? judged.score : out_of_ten(ended.score);
    const std::string described = outcome_description(ended);
    std::string message = judged.message;
    if (!described.empty())
        message += ": " + described;
    return {judged.exit_status, {{channel::standard_output, {}, score + "\n" + message + "\n"}}};
}

protocol_message two_line_protocol::unwritten(const run_outcome&, const told_text& failed,
                                              const std::string& reason) const
{
    return told(failure_to_write(failed, reason));
}
