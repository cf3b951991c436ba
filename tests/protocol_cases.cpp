#include "protocol_cases.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "run_checker.h"
#include "scratch_folder.h"

std::string protocol_program(const std::string& protocol, const std::string& program)
{
    return std::string(CHECKERS_BUILD_DIR) + "/" + protocol + "/" + program;
}

namespace {

std::optional<std::string> contents_of(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string with_paths(std::string text, const scratch_folder& folder)
{
    const std::pair<std::string, std::string> paths[] = {
        {"{out}", (folder.path() / "out").string()},
        {"{sol}", (folder.path() / "sol").string()},
        {"{missing}", (folder.path() / "missing").string()},
        {"{feedback}", (folder.path() / "feedback").string()},
        {"{folder}", folder.path().string()},
    };
    for (const auto& [name, path] : paths)
        for (std::size_t at; (at = text.find(name)) != std::string::npos;)
            text.replace(at, name.size(), path);
    return text;
}

}  // namespace

void expect_protocol_runs(const std::string& protocol, const std::string& program,
                          const std::vector<protocol_case>& cases)
{
    for (const protocol_case& expected : cases) {
        SCOPED_TRACE(protocol + "/" + program + ": " + expected.name);
        const scratch_folder folder;
        if (expected.out_contents)
            folder.write_file("out", *expected.out_contents);
        if (expected.sol_contents)
            folder.write_file("sol", *expected.sol_contents);
        std::filesystem::create_directory(folder.path() / "feedback");
        std::vector<std::string> arguments;
        for (const std::string& argument : expected.arguments)
            arguments.push_back(with_paths(argument, folder));
        checker_input input;
        if (expected.standard_input == protocol_case::input::out_file)
            input = checker_input::file((folder.path() / "out").string());
        else if (expected.standard_input == protocol_case::input::out_piped)
            input = checker_input::piped(expected.out_contents.value_or(""));
        else if (expected.standard_input == protocol_case::input::folder)
            input = checker_input::file(folder.path().string());

        const checker_run run = run_checker(protocol_program(protocol, program), arguments, input);
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.exit_status, expected.exit_status);
        EXPECT_EQ(run.standard_error, with_paths(expected.standard_error, folder));
        EXPECT_EQ(run.standard_output, expected.standard_output);
        for (const auto& [name, contents] : expected.files) {
            const std::optional<std::string> left = contents_of(folder.path() / name);
            EXPECT_EQ(left, contents ? std::optional(with_paths(*contents, folder)) : std::nullopt) << name;
        }
    }
}
