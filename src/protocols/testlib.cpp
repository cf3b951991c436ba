#include "testlib.h"

#include <strings.h>
#include <string>
#include <string_view>

#include "common/escaped_bytes.h"
#include "message_target.h"
#include "outcome_texts.h"

namespace {

const testlib_words& testlib_words_of(judgement judged)
{
    return words_of(judged).testlib;
}

// The message as XML character data; it is printable ASCII already.
std::string xml_text(std::string_view text)
{
    std::string escaped;
    for (const char byte : text) {
        switch (byte) {
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '&': escaped += "&amp;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += byte; break;
        }
    }
    return escaped;
}

// A partial score's message tells the score after the word, as "points 0.5 ...".
std::string scored_description(const run_outcome& ended)
{
    const std::string described = outcome_description(ended);
    return judgement_of(ended.reached) == judgement::partial ? ended.score + " " + described : described;
}

// The message in one line, as standard error or a bare report tells it.
std::string message_line(const run_outcome& ended)
{
    return std::string(testlib_words_of(judgement_of(ended.reached)).word) + " " + scored_description(ended) + "\n";
}

// The XML's outcome attribute, and a partial score's points beside it.
std::string xml_outcome(const run_outcome& ended)
{
    const judgement judged = judgement_of(ended.reached);
    std::string attributes = "outcome = \"" + std::string(testlib_words_of(judged).xml_outcome) + "\"";
    if (judged == judgement::partial)
        attributes += " points = \"" + ended.score + "\"";
    return attributes;
}

}  // namespace

testlib_protocol::testlib_protocol(int argc, char** argv)
{
    // INPUT OUTPUT ANSWER REPORT -appes, as far as they are given.
    constexpr int most_positional = 5;
    const char* positional[most_positional] = {};
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--testset" || argument == "--group")
            ++i;
        else if (count < most_positional)
            positional[count++] = argv[i];
    }
    too_few_ = count < 3;
    input_ = positional[0];
    output_ = positional[1];
    answer_ = positional[2];
    report_ = positional[3];
    format_ = positional[4];
    appes_ = format_ != nullptr && strcasecmp(format_, "-appes") == 0;
}

named_files testlib_protocol::open_files() const
{
    named_files files;
    add_judged(files, "input", input_);
    add_judged(files, "output", output_);
    add_judged(files, "answer", answer_);
    if (too_few_) {
        files.failure = failure_of(outcome::command_line_wrong,
                                   "usage: CHECKER INPUT OUTPUT ANSWER [REPORT [-appes]]");
        return files;
    }
    if (format_ != nullptr && !appes_) {
        files.failure = failure_of(outcome::command_line_wrong,
                                   "the argument after the report file is '" + escaped_bytes(format_) +
                                       "', where only -appes is taken");
        return files;
    }
    if (report_ != nullptr && *report_ == '\0') {
        files.failure = failure_of(outcome::command_line_wrong, "the report file's path is empty");
        return files;
    }
    std::string out_why;
    std::string sol_why;
    files.out = open_named(output_, out_why);
    files.sol = open_named(answer_, sol_why);
    if (files.out == nullptr)
        files.failure = failure_of(outcome::out_unopened, out_why);
    else if (files.sol == nullptr)
        files.failure = failure_of(outcome::sol_unopened, sol_why);
    else
        check_readable(files, quoted_path(output_), quoted_path(answer_));
    return files;
}

protocol_message testlib_protocol::told(const run_outcome& ended) const
{
    const testlib_words& judged = testlib_words_of(judgement_of(ended.reached));
    // An empty path, a failure of the command line, names no report either.
    if (report_ == nullptr || *report_ == '\0')
        return {judged.exit_status, {{channel::standard_error, {}, message_line(ended)}}};
    const std::string contents = appes_ ? "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result " +
                                              xml_outcome(ended) + ">" + xml_text(outcome_description(ended)) +
                                              "</result>\n"
                                        : message_line(ended);
    return {judged.exit_status,
            {{channel::file, report_, contents},
             {channel::standard_error, {}, "the message is in the report file '" + escaped_bytes(report_) + "'\n"}}};
}

protocol_message testlib_protocol::unwritten(const run_outcome& ended, const told_text& failed,
                                            const std::string& reason) const
{
    const run_outcome unwritten = failure_to_write(failed, reason, "the report file ");
    const testlib_words& failed_words = testlib_words_of(judgement::failure);
    return {failed_words.exit_status,
            {{channel::standard_error, {},
              std::string(failed_words.word) + " " + outcome_description(unwritten) + ", to tell: " + message_line(ended)}}};
}
