// The checkers on inputs far larger than any buffer: a line of 1 GiB with no
// line feed, single tokens of 300 MB of digits or 200 MB of letters, and a
// file past 2 GiB. They give the verdicts that the reading rules give, also
// when their address space is capped at 64 MiB, so their memory cannot grow
// with the line, the token or the file. explaincmp tells the places and tokens on the same line and
// tokens, under the same cap, and reads a long pipe under it too. The files
// are made in a scratch folder and removed afterwards.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "end_to_end_cases.h"
#include "run_checker.h"
#include "scratch_folder.h"

namespace {

struct checker {
    const char* name;
    const char* path;
};

const checker exactcmp{"exactcmp", EXACTCMP_PATH};
const checker nearcmp{"nearcmp", NEARCMP_PATH};
#ifdef RELCMP6_PATH
const checker relcmp6{"relcmp6", RELCMP6_PATH};
#endif

// Writes `head`, `count` copies of `chunk` and then `tail` to a new file in
// `folder`, and returns its path.
std::string write_repeated(const scratch_folder& folder, const char* name, const std::string& head,
                           const std::string& chunk, std::size_t count, const std::string& tail)
{
    const std::string path = (folder.path() / name).string();
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file)
        throw std::system_error(errno, std::generic_category(), "cannot create " + path);
    // Whole chunks, about a mebibyte at a time.
    const std::size_t per_block = std::max<std::size_t>(1, (1 << 20) / chunk.size());
    std::fwrite(head.data(), 1, head.size(), file.get());
    std::string block;
    for (std::size_t i = 0; i < per_block; ++i)
        block += chunk;
    for (std::size_t written = 0; written < count; written += per_block) {
        const std::size_t chunks = std::min(per_block, count - written);
        std::fwrite(block.data(), chunk.size(), chunks, file.get());
    }
    std::fwrite(tail.data(), 1, tail.size(), file.get());
    if (std::fflush(file.get()) != 0 || std::ferror(file.get()))
        throw std::system_error(errno, std::generic_category(), "cannot write " + path);
    return path;
}

// Runs the program with its address space capped at 64 MiB: the shell sets
// the limit, then becomes the program.
checker_run run_with_capped_memory(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<std::string> shell_arguments = {"-c", "ulimit -v 65536 && exec \"$0\" \"$@\"", program};
    shell_arguments.insert(shell_arguments.end(), arguments.begin(), arguments.end());
    return run_checker("/bin/sh", shell_arguments);
}

checker_run run_with_capped_memory(const checker& tested, const std::string& out, const std::string& sol)
{
    return run_with_capped_memory(tested.path, {"x", out, sol});
}

// What explaincmp tells as JSON, its address space capped as above.
nlohmann::json explained_with_capped_memory(const char* kind, const std::string& out, const std::string& sol)
{
    const checker_run run = run_with_capped_memory(EXPLAINCMP_PATH, {kind, out, sol, "--json"});
    EXPECT_EQ(run.standard_error, "");
    return nlohmann::json::parse(run.standard_output);
}

TEST(HugeInput, LineOfOneGibibyteWithoutALineFeed)
{
    const scratch_folder folder;
    // Each 64 KiB piece: a hundred values, then spaces and tabs.
    std::string piece;
    for (int i = 0; i < 100; ++i)
        piece += "123456789 ";
    while (piece.size() < 64 * 1024)
        piece += piece.size() % 2 == 0 ? ' ' : '\t';
    constexpr std::size_t pieces = 16 * 1024;  // 1 GiB in all
    const std::string line = write_repeated(folder, "line", "", piece, pieces, "7");
    // The same values, one per line, and the same ones but the last.
    const std::string lines = write_repeated(folder, "lines", "", "123456789\n", pieces * 100, "7\n");
    const std::string other_last = write_repeated(folder, "other_last", "", "123456789\n", pieces * 100, "8\n");

    for (const checker& tested : {exactcmp, nearcmp}) {
        SCOPED_TRACE(tested.name);
        expect_report(run_checker(tested.path, {"x", line, lines}), accepted);
        expect_report(run_checker(tested.path, {"x", other_last, line}), wrong_answer);
        expect_report(run_with_capped_memory(tested, line, lines), accepted);
    }

    // The line's last value, a gibibyte into its only line, against the last
    // of the many lines.
    constexpr std::uint64_t values = pieces * 100;
    constexpr std::uint64_t gibibyte = std::uint64_t{1} << 30;
    const nlohmann::json wrong = explained_with_capped_memory("exact", other_last, line);
    EXPECT_EQ(wrong["verdict"], "Wrong answer");
    EXPECT_EQ(wrong["pair"], values + 1);
    EXPECT_EQ(wrong["out"], nlohmann::json::parse(R"({"read": "value", "line": 1638401, "column": 1, "offset": 16384000,
                                                      "text": "8", "length": 1, "value": "8",
                                                      "context": {"text": "8", "token_start": 0, "token_width": 1,
                                                                  "cut_before": false, "cut_after": false}})"));
    // Of the gibibyte line, the window just before the value.
    std::string window;
    for (int i = 0; i < 16; ++i)
        window += " \\x09";
    EXPECT_EQ(wrong["sol"], (nlohmann::json{{"read", "value"}, {"line", 1}, {"column", gibibyte + 1}, {"offset", gibibyte},
                                            {"text", "7"}, {"length", 1}, {"value", "7"},
                                            {"context", {{"text", window + "7"}, {"token_start", window.size()},
                                                         {"token_width", 1}, {"cut_before", true}, {"cut_after", false}}}}));
    const nlohmann::json right = explained_with_capped_memory("near", line, lines);
    EXPECT_EQ(right["verdict"], "Accepted");
    EXPECT_EQ(right["out"], (nlohmann::json{{"read", "end"}, {"line", 1}, {"column", gibibyte + 2}, {"offset", gibibyte + 1}}));
    EXPECT_EQ(right["sol"], (nlohmann::json{{"read", "end"}, {"line", values + 2}, {"column", 1}, {"offset", values * 10 + 2}}));
}

TEST(HugeInput, TokenOf300MegabytesOfDigits)
{
    const scratch_folder folder;
    constexpr std::size_t token_length = 300'000'000;
    // Beyond any 64-bit integer and any double; a small integer behind leading
    // zeros; a fraction of threes with no end in sight.
    const std::string nines = write_repeated(folder, "nines", "", "9", token_length, "");
    const std::string forty_two = write_repeated(folder, "forty_two", "", "0", token_length - 2, "42");
    const std::string one_third = write_repeated(folder, "one_third", "0.", "3", token_length - 2, "");
    const std::string sol_text[] = {"9223372036854775807", "inf", "42", "0.3333333", "0.33333"};
    std::vector<std::string> sol;
    for (const std::string& text : sol_text)
        sol.push_back(folder.write_file(text, text).string());

    const struct {
        const std::string& out;
        const std::string& sol;
        const std::string& exactcmp_expected;
        const std::string& nearcmp_expected;
    } cases[] = {
        // exactcmp saturates at the largest integer; nearcmp reads an infinity.
        {nines, sol[0], accepted, wrong_answer},
        {nines, sol[1], wrong_answer, accepted},
        {forty_two, sol[2], accepted, accepted},
        // exactcmp reads 0 on both sides, then stops at the point on both.
        {one_third, sol[3], accepted, accepted},
        {one_third, sol[4], accepted, wrong_answer},
    };
    // exactcmp gets the token as its out file, nearcmp as its sol file.
    for (const auto& [out, sol_path, exactcmp_expected, nearcmp_expected] : cases) {
        SCOPED_TRACE(out.substr(out.rfind('/') + 1) + " against " + sol_path.substr(sol_path.rfind('/') + 1));
        expect_report(run_checker(exactcmp.path, {"x", out, sol_path}), exactcmp_expected);
        expect_report(run_checker(nearcmp.path, {"x", sol_path, out}), nearcmp_expected);
    }
    SCOPED_TRACE("memory capped");
    expect_report(run_with_capped_memory(exactcmp, nines, nines), accepted);
    expect_report(run_with_capped_memory(nearcmp, sol[3], one_third), accepted);
    // bigcmp compares the whole numbers: 42 behind its zeros is 42, and the
    // nines are no other number of nines.
    const std::string more_nines = write_repeated(folder, "more_nines", "+0", "9", token_length + 1, "");
    expect_report(run_with_capped_memory(BIGCMP_PATH, {"x", nines, nines}), accepted);
    expect_report(run_with_capped_memory(BIGCMP_PATH, {"x", forty_two, sol[2]}), accepted);
    expect_report(run_with_capped_memory(BIGCMP_PATH, {"x", more_nines, nines}), wrong_answer);
    expect_report(run_with_capped_memory(BIGCMP_PATH, {"x", sol[0], nines}), wrong_answer);

    // explaincmp tells a saturated number from its whole token, and where two
    // long tokens part: here only at their last byte.
    const nlohmann::json saturated = explained_with_capped_memory("exact", nines, sol[2]);
    EXPECT_EQ(saturated["out"]["value"], "9223372036854775807");
    EXPECT_EQ(saturated["out"]["length"], token_length);
    EXPECT_EQ(saturated["out"]["text"], std::string(64, '9'));
    EXPECT_EQ(saturated["notes"].size(), 1);
    const std::string forty_three = write_repeated(folder, "forty_three", "", "0", token_length - 2, "43");
    const nlohmann::json parted = explained_with_capped_memory("exact", forty_two, forty_three);
    EXPECT_EQ(parted["verdict"], "Wrong answer");
    EXPECT_EQ(parted["common_beginning"], token_length - 1);
    EXPECT_EQ(parted["out"]["text_after_common_beginning"], "2");
    EXPECT_EQ(parted["sol"]["text_after_common_beginning"], "3");
    EXPECT_EQ(parted["notes"], nlohmann::json::array());
}

// The token checkers compare tokens of hundreds of megabytes in lockstep,
// a buffer at a time: the same token, one that parts at its last byte, and
// one a byte longer, all under the 64 MiB cap, in either file.
TEST(HugeInput, TokensOfHundredsOfMegabytes)
{
    const scratch_folder folder;
    constexpr std::size_t token_length = 200'000'000;
    const std::string token = write_repeated(folder, "token", "x ", "aB", token_length / 2, "\n");
    const std::string same = write_repeated(folder, "same", "x\n", "aB", token_length / 2, "");
    const std::string parted = write_repeated(folder, "parted", "x ", "aB", token_length / 2, "C\n");
    const std::string shouted = write_repeated(folder, "shouted", "X ", "AB", token_length / 2, "\n");
    const struct {
        const char* path;
        const std::string& other;
        const std::string& expected;
    } cases[] = {
        {TOKENCMP_PATH, same, accepted},
        {TOKENCMP_PATH, parted, wrong_answer},
        {TOKENCMP_PATH, shouted, wrong_answer},
        {CASECMP_PATH, shouted, accepted},
        {CASECMP_PATH, parted, wrong_answer},
        {LINECMP_PATH, same, wrong_answer},
        {LINECMP_PATH, token, accepted},
    };
    for (const auto& [path, other, expected] : cases) {
        SCOPED_TRACE(std::string(path) + " against " + other.substr(other.rfind('/') + 1));
        expect_report(run_with_capped_memory(path, {"x", token, other}), expected);
        expect_report(run_with_capped_memory(path, {"x", other, token}), expected);
    }
    // explaincmp finds where such tokens first differ in the same memory.
    const nlohmann::json differ = explained_with_capped_memory("tokens", token, parted);
    EXPECT_EQ(differ["rule_code"], "tokens_differ");
    EXPECT_EQ(differ["common_beginning"], token_length);
    EXPECT_EQ(differ["sol"]["text_after_common_beginning"], "C");
    EXPECT_EQ(explained_with_capped_memory("case", token, shouted)["verdict"], "Accepted");
}

// explaincmp copies a stream that cannot seek into a temporary file as it
// reads it, and keeps none of it in memory: 200 MB through a pipe, under the
// 64 MiB cap.
// relcmp6 keeps 800 digits of a number and whether the rest are all zero,
// so a digit a hundred million places down decides a pair at a tolerance's
// edge, in the same memory as a short number.
TEST(HugeInput, RelativeTokensOf100Megabytes)
{
#ifndef RELCMP6_PATH
    GTEST_SKIP() << "relcmp6 is not built with the tolerances it ships with";
#else
    const scratch_folder folder;
    constexpr std::size_t token_length = 100'000'000;
    const std::string a_past_tolerance = write_repeated(folder, "a_past", "0.000001", "0", token_length, "1");
    const std::string a_exactly = write_repeated(folder, "a_exactly", "0.000001", "0", token_length, "");
    const std::string nines = write_repeated(folder, "nines", "", "9", token_length, "");
    const std::string zero = folder.write_file("zero", "0").string();
    const std::string power = folder.write_file("power", "1e100000000").string();
    const std::string above_power = folder.write_file("above_power", "1.000001e100000000").string();
    const std::string past_above_power = folder.write_file("past_above_power", "1.0000010000011e100000000").string();
    const struct {
        const std::string& out;
        const std::string& sol;
        const std::string& expected;
    } cases[] = {
        {a_past_tolerance, zero, wrong_answer},
        {a_exactly, zero, accepted},
        {zero, a_exactly, accepted},
        {nines, power, accepted},
        {nines, above_power, accepted},
        {nines, past_above_power, wrong_answer},
    };
    for (const auto& [out, sol, expected] : cases) {
        SCOPED_TRACE(out.substr(out.rfind('/') + 1) + " against " + sol.substr(sol.rfind('/') + 1));
        expect_report(run_with_capped_memory(relcmp6, out, sol), expected);
    }
#endif
}

TEST(HugeInput, PipeOf200Megabytes)
{
    const scratch_folder folder;
    constexpr std::uint64_t lines = 20'000'000;
    const std::string sol = write_repeated(folder, "sol", "", "123456789\n", lines, "8\n");
    const checker_run run = run_checker(
        "/bin/sh", {"-c", "yes 123456789 | head -n 20000000 | (ulimit -v 65536 && exec \"$0\" exact - \"$1\" --json)",
                    EXPLAINCMP_PATH, sol});
    EXPECT_EQ(run.standard_error, "");
    EXPECT_EQ(run.exit_status, 1);
    const nlohmann::json told = nlohmann::json::parse(run.standard_output);
    EXPECT_EQ(told["pair"], lines + 1);
    EXPECT_EQ(told["out"], (nlohmann::json{{"read", "end"}, {"line", lines + 1}, {"column", 1}, {"offset", lines * 10}}));
}

// A file past 2 GiB opens and reads on every build, the 32-bit one included
// (exactcmp's own tests hold the same for it). Past its first value it is a
// hole, which reads as NUL bytes: text that is not a value, where reading stops.
TEST(HugeInput, FilePastTwoGibibytes)
{
    const scratch_folder folder;
    const std::string large = folder.write_file("large", "7.5 ").string();
    if (truncate(large.c_str(), off_t{3} << 30) != 0)
        throw std::system_error(errno, std::generic_category(), "truncate");
    const std::string same = folder.write_file("same", "7.5 x").string();
    const std::string other = folder.write_file("other", "7.6 x").string();
    expect_report(run_checker(nearcmp.path, {"x", large, same}), accepted);
    expect_report(run_checker(nearcmp.path, {"x", same, large}), accepted);
    expect_report(run_checker(nearcmp.path, {"x", large, other}), wrong_answer);
}

}  // namespace
