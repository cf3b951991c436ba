// Checker runs as a judge makes them, in tables: the files written into a
// fresh folder, the argument vector, and the exact report and exit status
// expected, with never a byte on standard error.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "run_checker.h"

inline const std::string accepted = "10\nAccepted\n";
inline const std::string wrong_answer = "0\nWrong answer\n";
inline const std::string out_unopened = "0\nCannot open out file\n";
inline const std::string sol_unopened = "0\nCannot open sol file\n";

struct end_to_end_case {
    const char* name;
    std::optional<std::string> out_contents;  // none: no file at "{out}"
    std::optional<std::string> sol_contents;  // none: no file at "{sol}"
    std::string expected_output;
    int expected_status = 0;
    // "{out}", "{sol}", "{missing}" and "{folder}" stand for paths in the
    // case's own folder; "{missing}" never exists, "{folder}" is the folder.
    std::vector<std::string> arguments = {"x", "{out}", "{sol}"};
};

// Checks one run: it ended normally, with exactly this standard output and
// exit status, and with nothing on standard error.
void expect_report(const checker_run& run, const std::string& expected_output, int expected_status = 0);

// Runs `checker` once for each case and checks what it reported.
void expect_runs(const std::string& checker, const std::vector<end_to_end_case>& cases);
