#include "kattis.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <unistd.h>

#include "common/escaped_bytes.h"
#include "message_target.h"
#include "outcome_texts.h"

namespace {

const kattis_words& kattis_words_of(judgement judged)
{
    return words_of(judged).kattis;
}

std::string in_folder(std::string_view folder, const char* name)
{
    std::string path(folder);
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path + name;
}

// A judge error goes to standard error first, then to the feedback folder
// where it can be written.
protocol_message failure_message(const char* feedback_dir, const std::string& line)
{
    const kattis_words& failed = kattis_words_of(judgement::failure);
    protocol_message message{failed.exit_status, {{channel::standard_error, {}, line + "\n"}}};
    if (feedback_dir != nullptr && *feedback_dir != '\0')
        message.texts.push_back({channel::file, in_folder(feedback_dir, failed.file), line + "\n"});
    return message;
}

}  // namespace

kattis_protocol::kattis_protocol(int argc, char** argv, const char* program, kattis_flags flags)
    : program_(program), flags_(flags)
{
    if (argc > 1)
        input_ = argv[1];
    if (argc > 2)
        answer_ = argv[2];
    if (argc > 3)
        feedback_dir_ = argv[3];
    if (argc > kattis_first_flag)
        flag_ = argv[kattis_first_flag];
}

named_files kattis_protocol::judged_files() const
{
    named_files files;
    add_judged(files, "input", input_);
    add_judged(files, "output", stdin);
    add_judged(files, "answer", answer_);
    return files;
}

named_files kattis_protocol::open_files() const
{
    named_files files = judged_files();
    if (feedback_dir_ == nullptr) {
        files.failure = failure_of(outcome::command_line_wrong, "usage: VALIDATOR INPUT ANSWER FEEDBACK_DIR < OUTPUT");
        return files;
    }
    if (flag_ != nullptr && flags_ == kattis_flags::refused) {
        files.failure = failure_of(outcome::command_line_wrong, std::string(program_) + " takes no flags, and was given '" +
                                                                    escaped_bytes(flag_) + "'");
        return files;
    }
    if (*feedback_dir_ == '\0') {
        files.failure = failure_of(outcome::command_line_wrong, "the feedback folder's path is empty");
        return files;
    }
    // Closed, it would be the next file to open, and the answer would be
    // read as the output.
    if (!descriptor_open(STDIN_FILENO)) {
        files.failure = failure_of(outcome::command_line_wrong, std::string("standard input, which holds the output, is not open (") +
                                                                    std::strerror(errno) + ")");
        return files;
    }
    std::string why;
    files.out = stdin;
    files.sol = open_named(answer_, why);
    if (files.sol == nullptr)
        files.failure = failure_of(outcome::sol_unopened, why);
    else
        check_readable(files, "standard input", quoted_path(answer_));
    return files;
}

protocol_message kattis_protocol::told(const run_outcome& ended) const
{
    const judgement judged = lenient_judgement_of(ended.reached);
    const kattis_words& told_as = kattis_words_of(judged);
    const std::string line = std::string(told_as.word) + ": " + outcome_description(ended);
    if (judged == judgement::failure)
        return failure_message(feedback_dir_, line);
    protocol_message message{told_as.exit_status, {{channel::file, in_folder(feedback_dir_, told_as.file), line + "\n"}}};
    if (told_as.score_file != nullptr)
        message.texts.push_back({channel::file, in_folder(feedback_dir_, told_as.score_file), ended.score + "\n"});
    return message;
}

protocol_message kattis_protocol::unwritten(const run_outcome& ended, const told_text& failed,
                                           const std::string& reason) const
{
    const std::string verdict = told(ended).texts.front().text;
    const run_outcome unwritten = failure_to_write(failed, reason);
    return failure_message(feedback_dir_, std::string(kattis_words_of(judgement::failure).word) + ": " +
                                              outcome_description(unwritten) + ", to tell: " +
                                              verdict.substr(0, verdict.size() - 1));
}
