// explaincmp reaches the verdict that the checker reaches, for every kind:
// over the comparison run fuzzer's seeds, cut into an out and a sol text as
// that fuzzer cuts them, and over seeded random pairs of texts. Each pair of
// files goes to the checker binary and to explaincmp, and the two must agree.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "fuzz/fuzz_layout.h"
#include "run_checker.h"
#include "scratch_folder.h"

namespace {

struct checker {
    const char* path;
    const char* kind;  // explaincmp's word for it
};

// And every relative-tolerance checker of the build, whatever its tolerances.
const checker checkers[] = {
    {EXACTCMP_PATH, "exact"}, {NEARCMP_PATH, "near"},   {BIGCMP_PATH, "big"},    {TOKENCMP_PATH, "tokens"},
    {CASECMP_PATH, "case"},   {YESNOCMP_PATH, "yesno"}, {LINECMP_PATH, "lines"},
#include "relative_checkers.inc"
};

void expect_same_verdicts(const std::string& out, const std::string& sol)
{
    const scratch_folder folder;
    const std::string out_path = folder.write_file("out", out).string();
    const std::string sol_path = folder.write_file("sol", sol).string();
    for (const checker& tested : checkers) {
        SCOPED_TRACE(tested.kind);
        const checker_run judged = run_checker(tested.path, {"x", out_path, sol_path});
        const checker_run explained = run_checker(EXPLAINCMP_PATH, {tested.kind, out_path, sol_path, "--json"});
        const std::string message = judged.standard_output.substr(judged.standard_output.find('\n') + 1);
        const std::string verdict = nlohmann::json::parse(explained.standard_output).at("verdict");
        EXPECT_EQ(verdict + "\n", message);
        EXPECT_EQ(explained.exit_status, verdict == "Accepted" ? 0 : 1);
    }
}

TEST(ExplaincmpDifferential, ComparisonRunSeeds)
{
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(COMPARISON_RUN_SEEDS)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string input{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const auto texts = paired_texts_of(input);
        if (!texts)
            continue;
        expect_same_verdicts(padded(texts->out, texts->padding), padded(texts->sol, texts->padding));
        ++seeds;
    }
    EXPECT_GT(seeds, 0);
}

// Texts made of tokens that sit at the reading and matching rules' edges,
// each sol text mostly a small change of its out text, so that both verdicts
// and every way of reaching them come up.
TEST(ExplaincmpDifferential, SeededRandomPairs)
{
    const std::vector<std::string> tokens = {
        "0", "-0", "+7", "007", "42", "1.5", "1.5000015", "0.0000015", "0.0000016", "1e", "1e5", "5e-", "-", ".",
        ".5", "5.", "nan", "NaN", "inf", "-inf", "infinity", "in", "0x1A", "0x1.8p1", "0x", "1,5", "x", "\xc3\xa9",
        "9223372036854775807", "9223372036854775808", "-9223372036854775809", "99999999999999999999",
        "8589934592.000002", "8589934592", "yes", "YES", "No", "no", "nO", "x\x80", std::string("a\0b", 3)};
    const std::vector<std::string> spaces = {" ", "\n", "\t", "\r\n", "", "\n\n", " \r", "\v", "\f"};
    std::mt19937_64 random(20261218);
    const auto pick = [&random](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    const auto text_of = [&](const std::vector<std::string>& words) {
        std::string text;
        for (const std::string& word : words)
            text += word + pick(spaces);
        return text;
    };
    for (int i = 0; i < 150; ++i) {
        std::vector<std::string> out(std::uniform_int_distribution<std::size_t>(0, 6)(random));
        for (std::string& word : out)
            word = pick(tokens);
        std::vector<std::string> sol = out;
        switch (random() % 4) {
        case 0:
            break;
        case 1:
            if (!sol.empty())
                sol[random() % sol.size()] = pick(tokens);
            break;
        case 2:
            if (!sol.empty())
                sol.pop_back();
            break;
        case 3:
            sol.push_back(pick(tokens));
            break;
        }
        const std::string out_text = text_of(out);
        const std::string sol_text = text_of(sol);
        SCOPED_TRACE("out \"" + out_text + "\", sol \"" + sol_text + "\"");
        expect_same_verdicts(out_text, sol_text);
    }
}

}  // namespace
