// Runs of the checkers under the judges' protocols, in tables: the files
// written into a fresh folder, the argument vector, standard input, and all
// that the run must leave: exit status, standard output and error, and the
// files in the folder.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A checker program under a protocol, in this build: protocol_program("kattis", "nearcmp").
std::string protocol_program(const std::string& protocol, const std::string& program);

struct protocol_case {
    enum class input { none, out_file, out_piped, folder };

    const char* name;
    std::optional<std::string> out_contents;  // none: no file at "{out}"
    std::optional<std::string> sol_contents;  // none: no file at "{sol}"
    // "{out}", "{sol}", "{missing}" (never exists), "{folder}" (the case's
    // folder) and "{feedback}" (an empty folder in it) stand for paths, here,
    // in standard error and in the files' contents: "{out}/report" is a path
    // that cannot be written, as the out file is no folder.
    std::vector<std::string> arguments;
    int exit_status;
    std::string standard_error;
    std::string standard_output = "";
    // The out file's contents on standard input, from the file or a pipe;
    // or the case's folder, open for reading as a file.
    input standard_input = input::none;
    // Files the run must leave in the folder, by name, and their contents;
    // none: the file must not be there.
    std::vector<std::pair<std::string, std::optional<std::string>>> files = {};
};

// Runs `program` under `protocol` once for each case and checks all it left.
void expect_protocol_runs(const std::string& protocol, const std::string& program,
                          const std::vector<protocol_case>& cases);
