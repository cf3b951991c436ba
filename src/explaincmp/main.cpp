#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "compared_files.h"
#include "endings.h"
#include "escaped_bytes.h"
#include "exactcmp/integer_kind.h"
#include "explain_run.h"
#include "json_report.h"
#include "nearcmp/real_kind.h"
#include "plain_report.h"

namespace {

struct kind_choice {
    std::string_view word;
    const char* checker;
    explanation (*explain)(const compared_files&, const char*);
};

constexpr kind_choice kinds[] = {
    {"exact", "exactcmp", explain_run<integer_kind>},
    {"near", "nearcmp", explain_run<real_kind>},
};

struct opened_file {
    std::FILE* file;  // null when it did not open
    int error;        // why it did not open, or why it cannot be read twice
};

// Opens as the checkers do, and tells whether the file can be read a second
// time: a pipe cannot.
opened_file open_for_two_passes(const char* path)
{
    std::FILE* const file = std::fopen(path, "r");
    if (file == nullptr)
        return {nullptr, errno};
    return {file, fseeko(file, 0, SEEK_SET) == 0 ? 0 : errno};
}

void write_report(const explanation& told, const compared_files& files, bool json)
{
    if (json)
        write_json_report(told, stdout);
    else
        write_plain_report(told, files, stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    const bool json = argc == 5 && std::strcmp(argv[4], "--json") == 0;
    const kind_choice* kind = nullptr;
    for (const kind_choice& choice : kinds)
        if (argc > 1 && argv[1] == choice.word)
            kind = &choice;
    if (kind == nullptr || (argc != 4 && !json))
        return report_usage_error();

    // Both opens are tried, in the checkers' order, before either is looked at.
    const opened_file out = open_for_two_passes(argv[2]);
    const opened_file sol = open_for_two_passes(argv[3]);
    const compared_files files{out.file, sol.file, escaped_bytes(argv[2]), escaped_bytes(argv[3])};
    if (out.file == nullptr || sol.file == nullptr) {
        explanation told;
        told.checker = kind->checker;
        told.reached = out.file == nullptr ? verdict::out_file_unopened : verdict::sol_file_unopened;
        write_report(told, files, json);
        if (out.file == nullptr)
            report_unopened(files.out_name.c_str(), out.error);
        if (sol.file == nullptr)
            report_unopened(files.sol_name.c_str(), sol.error);
        return exit_status(told.reached);
    }
    if (out.error != 0)
        return report_not_rereadable(files.out_name.c_str(), out.error);
    if (sol.error != 0)
        return report_not_rereadable(files.sol_name.c_str(), sol.error);
    const explanation told = kind->explain(files, kind->checker);
    write_report(told, files, json);
    return exit_status(told.reached);
}
