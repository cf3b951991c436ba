#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "command_line.h"
#include "common/escaped_bytes.h"
#include "compared_files.h"
#include "endings.h"
#include "exactcmp/integer_kind.h"
#include "explain_run.h"
#include "input_file.h"
#include "json_report.h"
#include "nearcmp/real_kind.h"
#include "plain_report.h"

namespace {

struct kind_choice {
    std::string_view word;
    const char* checker;
    explanation (*explain)(input_file&, input_file&, compared_files&, const char*);
};

constexpr kind_choice kinds[] = {
    {"exact", "exactcmp", explain_run<integer_kind>},
    {"near", "nearcmp", explain_run<real_kind>},
};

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
        if (line.operands.size() == 3 && line.operands[0] == choice.word)
            return &choice;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    const command_line line = parsed_command_line(argc, argv);
    if (line.help)
        return print_text(help_text());
    if (line.version)
        return print_text(version_text());
    const kind_choice* const kind = chosen_kind(line);
    if (kind == nullptr || !line.unrecognized.empty()) {
        const std::string problem =
            line.unrecognized.empty() ? "" : unrecognized_message(escaped_bytes(line.unrecognized));
        // Asked for JSON, a script gets an object even here.
        if (line.json)
            write_json_error(usage_error_message(problem), stdout);
        return report_usage_error(problem);
    }
    const bool json = line.json;
    const char* const out_path = line.operands[1];
    const char* const sol_path = line.operands[2];
    // Before any file opens: a file opened as standard output would take the
    // report, and one opened as standard input would be read as "-".
    if (fcntl(STDOUT_FILENO, F_GETFD) < 0)
        return report_trouble(write_failed_message(errno));
    const bool standard_input_closed = fcntl(STDIN_FILENO, F_GETFD) < 0;

    // Both opens are tried, in the checkers' order, before either is looked at.
    input_file out(out_path, standard_input_closed);
    input_file sol(sol_path, standard_input_closed);
    compared_files files{nullptr, nullptr, escaped_bytes(out_path), escaped_bytes(sol_path), {}, {}};
    explanation told;
    std::vector<std::string> trouble;
    if (out.open_error() != 0 || sol.open_error() != 0) {
        told.checker = kind->checker;
        told.reached = out.open_error() != 0 ? verdict::out_file_unopened : verdict::sol_file_unopened;
        told.verdict_only = true;
        if (out.open_error() != 0)
            trouble.push_back(unopened_message(files.out_name, out.open_error()));
        if (sol.open_error() != 0)
            trouble.push_back(unopened_message(files.sol_name, sol.open_error()));
    } else {
        told = kind->explain(out, sol, files, kind->checker);
        add_trouble(out, files.out_name, told, trouble);
        add_trouble(sol, files.sol_name, told, trouble);
    }
    for (const std::string& message : trouble)
        told.trouble += (told.trouble.empty() ? "" : "; ") + message;

    write_report(told, files, json);
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        trouble.push_back(write_failed_message(errno));
    for (const std::string& message : trouble)
        report_trouble(message);
    return trouble.empty() ? exit_status(told.reached) : trouble_status;
}
