#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <unistd.h>
#include <vector>

#include "bigcmp/big_integer_kind.h"
#include "bytecmp/byte_kind.h"
#include "casecmp/case_kind.h"
#include "command_line.h"
#include "common/block_scanners.h"
#include "common/escaped_bytes.h"
#include "exactcmp/integer_kind.h"
#include "files/compared_files.h"
#include "files/input_file.h"
#include "judge_protocol.h"
#include "linecmp/line_kind.h"
#include "mixedcmp/mixed_kind.h"
#include "nearcmp/real_kind.h"
#include "protocols/protocol_main.h"
#include "record/explain_any_order.h"
#include "record/explain_default.h"
#include "record/explain_run.h"
#include "relcmp/relative_kind.h"
#include "report/endings.h"
#include "report/json_report.h"
#include "report/plain_report.h"
#include "textcmp/text_kind.h"
#include "sortedcmp/sorted_kinds.h"
#include "sortedcmp/sorted_relative_kind.h"
#include "testcasecmp/testcase_kinds.h"
#include "tokencmp/token_kind.h"
#include "yesnocmp/yes_no_kind.h"

namespace {

struct kind_choice {
    std::string_view word;
    const char* checker;
    explanation (*explain)(input_file&, input_file&, compared_files&, const char*);
    // The run of the kind's programs under the judges' protocols.
    run_outcome (*run_and_tell)(const named_files&);
    // For defaultcmp, which runs under the Kattis protocol only: reads its
    // flags, the operands after the files, and tells what is wrong with them.
    std::string (*read_flags)(int count, const char* const* flags) = nullptr;
};

template <class Kind>
constexpr kind_choice kind_named(std::string_view word, const char* checker)
{
    if constexpr (any_order_kind<Kind>)
        return {word, checker, explain_any_order<Kind>, run_and_tell<Kind>};
    else
        return {word, checker, explain_run<Kind>, run_and_tell<Kind>};
}

// Each kind by its word and by its checker's name.
constexpr kind_choice kinds[] = {
    kind_named<integer_kind>("exact", "exactcmp"),
    kind_named<real_kind>("near", "nearcmp"),
    kind_named<big_integer_kind>("big", "bigcmp"),
    kind_named<token_kind>("tokens", "tokencmp"),
    kind_named<case_kind>("case", "casecmp"),
    kind_named<yes_no_kind>("yesno", "yesnocmp"),
    kind_named<line_kind>("lines", "linecmp"),
    kind_named<text_kind>("text", "textcmp"),
    kind_named<byte_kind>("bytes", "bytecmp"),
    kind_named<sorted_token_kind>("sortedtokens", "sortedtokencmp"),
    kind_named<sorted_integer_kind>("sortedint", "sortedintcmp"),
    kind_named<sorted_big_integer_kind>("sortedbig", "sortedbigcmp"),
    kind_named<sorted_line_kind>("sortedlines", "sortedlinecmp"),
    kind_named<testcase_token_kind>("testcasetokens", "testcasetokencmp"),
    kind_named<testcase_integer_kind>("testcaseint", "testcaseintcmp"),
    {"default", "defaultcmp", explain_default, run_and_tell_default, read_explained_default_flags},
// The relative-tolerance checkers that the build makes, each with its two
// numbers-among-words checkers, its checker of values in any order and its
// checker of `Case #i:` answers, one line each.
#include "relative_kinds.inc"
};

// defaultcmp's flags come after its files: the two-line form's two, or the
// Kattis protocol's INPUT ANSWER FEEDBACK_DIR, where the operands after the
// kind are the protocol program's arguments, and its flags begin at the same
// index, kattis_first_flag.
constexpr std::size_t first_flag = 3;

// Trouble with one file once the run and the second pass are done. A read
// error leaves the explanation whole: it tells the run as it was.
void add_trouble(const input_file& file, const std::string& name, explanation& told, std::vector<std::string>& trouble)
{
    if (const auto& failure = file.run_read_error())
        trouble.push_back(read_error_message(name, failure->error, failure->offset));
    if (file.copy_error() != 0)
        trouble.push_back(copy_failed_message(name, file.copy_error()));
    else if (file.changed())
        trouble.push_back(changed_message(name));
    else
        return;
    told.verdict_only = true;
}

void write_report(const explanation& told, const compared_files& files, bool json)
{
    if (json)
        write_json_report(told, files, stdout);
    else
        write_plain_report(told, files, stdout);
}

// --help and --version: a text on standard output, and the end.
int print_text(const std::string& text)
{
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0)
        return report_trouble(write_failed_message(errno));
    return 0;
}

const kind_choice* chosen_kind(const command_line& line)
{
    for (const kind_choice& choice : kinds)
        if (!line.operands.empty() &&
            (line.operands[0] == choice.word || line.operands[0] == std::string_view(choice.checker)))
            return &choice;
    return nullptr;
}

std::vector<std::pair<std::string_view, std::string_view>> kind_names()
{
    std::vector<std::pair<std::string_view, std::string_view>> names;
    for (const kind_choice& choice : kinds)
        names.emplace_back(choice.word, choice.checker);
    return names;
}

// What is wrong with a command line that is not taken, the first fault as a
// reader meets it; empty when it is taken.
std::string command_line_problem(const command_line& line, const kind_choice* kind)
{
    if (!line.unrecognized.empty())
        return unrecognized_message(escaped_bytes(line.unrecognized));
    if (line.protocol != nullptr &&
        std::find(std::begin(protocol_names), std::end(protocol_names), line.protocol) == std::end(protocol_names))
        return unknown_protocol_message(escaped_bytes(line.protocol));
    if (kind == nullptr && !line.operands.empty())
        return unknown_kind_message(escaped_bytes(line.operands[0]));
    if (line.protocol != nullptr && line.operands.empty())
        return missing_kind_message();
    if (line.protocol != nullptr && kind->read_flags != nullptr && std::string_view(line.protocol) != "kattis")
        return kattis_only_message(kind->checker);
    if (line.protocol != nullptr)
        return "";
    if (line.operands.size() < 3)
        return missing_operand_message();
    if (line.operands.size() > first_flag && kind->read_flags == nullptr)
        return extra_operand_message(escaped_bytes(line.operands[first_flag]));
    return "";
}

// defaultcmp's flags, those operands from `first` on; what is wrong with
// them, or empty.
std::string flags_problem(const command_line& line, const kind_choice& kind, std::size_t first)
{
    if (kind.read_flags == nullptr)
        return "";
    const std::size_t count = line.operands.size() > first ? line.operands.size() - first : 0;
    return kind.read_flags(static_cast<int>(count), line.operands.data() + std::min(first, line.operands.size()));
}

// The protocol's program stops at the judge's command line, or the standard
// input it leaves closed, before any file is compared: what it gives the
// judge is all there is to tell, and the fault, as trouble.
int report_refused_command_line(const judge_protocol& protocol, bool json)
{
    const protocol_explanation told{std::string(protocol.name()), protocol.told(nullptr, nullptr, nullptr)};
    const std::string problem = protocol.command_line_problem();
    if (json)
        write_json_protocol(told, problem, stdout);
    else
        write_plain_protocol(told, stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        report_trouble(write_failed_message(errno));
    report_trouble(problem);
    return trouble_status;
}

}  // namespace

int main(int argc, char** argv)
{
    choose_block_scanners();
    take_broken_pipes_as_failed_writes();
    const command_line line = parsed_command_line(argc, argv);
    if (line.help)
        return print_text(help_text(kind_names()));
    if (line.version)
        return print_text(version_text());
    const kind_choice* const kind = chosen_kind(line);
    std::string problem = command_line_problem(line, kind);
    // Before any file opens: a file opened as standard output would take the
    // report, and one opened as standard input would be read as "-".
    if (problem.empty() && fcntl(STDOUT_FILENO, F_GETFD) < 0)
        return report_trouble(write_failed_message(errno));
    const bool standard_input_closed = fcntl(STDIN_FILENO, F_GETFD) < 0;
    std::unique_ptr<judge_protocol> protocol;
    if (problem.empty() && line.protocol != nullptr) {
        protocol = std::make_unique<judge_protocol>(
            line.protocol, kind->checker, std::vector<const char*>(line.operands.begin() + 1, line.operands.end()),
            kind->read_flags != nullptr ? kattis_flags::taken : kattis_flags::refused);
        // defaultcmp reads its flags before anything else.
        if (const std::string wrong = flags_problem(line, *kind, kattis_first_flag); !wrong.empty())
            protocol->refuse_command_line(wrong);
    } else if (problem.empty()) {
        problem = flags_problem(line, *kind, first_flag);
    }
    if (!problem.empty()) {
        // Asked for JSON, a script gets an object even here.
        if (line.json)
            write_json_error(usage_error_message(problem), stdout);
        return report_usage_error(problem);
    }
    const bool json = line.json;
    if (protocol && !protocol->command_line_problem().empty())
        return report_refused_command_line(*protocol, json);
    const char* const out_path = protocol ? protocol->out_path() : line.operands[1];
    const char* const sol_path = protocol ? protocol->sol_path() : line.operands[2];

    // Both opens are tried, in the checkers' order, before either is looked at.
    // The files and the explanation are large, and made on the heap, in
    // place: on the stack, below the kernel's random offset of up to 8 KiB,
    // they would take room from the run and the reports that a judge's
    // tightest limit does not leave.
    const std::unique_ptr<input_file> out_file(new input_file(out_path, standard_input_closed));
    const std::unique_ptr<input_file> sol_file(new input_file(sol_path, standard_input_closed));
    input_file& out = *out_file;
    input_file& sol = *sol_file;
    compared_files files{nullptr, nullptr, escaped_bytes(out_path), escaped_bytes(sol_path), {}, {}};
    const bool opened = out.open_error() == 0 && sol.open_error() == 0;
    const std::unique_ptr<explanation> explained(
        new explanation(opened ? kind->explain(out, sol, files, kind->checker) : explanation{}));
    explanation& told = *explained;
    std::vector<std::string> trouble;
    if (!opened) {
        told.checker = kind->checker;
        told.reached = out.open_error() != 0 ? verdict::out_file_unopened : verdict::sol_file_unopened;
        told.verdict_only = true;
        if (out.open_error() != 0)
            trouble.push_back(unopened_message(files.out_name, out.open_error()));
        if (sol.open_error() != 0)
            trouble.push_back(unopened_message(files.sol_name, sol.open_error()));
    } else {
        add_trouble(out, files.out_name, told, trouble);
        add_trouble(sol, files.sol_name, told, trouble);
    }
    for (const std::string& message : trouble)
        told.trouble += (told.trouble.empty() ? "" : "; ") + message;
    // The protocol's program tells a file that it could not open, or the run
    // over what explaincmp read, when explaincmp could read it again as the
    // run read it.
    if (protocol && (!protocol->opened() || (opened && !told.verdict_only)))
        told.protocol = protocol_explanation{std::string(protocol->name()),
                                             protocol->told(kind->run_and_tell, files.out, files.sol)};

    write_report(told, files, json);
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        trouble.push_back(write_failed_message(errno));
    for (const std::string& message : trouble)
        report_trouble(message);
    return trouble.empty() ? exit_status(told.reached) : trouble_status;
}
