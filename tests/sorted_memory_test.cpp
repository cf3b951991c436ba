// The checkers of values in any order against out files of many GiB, their
// address space capped at 256 MiB: a sparse file of 8 GiB, one token of NUL
// bytes, and endless streams of values and of one line. Each ends at once as
// a wrong answer, for its memory grows with the sol file only.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "end_to_end_cases.h"
#include "run_checker.h"
#include "scratch_folder.h"

namespace {

const std::string wrong_answer = "0\nWrong answer\n";

// Runs `command` under sh with the address space capped, `$1` the program.
checker_run run_capped(const std::string& command, const std::string& program, const std::string& sol)
{
    return run_checker("/bin/sh", {"-c", "ulimit -v 262144 && " + command, "sh", program, sol});
}

std::string written(const scratch_folder& folder, const char* name, const std::string& text)
{
    const std::string path = (folder.path() / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(SortedMemory, OutFilesOfManyGibibytes)
{
    const scratch_folder folder;
    const std::string sparse = (folder.path() / "sparse").string();
    std::ofstream(sparse, std::ios::binary).put('\0');
    std::filesystem::resize_file(sparse, std::uint64_t{8} << 30);
    const std::string tokens = written(folder, "tokens", "a bb ccc\n");
    const std::string numbers = written(folder, "numbers", "7 7 1.5 123\n");
    const std::string lines = written(folder, "lines", "a b\nc\n");

    for (const char* program : {SORTEDTOKENCMP_PATH, SORTEDLINECMP_PATH}) {
        SCOPED_TRACE(program);
        expect_report(run_checker("/bin/sh", {"-c", "ulimit -v 262144 && exec \"$1\" x \"$3\" \"$2\"", "sh", program,
                                              tokens, sparse}),
                      wrong_answer);
    }
    for (const char* program : {SORTEDINTCMP_PATH, SORTEDBIGCMP_PATH, SORTED_RELATIVE_PATH, SORTEDTOKENCMP_PATH}) {
        SCOPED_TRACE(program);
        expect_report(run_capped("yes 7 | exec \"$1\" x /dev/stdin \"$2\"", program, numbers), wrong_answer);
    }
    expect_report(run_capped("yes 'a b' | tr '\\n' ' ' | exec \"$1\" x /dev/stdin \"$2\"", SORTEDLINECMP_PATH, lines),
                  wrong_answer);
}

}  // namespace
