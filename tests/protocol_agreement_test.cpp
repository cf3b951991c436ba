// Every protocol reaches the two-line program's verdict, for every kind: on
// the comparison run fuzzer's corpus and on seeded random pairs that mix
// values, near misses, text and layouts. On the same pairs, explaincmp under
// each protocol tells what that protocol's program did, to the byte.
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "fuzz_layout.h"
#include "protocol_cases.h"
#include "run_checker.h"
#include "scratch_folder.h"

namespace {

struct text_pair {
    std::string name;
    std::string out;
    std::string sol;
};

std::vector<std::string> checker_programs()
{
    std::vector<std::string> programs;
    std::stringstream names(CHECKER_PROGRAMS);
    for (std::string name; std::getline(names, name, ',');)
        programs.push_back(name);
    return programs;
}

std::vector<text_pair> corpus_pairs()
{
    std::vector<text_pair> pairs;
    for (const auto& entry : std::filesystem::directory_iterator(COMPARISON_RUN_SEEDS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string input(std::istreambuf_iterator<char>(file), {});
        if (const auto texts = paired_texts_of(input))
            pairs.push_back({entry.path().filename().string(), padded(texts->out, texts->padding),
                             padded(texts->sol, texts->padding)});
    }
    return pairs;
}

// Out texts of a few tokens, each an integer, a real in some form or a word,
// and sol texts that are the same tokens in another layout, with one token
// nudged, dropped or added, or one more at the end.
class random_pairs {
public:
    explicit random_pairs(std::uint64_t seed) : random_(seed) {}

    text_pair next(int index)
    {
        std::vector<std::string> tokens(below(8));
        for (std::string& token : tokens)
            token = random_token();
        std::vector<std::string> sol_tokens = tokens;
        switch (below(5)) {
        case 0:
            break;
        case 1:
            if (!sol_tokens.empty())
                sol_tokens[below(sol_tokens.size())] = nudged(sol_tokens[below(sol_tokens.size())]);
            break;
        case 2:
            if (!sol_tokens.empty())
                sol_tokens.erase(sol_tokens.begin() + static_cast<std::ptrdiff_t>(below(sol_tokens.size())));
            break;
        case 3:
            sol_tokens.insert(sol_tokens.begin() + static_cast<std::ptrdiff_t>(below(sol_tokens.size() + 1)), random_token());
            break;
        default:
            sol_tokens.push_back(random_token());
            break;
        }
        return {"random pair " + std::to_string(index), laid_out(tokens), laid_out(sol_tokens)};
    }

private:
    std::size_t below(std::size_t bound) { return static_cast<std::size_t>(random_() % bound); }

    std::string digits(std::size_t count)
    {
        std::string written;
        for (std::size_t i = 0; i < count; ++i)
            written += static_cast<char>('0' + below(10));
        return written;
    }

    std::string random_token()
    {
        static const char* const words[] = {"x", "1e", "-", "nan", "inf", "-Infinity", "0x1p3", ".", "1,5", "Case", "+7"};
        static const char* const signs[] = {"", "", "-", "+"};
        switch (below(4)) {
        case 0:
            return signs[below(4)] + digits(1 + below(21));
        case 1:
            return signs[below(4)] + digits(1 + below(4)) + "." + digits(below(10));
        case 2:
            return digits(1 + below(3)) + "e" + signs[below(4)] + digits(1 + below(3));
        default:
            return words[below(std::size(words))];
        }
    }

    // The same token with its last digit changed by one, if it has one.
    std::string nudged(std::string token)
    {
        const std::size_t last = token.find_last_of("0123456789");
        if (last != std::string::npos)
            token[last] = token[last] == '9' ? '8' : static_cast<char>(token[last] + 1);
        return token;
    }

    std::string laid_out(const std::vector<std::string>& tokens)
    {
        static const char white[] = " \t\n\v\f\r";
        std::string text;
        for (const std::string& token : tokens)
            text += std::string(1 + below(2), white[below(6)]) + token;
        return text + (below(2) == 0 ? "\n" : "");
    }

    std::mt19937_64 random_;
};

std::vector<text_pair> seeded_random_pairs()
{
    random_pairs generator(20261219);
    std::vector<text_pair> pairs;
    for (int i = 0; i < 150; ++i)
        pairs.push_back(generator.next(i));
    return pairs;
}

// Whether each protocol accepted, as its judge reads it, checking on the way
// that it told a verdict on the answer and no failure of its own.
bool testlib_accepts(const checker_run& run)
{
    // testlib's protocol alone fails on an answer's value that matches nothing.
    EXPECT_TRUE((run.exit_status >= 0 && run.exit_status <= 2) || run.standard_error.starts_with("FAIL the answer's "))
        << run.standard_error;
    return run.exit_status == 0;
}

bool kattis_accepts(const checker_run& run)
{
    EXPECT_TRUE(run.exit_status == 42 || run.exit_status == 43) << run.standard_error;
    return run.exit_status == 42;
}

bool cms_accepts(const checker_run& run)
{
    EXPECT_EQ(run.exit_status, 0) << run.standard_error;
    EXPECT_TRUE(run.standard_output == "1.0\n" || run.standard_output == "0.0\n");
    return run.standard_output == "1.0\n";
}

std::string contents_of(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// What explaincmp says the program gives the judge, `told_as` (its JSON
// "protocol"), against what `told` shows that it gave: its exit status, each
// text on standard output and error, and each file as the program left it.
// Gives how many files it wrote.
std::size_t expect_writes_made(const nlohmann::json& told_as, const checker_run& told)
{
    EXPECT_EQ(told_as.at("exit_status"), told.exit_status);
    std::string standard_output;
    std::string standard_error;
    std::size_t files = 0;
    for (const nlohmann::json& written : told_as.at("writes")) {
        const std::string text = written.at("text");
        if (written.at("to") == "standard output")
            standard_output += text;
        else if (written.at("to") == "standard error")
            standard_error += text;
        else {
            ++files;
            EXPECT_EQ(contents_of(written.at("path").get<std::string>()), text);
        }
    }
    EXPECT_EQ(standard_output, told.standard_output);
    EXPECT_EQ(standard_error, told.standard_error);
    return files;
}

// explaincmp's account of what the program under `protocol` gives the judge,
// against what `told` shows that it gave: its exit status, each text where
// it went, and nothing else on standard output or error. explaincmp itself
// writes no file: it runs first, and the program's files go to an empty
// folder, `told_folder`.
void expect_explained(const std::string& protocol, const std::string& program, const std::vector<std::string>& arguments,
                      const checker_input& input, const std::filesystem::path& told_folder, const std::string& pipe_input)
{
    std::vector<std::string> explained_arguments{"--json", "--protocol", protocol, program};
    explained_arguments.insert(explained_arguments.end(), arguments.begin(), arguments.end());
    const checker_input explained_input = input.from == checker_input::source::pipe ? checker_input::piped(pipe_input) : input;
    const checker_run explained = run_checker(EXPLAINCMP_PATH, explained_arguments, explained_input);
    EXPECT_TRUE(std::filesystem::is_empty(told_folder));
    const checker_run told = run_checker(protocol_program(protocol, program), arguments, input);
    const nlohmann::json told_as = nlohmann::json::parse(explained.standard_output).at("protocol");
    EXPECT_EQ(told_as.at("name"), protocol);
    const std::size_t files = expect_writes_made(told_as, told);
    const bool accepted = protocol == "testlib" ? told.exit_status == 0
                          : protocol == "kattis" ? told.exit_status == 42
                                                 : told.standard_output == "1.0\n";
    EXPECT_EQ(explained.exit_status, accepted ? 0 : 1) << explained.standard_error;
    EXPECT_EQ(static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(told_folder), {})), files);
}

void expect_same_verdicts(const std::string& program, const std::vector<text_pair>& pairs)
{
    const std::string two_line = std::string(CHECKERS_BUILD_DIR) + "/" + program;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const text_pair& pair = pairs[i];
        SCOPED_TRACE(program + ", " + pair.name);
        const scratch_folder folder;
        const std::string out = folder.write_file("out", pair.out).string();
        const std::string sol = folder.write_file("sol", pair.sol).string();
        const std::string feedback = folder.path().string();
        const checker_run reference = run_checker(two_line, {"in", out, sol});
        ASSERT_EQ(reference.exit_status, 0);
        const bool accepted = reference.standard_output == "10\nAccepted\n";
        EXPECT_EQ(testlib_accepts(run_checker(protocol_program("testlib", program), {"in", out, sol})), accepted);
        const checker_input input = i % 2 == 0 ? checker_input::file(out) : checker_input::piped(pair.out);
        EXPECT_EQ(kattis_accepts(run_checker(protocol_program("kattis", program), {"in", sol, feedback}, input)),
                  accepted);
        EXPECT_EQ(cms_accepts(run_checker(protocol_program("cms", program), {"in", sol, out})), accepted);
        const std::filesystem::path told = folder.path() / "told";
        std::filesystem::create_directory(told);
        switch (i % 3) {
        case 0:
            expect_explained("testlib", program, {"in", out, sol, told / "report"}, {}, told, "");
            break;
        case 1:
            expect_explained("kattis", program, {"in", sol, told}, input, told, pair.out);
            break;
        default:
            expect_explained("cms", program, {"in", sol, out}, {}, told, "");
            break;
        }
    }
}

void expect_defaultcmp_explained(const std::vector<text_pair>& pairs)
{
    const std::vector<std::vector<std::string>> flag_sets = {
        {},
        {"case_sensitive"},
        {"space_change_sensitive"},
        {"float_tolerance", "1e-6"},
        {"case_sensitive", "float_absolute_tolerance", "0.5", "float_relative_tolerance", "1e-9"},
    };
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const text_pair& pair = pairs[i];
        const std::vector<std::string>& flags = flag_sets[i % flag_sets.size()];
        SCOPED_TRACE(pair.name + ", flags " + testing::PrintToString(flags));
        const scratch_folder folder;
        const std::string out = folder.write_file("out", pair.out).string();
        const std::string sol = folder.write_file("sol", pair.sol).string();
        const std::filesystem::path told = folder.path() / "told";
        std::filesystem::create_directory(told);
        std::vector<std::string> arguments = {"in", sol, told};
        arguments.insert(arguments.end(), flags.begin(), flags.end());
        const checker_input input = i % 2 == 0 ? checker_input::file(out) : checker_input::piped(pair.out);
        expect_explained("kattis", "defaultcmp", arguments, input, told, pair.out);
    }
}

// linecmp's message from two pipes, whose lines the run counts as it goes,
// and explaincmp's account of it from its copies of them, which it reads as
// pipes too.
TEST(ProtocolAgreement, LinesFromTwoPipes)
{
    std::string lines;
    for (int line = 1; line <= 20'000; ++line)
        lines += std::to_string(line) + (line % 3 == 0 ? "\n\n" : " x\n");
    const std::vector<text_pair> pairs = {
        {"tokens differ", lines + "a b c\n", lines + "a b d\n"},
        {"a line ends first", lines + "a b\n", lines + "a b c\n"},
        {"an empty line more", lines + "\n\na\n", lines + "\na\n"},
        {"the last line missing", lines, lines + "last\n"},
        {"accepted", lines, lines + "\n \n"},
    };
    for (const text_pair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        const scratch_folder folder;
        const std::string out = folder.write_file("out", pair.out).string();
        const std::string sol = folder.write_file("sol", pair.sol).string();
        const auto from_pipes = [&](const std::string& program, const std::string& options) {
            return run_checker("/bin/bash", {"-c", "exec \"$0\" " + options + "in <(cat \"$1\") <(cat \"$2\")", program,
                                             out, sol});
        };
        const checker_run told = from_pipes(protocol_program("testlib", "linecmp"), "");
        const checker_run explained = from_pipes(EXPLAINCMP_PATH, "--json --protocol testlib lines ");
        const nlohmann::json told_as = nlohmann::json::parse(explained.standard_output).at("protocol");
        EXPECT_EQ(told_as.at("exit_status"), told.exit_status);
        ASSERT_EQ(told_as.at("writes").size(), 1u);
        EXPECT_EQ(told_as.at("writes")[0].at("text"), told.standard_error);
    }
}

// What the program under `protocol` gives the judge for a command line that
// the case's folder fills in ("{out}", "{sol}" and "{folder}" stand for
// paths), both run by the shell with `redirections` (closing a standard
// stream, say): explaincmp's account, taken first, against what the program
// did, and the jury's files as they were after both. explaincmp writes
// nothing, and a file that the program writes holds what it tells.
struct hostile_case {
    const char* name;
    const char* protocol;
    const char* program;
    std::vector<std::string> arguments;
    // Made before the runs, by the shell, in the case's folder.
    std::string setup;
    std::string redirections = "";
};

void expect_hostile_case_explained(const hostile_case& tried)
{
    SCOPED_TRACE(std::string(tried.protocol) + ": " + tried.name);
    const scratch_folder folder;
    const std::string jury[] = {"in", "out", "sol"};
    const std::string contents[] = {"input\n", "1 2 6\n", "1 2 5\n"};
    for (int i = 0; i < 3; ++i)
        folder.write_file(jury[i], contents[i]);
    std::vector<std::string> arguments;
    for (std::string argument : tried.arguments) {
        for (const char* name : {"out", "sol", "folder"})
            for (std::size_t at; (at = argument.find("{" + std::string(name) + "}")) != std::string::npos;)
                argument.replace(at, std::strlen(name) + 2,
                                 std::string_view(name) == "folder" ? folder.path().string() : (folder.path() / name).string());
        arguments.push_back(argument);
    }
    ASSERT_EQ(run_checker("/bin/sh", {"-c", "cd \"$0\" && " + tried.setup, folder.path().string()}).exit_status, 0);
    const auto run = [&](const std::string& binary, std::vector<std::string> prefix) {
        prefix.insert(prefix.end(), arguments.begin(), arguments.end());
        prefix.insert(prefix.begin(), {"-c", "exec \"$0\" \"$@\" " + tried.redirections, binary});
        return run_checker("/bin/sh", prefix, checker_input::file((folder.path() / "out").string()));
    };
    const checker_run explained = run(EXPLAINCMP_PATH, {"--json", "--protocol", tried.protocol, tried.program});
    const checker_run told = run(protocol_program(tried.protocol, tried.program), {});
    ASSERT_TRUE(explained.exited && told.exited);
    const nlohmann::json told_as = nlohmann::json::parse(explained.standard_output).at("protocol");
    expect_writes_made(told_as, told);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(contents_of(folder.path() / jury[i]), contents[i]) << jury[i];
}

// Where the message cannot go, or must not: the report or feedback file is
// one of the jury's files, a folder, a full device or a link to nothing,
// the feedback folder is missing or a file, a path is empty, standard input
// or error is closed (explaincmp needs its standard output, and takes its
// streams for the program's), or the command line is not the protocol's.
TEST(ProtocolAgreement, HostileTargets)
{
    const std::vector<std::string> testlib_files = {"in", "{out}", "{sol}"};
    const std::vector<std::string> kattis_files = {"in", "{sol}", "{folder}/feedback"};
    const hostile_case cases[] = {
        {"report the answer through a link", "testlib", "exactcmp", {"in", "{out}", "{sol}", "{folder}/report"},
         "ln -s sol report"},
        {"report the output by another name", "testlib", "exactcmp", {"in", "{out}", "{sol}", "{folder}/report"},
         "ln out report"},
        {"report the input", "testlib", "exactcmp", {"{folder}/in", "{out}", "{sol}", "{folder}/in"}, ":"},
        {"report a folder", "testlib", "exactcmp", {"in", "{out}", "{sol}", "{folder}"}, ":"},
        {"report a full device", "testlib", "exactcmp", {"in", "{out}", "{sol}", "/dev/full", "-appes"}, ":"},
        {"report a link to nothing", "testlib", "exactcmp", {"in", "{out}", "{sol}", "{folder}/report"},
         "ln -s missing/report report"},
        {"report in a missing folder", "testlib", "exactcmp", {"in", "{out}", "{sol}", "{folder}/missing/report"}, ":"},
        {"an empty report path", "testlib", "exactcmp", {"in", "{out}", "{sol}", ""}, ":"},
        {"a fifth argument that is not -appes", "testlib", "exactcmp",
         {"in", "{out}", "{sol}", "{folder}/report", "-xml"}, ":"},
        {"-appes in another case", "testlib", "exactcmp", {"in", "{out}", "{sol}", "{folder}/report", "-Appes"}, ":"},
        {"too few arguments", "testlib", "exactcmp", {"in", "{out}"}, ":"},
        {"standard error closed", "testlib", "exactcmp", testlib_files, ":", "2>&-"},
        {"standard input closed", "testlib", "exactcmp", testlib_files, ":", "<&-"},
        {"the output a folder", "testlib", "exactcmp", {"in", "{folder}", "{sol}"}, ":"},
        {"the output opens, then its read fails", "testlib", "exactcmp", {"in", "/proc/self/mem", "{sol}"}, ":"},
        {"standard error closed, a report", "testlib", "exactcmp", {"in", "{out}", "{sol}", "{folder}/report"}, ":",
         "2>&-"},
        {"judgemessage.txt a folder", "kattis", "exactcmp", kattis_files, "mkdir -p feedback/judgemessage.txt"},
        {"judgemessage.txt the answer", "kattis", "exactcmp", kattis_files,
         "mkdir feedback && ln -s ../sol feedback/judgemessage.txt"},
        {"judgeerror.txt the answer", "kattis", "exactcmp", {"in", "{sol}", "{folder}/feedback", "case_sensitive"},
         "mkdir feedback && ln -s ../sol feedback/judgeerror.txt"},
        {"feedback folder missing", "kattis", "exactcmp", {"in", "{sol}", "{folder}/missing"}, ":"},
        {"feedback folder a file", "kattis", "exactcmp", {"in", "{sol}", "{out}"}, ":"},
        {"answer missing, feedback folder missing", "kattis", "exactcmp", {"in", "{folder}/missing", "{folder}/missing"}, ":"},
        {"an empty feedback folder path", "kattis", "exactcmp", {"in", "{sol}", ""}, ":"},
        {"standard input closed", "kattis", "exactcmp", kattis_files, "mkdir feedback", "<&-"},
        {"standard input closed, feedback folder missing", "kattis", "exactcmp", {"in", "{sol}", "{folder}/missing"}, ":",
         "<&-"},
        {"standard error closed", "kattis", "exactcmp", kattis_files, "mkdir feedback", "2>&-"},
        {"standard input a folder", "kattis", "exactcmp", kattis_files, "mkdir feedback", "</"},
        {"standard input open for writing only", "kattis", "exactcmp", kattis_files, "mkdir feedback", "0>/dev/null"},
        {"the answer a folder", "kattis", "exactcmp", {"in", "{folder}", "{folder}"}, ":"},
        {"standard error closed, a judge error", "kattis", "exactcmp", {"in", "{folder}/missing", "{folder}"}, ":", "2>&-"},
        {"too few arguments", "kattis", "exactcmp", {"in", "{sol}"}, ":"},
        {"a flag that this kind does not take", "kattis", "exactcmp", {"in", "{sol}", "{folder}", "case_sensitive"}, ":"},
        {"a flag, the feedback folder a file", "kattis", "exactcmp", {"in", "{sol}", "{out}", "case_sensitive"}, ":"},
        {"a flag that defaultcmp does not take", "kattis", "defaultcmp", {"in", "{sol}", "{folder}", "bogus"}, ":"},
        {"a tolerance without its value", "kattis", "defaultcmp", {"in", "{sol}", "{folder}", "float_tolerance"}, ":"},
        {"a flag that defaultcmp does not take, judgeerror.txt the answer", "kattis", "defaultcmp",
         {"in", "{sol}", "{folder}/feedback", "bogus"}, "mkdir feedback && ln -s ../sol feedback/judgeerror.txt"},
        {"too few arguments", "cms", "exactcmp", {"in", "{sol}"}, ":"},
        {"standard input closed", "cms", "exactcmp", {"in", "{sol}", "{out}"}, ":", "<&-"},
        {"standard error closed", "cms", "exactcmp", {"in", "{sol}", "{out}"}, ":", "2>&-"},
        {"the answer a folder", "cms", "exactcmp", {"in", "{folder}", "{out}"}, ":"},
    };
    for (const hostile_case& tried : cases)
        expect_hostile_case_explained(tried);
}

// A test for each checker, so that the checkers' runs, a few thousand
// processes each, go side by side.
class ProtocolAgreementOfChecker : public testing::TestWithParam<std::string> {};

TEST_P(ProtocolAgreementOfChecker, FuzzCorpus)
{
    expect_same_verdicts(GetParam(), corpus_pairs());
}

TEST_P(ProtocolAgreementOfChecker, RandomPairs)
{
    expect_same_verdicts(GetParam(), seeded_random_pairs());
}

INSTANTIATE_TEST_SUITE_P(EveryChecker, ProtocolAgreementOfChecker, testing::ValuesIn(checker_programs()),
                         [](const testing::TestParamInfo<std::string>& checker) {
                             std::string name = checker.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(ProtocolAgreement, FuzzCorpusUnderDefaultcmp)
{
    expect_defaultcmp_explained(corpus_pairs());
}

TEST(ProtocolAgreement, RandomPairsUnderDefaultcmp)
{
    expect_defaultcmp_explained(seeded_random_pairs());
}

}  // namespace
