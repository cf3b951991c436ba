#include "end_to_end_cases.h"

#include <map>

#include <gtest/gtest.h>

#include "scratch_folder.h"

void expect_report(const checker_run& run, const std::string& expected_output, int expected_status)
{
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.standard_output, expected_output);
    EXPECT_EQ(run.exit_status, expected_status);
    EXPECT_EQ(run.standard_error, "");
}

void expect_runs(const std::string& checker, const std::vector<end_to_end_case>& cases)
{
    for (const end_to_end_case& expected : cases) {
        SCOPED_TRACE(expected.name);
        const scratch_folder folder;
        if (expected.out_contents)
            folder.write_file("out", *expected.out_contents);
        if (expected.sol_contents)
            folder.write_file("sol", *expected.sol_contents);
        const std::map<std::string, std::string> paths = {
            {"{out}", (folder.path() / "out").string()},
            {"{sol}", (folder.path() / "sol").string()},
            {"{missing}", (folder.path() / "missing").string()},
            {"{folder}", folder.path().string()},
        };
        std::vector<std::string> arguments;
        for (const std::string& argument : expected.arguments)
            arguments.push_back(paths.contains(argument) ? paths.at(argument) : argument);

        expect_report(run_checker(checker, arguments), expected.expected_output, expected.expected_status);
    }
}
