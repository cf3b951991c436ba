#include "cms.h"

#include <string>

#include "message_target.h"
#include "outcome_texts.h"

cms_protocol::cms_protocol(int argc, char** argv)
{
    if (argc > 3) {
        input_ = argv[1];
        correct_output_ = argv[2];
        contestant_output_ = argv[3];
    }
}

named_files cms_protocol::open_files() const
{
    named_files files;
    if (correct_output_ == nullptr) {
        files.failure = failure_of(outcome::command_line_wrong, "usage: CHECKER INPUT CORRECT_OUTPUT CONTESTANT_OUTPUT");
        return files;
    }
    std::string out_why;
    std::string sol_why;
    files.out = open_named(contestant_output_, out_why);
    files.sol = open_named(correct_output_, sol_why);
    if (files.sol == nullptr)
        files.failure = failure_of(outcome::sol_unopened, sol_why);
    else if (files.out == nullptr)
        files.failure = failure_of(outcome::out_unopened, out_why);
    else
        check_readable(files, quoted_path(contestant_output_), quoted_path(correct_output_));
    return files;
}

protocol_message cms_protocol::told(const run_outcome& ended) const
{
    const judgement judgement_told = lenient_judgement_of(ended.reached);
    const cms_words& judged = words_of(judgement_told).cms;
    if (judgement_told == judgement::failure)
        return {judged.exit_status, {{channel::standard_error, {}, outcome_description(ended) + "\n"}}};
    const std::string score = judged.score != nullptr ? judged.score : ended.score;
    return {judged.exit_status,
            {{channel::standard_output, {}, score + "\n"},
             {channel::standard_error, {}, std::string(judged.message) + "\n"}}};
}

protocol_message cms_protocol::unwritten(const run_outcome& ended, const told_text& failed,
                                        const std::string& reason) const
{
    const run_outcome unwritten = failure_to_write(failed, reason);
    protocol_message instead = told(unwritten);
    instead.texts.front().text = outcome_description(unwritten) + ", to tell: " + told(ended).texts.front().text;
    return instead;
}
