#include "kattis.h"

#include <cstdio>
#include <string_view>

#include "common/escaped_bytes.h"
#include "outcome_texts.h"

namespace {

struct kattis_judgement {
    int exit_status;
    const char* word;  // the message's first words
    const char* file;  // in the feedback folder
};

// Indexed by judgement. Any status but 42 and 43 is the judge's error.
constexpr kattis_judgement judgements[] = {
    {42, "accepted", "judgemessage.txt"},
    {43, "wrong answer", "judgemessage.txt"},
    {43, "wrong output format", "judgemessage.txt"},
    {1, "judge error", "judgeerror.txt"},
};

const kattis_judgement& judgement_for(judgement judged)
{
    return judgements[static_cast<int>(judged)];
}

std::string in_folder(std::string_view folder, const char* name)
{
    std::string path(folder);
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path + name;
}

bool write_line(const std::string& path, const std::string& line)
{
    std::FILE* const file = std::fopen(path.c_str(), "w");
    if (file == nullptr)
        return false;
    const bool written = std::fprintf(file, "%s\n", line.c_str()) >= 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

kattis_protocol::kattis_protocol(int argc, char** argv, kattis_flags flags) : flags_(flags)
{
    if (argc > 2)
        answer_ = argv[2];
    if (argc > 3)
        feedback_dir_ = argv[3];
    if (argc > kattis_first_flag)
        flag_ = argv[kattis_first_flag];
}

named_files kattis_protocol::open_files() const
{
    named_files files;
    if (feedback_dir_ == nullptr) {
        files.failure = failure_of(outcome::command_line_wrong, "usage: VALIDATOR INPUT ANSWER FEEDBACK_DIR < OUTPUT");
        return files;
    }
    if (flag_ != nullptr && flags_ == kattis_flags::refused) {
        files.failure = failure_of(outcome::command_line_wrong, "this validator takes no flags, and was given '" + escaped_bytes(flag_) + "'");
        return files;
    }
    std::string why;
    files.out = stdin;
    files.sol = open_named(answer_, why);
    if (files.sol == nullptr)
        files.failure = failure_of(outcome::sol_unopened, why);
    return files;
}

int kattis_protocol::report(const run_outcome& told) const
{
    const judgement judged = lenient_judgement_of(told.reached);
    const kattis_judgement& told_as = judgement_for(judged);
    const std::string message = std::string(told_as.word) + ": " + outcome_description(told);
    if (judged == judgement::failure)
        return fail(message);
    const std::string path = in_folder(feedback_dir_, told_as.file);
    if (!write_line(path, message)) {
        const run_outcome unwritten = failure_of(outcome::report_unwritable, "'" + escaped_bytes(path) + "'");
        return fail(std::string(judgement_for(judgement::failure).word) + ": " + outcome_description(unwritten) +
                    ", to tell: " + message);
    }
    return told_as.exit_status;
}

int kattis_protocol::fail(const std::string& message) const
{
    const kattis_judgement& failed = judgement_for(judgement::failure);
    if (feedback_dir_ != nullptr)
        write_line(in_folder(feedback_dir_, failed.file), message);
    std::fprintf(stderr, "%s\n", message.c_str());
    return failed.exit_status;
}
