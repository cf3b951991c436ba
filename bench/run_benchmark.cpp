// Times each checker against its fscanf baseline on generated inputs, with
// explaincmp beside it on the same files and `cat` of the two files into
// /dev/null as the floor, in one run, for one or more builds, and prints one
// Markdown table, a summary of it by layout, then one of the judges'
// protocols, and of defaultcmp with its flags, beside the two-line programs,
// on accepted files and on files that differ in their last value (that one
// alone with --protocols); with --special-judges, only the special judges'
// table instead, the judges of bench/special-judges beside the same judges
// written with std::ifstream:
//     run_benchmark WORK_DIR [--protocols | --special-judges] NAME=BUILD_DIR...
// Each build is timed against the baseline of the same build, so of the same
// width and linkage; NAME labels its rows, which also tell the width of the
// block scanners that the build chooses on this processor. Each workload's
// out file and sol file are generated into WORK_DIR once, at two paths, by
// this build's generator, and copied fresh before each row's runs; every run
// must accept them, or for a late difference, reject them.
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

// Runs per program and input; the table shows the median time.
constexpr int runs = 5;

struct program {
    const char* name;
    const char* path;             // inside a build folder
    const char* first_argument;   // the checkers' ignored one, or explaincmp's kind
    const char* accepted_output;  // how its output begins when it accepts
};

constexpr char checker_accepts[] = "10\nAccepted\n";
constexpr program exactcmp{"exactcmp", "exactcmp", "unused", checker_accepts};
constexpr program integer_baseline{"fscanf %lld", "bench/fscanf_integer_baseline", "unused", checker_accepts};
constexpr program exact_explainer{"explaincmp exact", "explaincmp", "exact", "exactcmp: Accepted: "};
constexpr program nearcmp{"nearcmp", "nearcmp", "unused", checker_accepts};
constexpr program real_baseline{"fscanf %lf", "bench/fscanf_real_baseline", "unused", checker_accepts};
constexpr program near_explainer{"explaincmp near", "explaincmp", "near", "nearcmp: Accepted: "};
constexpr program bigcmp{"bigcmp", "bigcmp", "unused", checker_accepts};
constexpr program tokencmp{"tokencmp", "tokencmp", "unused", checker_accepts};
constexpr program casecmp{"casecmp", "casecmp", "unused", checker_accepts};
constexpr program yesnocmp{"yesnocmp", "yesnocmp", "unused", checker_accepts};
constexpr program linecmp{"linecmp", "linecmp", "unused", checker_accepts};
constexpr program token_baseline{"fscanf %4095s", "bench/fscanf_token_baseline", "unused", checker_accepts};

constexpr program relcmp6{"relcmp6", "relcmp6", "unused", checker_accepts};

// The streaming rules and their baselines; cmp, found where the system keeps
// it, is silent when it accepts, with -s in the checkers' ignored place.
constexpr program textcmp{"textcmp", "textcmp", "unused", checker_accepts};
constexpr program line_baseline{"fscanf %4095[^\\n]", "bench/fscanf_line_baseline", "unused", checker_accepts};
constexpr program bytecmp{"bytecmp", "bytecmp", "unused", checker_accepts};
constexpr program cmp_baseline{"cmp -s", "/usr/bin/cmp", "-s", ""};
constexpr program mixedcmp6{"mixedcmp6", "mixedcmp6", "unused", checker_accepts};
constexpr program mixed_baseline{"fscanf %4095s, strtod", "bench/fscanf_mixed_baseline", "unused", checker_accepts};
constexpr program sortedintcmp{"sortedintcmp", "sortedintcmp", "unused", checker_accepts};
constexpr program sortedbigcmp{"sortedbigcmp", "sortedbigcmp", "unused", checker_accepts};
constexpr program sortedtokencmp{"sortedtokencmp", "sortedtokencmp", "unused", checker_accepts};
constexpr program sortedlinecmp{"sortedlinecmp", "sortedlinecmp", "unused", checker_accepts};
constexpr program sortedrelcmp6{"sortedrelcmp6", "sortedrelcmp6", "unused", checker_accepts};
constexpr program sorted_integer_baseline{"fscanf %lld, std::sort", "bench/fscanf_sorted_baseline", "integers",
                                          checker_accepts};
constexpr program sorted_real_baseline{"fscanf %lf, std::sort", "bench/fscanf_sorted_baseline", "reals",
                                       checker_accepts};
constexpr program sorted_token_baseline{"fscanf %4095s, std::sort", "bench/fscanf_sorted_baseline", "tokens",
                                        checker_accepts};
constexpr program testcasetokencmp{"testcasetokencmp", "testcasetokencmp", "unused", checker_accepts};
constexpr program testcaseintcmp{"testcaseintcmp", "testcaseintcmp", "unused", checker_accepts};
constexpr program testcaserelcmp6{"testcaserelcmp6", "testcaserelcmp6", "unused", checker_accepts};
constexpr program case_token_baseline{"fscanf %4095s, Case #%llu:", "bench/fscanf_case_baseline", "tokens",
                                      checker_accepts};
constexpr program case_integer_baseline{"fscanf %4095s, Case #%llu:, strtoll", "bench/fscanf_case_baseline",
                                        "integers", checker_accepts};
constexpr program case_real_baseline{"fscanf %4095s, Case #%llu:, strtod", "bench/fscanf_case_baseline", "reals",
                                     checker_accepts};

// A checker, the baseline it is timed against, and a program timed beside it
// on the same files where there is one: explaincmp on the same kind, or the
// checker whose reading it shares (nearcmp for relcmp, exactcmp for bigcmp).
struct comparison {
    const char* workload;  // as generate_input names it
    long pairs;            // of values in the two files, for the time per value
    program checker;
    program baseline;
    const program* beside;
};

// wide_integers and fixed_reals hold the same number of values, almost all of
// 16 to 20 bytes, so the two checkers' times per value compare directly.
constexpr comparison comparisons[] = {
    {"wide_integers", 5'000'000, exactcmp, integer_baseline, &exact_explainer},
    {"small_integers", 10'000'000, exactcmp, integer_baseline, &exact_explainer},
    {"integers_in_other_layout", 5'000'000, exactcmp, integer_baseline, &exact_explainer},
    {"long_digit_string", 1, exactcmp, integer_baseline, &exact_explainer},
    {"fixed_reals", 5'000'000, nearcmp, real_baseline, &near_explainer},
    {"scientific_reals", 3'000'000, nearcmp, real_baseline, &near_explainer},
    {"mixed_real_forms", 4'000'000, nearcmp, real_baseline, &near_explainer},
    {"nearby_reals", 5'000'000, nearcmp, real_baseline, &near_explainer},
    {"long_digit_string", 1, nearcmp, real_baseline, &near_explainer},
    {"fixed_reals", 5'000'000, relcmp6, real_baseline, &nearcmp},
    {"scientific_reals", 3'000'000, relcmp6, real_baseline, &nearcmp},
    {"mixed_real_forms", 4'000'000, relcmp6, real_baseline, &nearcmp},
    {"nearby_reals", 5'000'000, relcmp6, real_baseline, &nearcmp},
    {"long_digit_string", 1, relcmp6, real_baseline, &nearcmp},
    {"wide_integers", 5'000'000, bigcmp, integer_baseline, &exactcmp},
    {"integers_in_other_layout", 5'000'000, bigcmp, integer_baseline, &exactcmp},
    {"big_integers", 1'000'000, bigcmp, integer_baseline, &exactcmp},
    {"big_integers_in_other_layout", 1'000'000, bigcmp, integer_baseline, &exactcmp},
    {"words", 6'000'000, tokencmp, token_baseline, nullptr},
    {"words_in_other_layout", 6'000'000, tokencmp, token_baseline, nullptr},
    {"words", 6'000'000, casecmp, token_baseline, nullptr},
    {"words_in_other_layout", 6'000'000, casecmp, token_baseline, nullptr},
    {"answers", 6'000'000, yesnocmp, token_baseline, nullptr},
    {"answers_in_other_layout", 6'000'000, yesnocmp, token_baseline, nullptr},
    {"lines", 6'500'000, linecmp, token_baseline, nullptr},
    {"lines_in_other_layout", 6'500'000, linecmp, token_baseline, nullptr},
    {"lines", 500'000, textcmp, line_baseline, nullptr},
    {"text_lines_in_other_layout", 500'000, textcmp, line_baseline, nullptr},
    {"lines", 45'003'239, bytecmp, cmp_baseline, nullptr},
    {"numbers_among_words", 6'000'000, mixedcmp6, mixed_baseline, nullptr},
    {"numbers_among_words_in_other_layout", 6'000'000, mixedcmp6, mixed_baseline, nullptr},
    // `Case #i:` answers, identical and in another layout, beside fscanf of
    // the same tokens; and testcasetokencmp beside tokencmp, which reads the
    // same tokens without the headers' rule.
    {"case_integers", 5'000'000, testcaseintcmp, case_integer_baseline, nullptr},
    {"case_integers_in_other_layout", 5'000'000, testcaseintcmp, case_integer_baseline, nullptr},
    {"case_words", 5'000'000, testcasetokencmp, case_token_baseline, &tokencmp},
    {"case_words_in_other_layout", 5'000'000, testcasetokencmp, case_token_baseline, nullptr},
    {"case_reals", 5'000'000, testcaserelcmp6, case_real_baseline, nullptr},
    {"case_reals_in_other_layout", 5'000'000, testcaserelcmp6, case_real_baseline, nullptr},
    // Values in any order, on the same files and on the out file's values
    // shuffled, beside fscanf and std::sort of what it read.
    {"wide_integers", 5'000'000, sortedintcmp, sorted_integer_baseline, &exactcmp},
    {"shuffled_integers", 5'000'000, sortedintcmp, sorted_integer_baseline, nullptr},
    {"big_integers", 1'000'000, sortedbigcmp, sorted_token_baseline, &bigcmp},
    {"shuffled_big_integers", 1'000'000, sortedbigcmp, sorted_token_baseline, nullptr},
    {"fixed_reals", 5'000'000, sortedrelcmp6, sorted_real_baseline, &relcmp6},
    {"shuffled_reals", 5'000'000, sortedrelcmp6, sorted_real_baseline, nullptr},
    {"words", 6'000'000, sortedtokencmp, sorted_token_baseline, &tokencmp},
    {"shuffled_words", 6'000'000, sortedtokencmp, sorted_token_baseline, nullptr},
    {"lines", 500'000, sortedlinecmp, sorted_token_baseline, &linecmp},
    {"shuffled_lines", 500'000, sortedlinecmp, sorted_token_baseline, nullptr},
};

struct build {
    std::string name;
    std::filesystem::path folder;
    std::string scanner_bytes;  // the width of block the build's programs choose here
};

struct finished_run {
    std::string output;
    double seconds;
    long peak_rss_kib;
};

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "run_benchmark: %s\n", what.c_str());
    std::exit(1);
}

// Starts the program, found on PATH when the path has no slash, with the given
// file actions, and waits for its end, which must be `expected_status`.
finished_run run_to_end(const char* path, std::vector<const char*> arguments, const posix_spawn_file_actions_t& actions,
                        int expected_status = 0)
{
    arguments.insert(arguments.begin(), path);
    arguments.push_back(nullptr);
    finished_run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child;
    if (posix_spawnp(&child, path, &actions, nullptr, const_cast<char**>(arguments.data()), environ) != 0)
        fail(std::string("cannot start ") + path);
    int status;
    rusage usage;
    wait4(child, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peak_rss_kib = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != expected_status)
        fail(std::string(path) + " did not exit with status " + std::to_string(expected_status));
    return run;
}

// Runs the program to its end with its standard output caught in a pipe (a
// verdict fits in the pipe's buffer).
finished_run run_program(const char* path, const std::vector<const char*>& arguments)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        fail("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    finished_run run = run_to_end(path, arguments, actions);
    posix_spawn_file_actions_destroy(&actions);

    close(pipe_ends[1]);
    char chunk[256];
    for (ssize_t got; (got = read(pipe_ends[0], chunk, sizeof chunk)) > 0;)
        run.output.append(chunk, static_cast<std::size_t>(got));
    close(pipe_ends[0]);
    return run;
}

// The floor: the time to read the same two files and do nothing with them.
finished_run run_cat(const std::string& out, const std::string& sol)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    finished_run run = run_to_end("cat", {out.c_str(), sol.c_str()}, actions);
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// A run that does not end as expected (accept the two files, by default)
// would time something else.
finished_run run_accepting(const program& p, const build& b, const std::string& out, const std::string& sol,
                           const char* expected_output = nullptr)
{
    const std::string path = b.folder / p.path;
    finished_run run = run_program(path.c_str(), {p.first_argument, out.c_str(), sol.c_str()});
    if (!run.output.starts_with(expected_output != nullptr ? expected_output : p.accepted_output))
        fail(path + " did not end as expected on " + out + " against " + sol);
    return run;
}

// The two files of a row, copied fresh from the generated ones just before
// the row's runs, so that every row begins with them in the page cache, as a
// judge's just-written output is; removed when the row is done.
class fresh_files {
public:
    fresh_files(const std::string& from_out, const std::string& from_sol)
        : out(from_out + ".fresh"), sol(from_sol + ".fresh")
    {
        std::filesystem::copy_file(from_out, out, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(from_sol, sol, std::filesystem::copy_options::overwrite_existing);
    }
    fresh_files(const fresh_files&) = delete;
    fresh_files& operator=(const fresh_files&) = delete;
    ~fresh_files()
    {
        std::filesystem::remove(out);
        std::filesystem::remove(sol);
    }

    // The share of the two files' pages that the page cache holds, by mincore(2).
    double cached_share() const
    {
        long cached = 0, pages = 0;
        const long page = sysconf(_SC_PAGESIZE);
        for (const std::string& path : {out, sol}) {
            const int file = open(path.c_str(), O_RDONLY);
            const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
            void* const mapped = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_SHARED, file, 0) : MAP_FAILED;
            close(file);
            if (mapped == MAP_FAILED)
                continue;
            std::vector<unsigned char> resident((size + page - 1) / page);
            if (mincore(mapped, size, resident.data()) == 0)
                for (const unsigned char flags : resident)
                    cached += flags & 1;
            pages += static_cast<long>(resident.size());
            munmap(mapped, size);
        }
        return pages > 0 ? static_cast<double>(cached) / static_cast<double>(pages) : 1;
    }

    const std::string out;
    const std::string sol;
};

// Whether the two files hold the same bytes: the run then passes them as
// stretches that read alike.
bool same_bytes(const std::string& a, const std::string& b)
{
    if (std::filesystem::file_size(a) != std::filesystem::file_size(b))
        return false;
    std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(first), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(second));
}

struct summary {
    double median_seconds;
    long peak_rss_kib;  // the highest of all runs
};

summary summarise(std::vector<finished_run> all)
{
    std::sort(all.begin(), all.end(), [](const finished_run& a, const finished_run& b) { return a.seconds < b.seconds; });
    long peak = 0;
    for (const finished_run& run : all)
        peak = std::max(peak, run.peak_rss_kib);
    return {all[all.size() / 2].seconds, peak};
}

void print_row(const comparison& c, double megabytes, const program& p, const build& b, double cached,
               const summary& timed, const summary& baseline, const summary& cat)
{
    std::printf("| %s | %.0f | %s | %s | %s | %.0f%% | %.3f | %.0f | %.1f× | %.3f | %.2f× | ", c.workload, megabytes,
                p.name, b.name.c_str(), b.scanner_bytes.c_str(), cached * 100, timed.median_seconds,
                megabytes / timed.median_seconds, baseline.median_seconds / timed.median_seconds,
                cat.median_seconds, timed.median_seconds / cat.median_seconds);
    // A single token has no time per value worth showing.
    if (c.pairs > 1)
        std::printf("%.1f", timed.median_seconds / static_cast<double>(c.pairs) * 1e9);
    else
        std::printf("–");
    std::printf(" | %.1f MiB | %.3f | %.1f MiB |\n", timed.peak_rss_kib / 1024.0, baseline.median_seconds,
                baseline.peak_rss_kib / 1024.0);
}

// The judges' protocols around one kind of each shape: each protocol's
// program beside the two-line one on the same files, where the layer is to
// cost at most a tenth more. A row that names a Kattis program of its own
// (defaultcmp) runs it with its flags under that protocol alone, beside the
// two-line program that compares as it does with those flags.
struct protocol_workload {
    const char* workload;
    const char* checker;  // a two-line program, and its name in each protocol's folder
    const char* kattis_program = nullptr;
    std::array<const char*, 2> flags{};  // the Kattis program's, up to the first null
};

constexpr protocol_workload protocol_workloads[] = {
    {"wide_integers", "exactcmp"},
    {"integers_in_other_layout", "exactcmp"},
    {"fixed_reals", "nearcmp"},
    {"nearby_reals", "nearcmp"},
    {"words", "tokencmp"},
    {"words_in_other_layout", "tokencmp"},
    {"lines", "linecmp"},
    {"answers", "yesnocmp"},
    {"words", "casecmp", "defaultcmp"},
    {"words_in_other_layout", "casecmp", "defaultcmp"},
    {"words", "tokencmp", "defaultcmp", {"case_sensitive"}},
    {"fixed_reals", "relcmp6", "defaultcmp", {"float_tolerance", "1e-6"}},
    {"nearby_reals", "relcmp6", "defaultcmp", {"float_tolerance", "1e-6"}},
};

// Where the out file differs from the sol file in its last value, so that
// the run reads both files whole to a wrong answer, which each protocol
// tells with the deciding pair.
struct late_difference_workload {
    const char* workload;
    const char* checker;
};

// Files in another layout too, where the last look comes a few dozen pairs
// before the end, rather than a stretch.
constexpr late_difference_workload late_difference_workloads[] = {
    {"wide_integers", "exactcmp"}, {"integers_in_other_layout", "exactcmp"}, {"fixed_reals", "nearcmp"},
    {"words", "tokencmp"},         {"words_in_other_layout", "tokencmp"},    {"lines", "linecmp"},
    {"answers", "yesnocmp"},
};

// Each protocol's exit status for an accepted run and for a wrong answer.
struct protocol_exits {
    const char* name;
    int accepted;
    int wrong_answer;
};

constexpr protocol_exits protocols[] = {{"testlib", 0, 1}, {"kattis", 42, 43}, {"cms", 0, 0}};

// One run of the checker under the protocol, with what the protocol gives
// the judge sent nowhere; the exit status must be `expected_status`.
finished_run run_protocol(const char* protocol, const build& b, const char* checker,
                          const std::vector<const char*>& flags, const std::string& out, const std::string& sol,
                          const std::string& feedback_dir, int expected_status)
{
    const std::string path = b.folder / protocol / checker;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    finished_run run;
    if (std::string_view(protocol) == "kattis") {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, out.c_str(), O_RDONLY, 0);
        std::vector<const char*> arguments{"in", sol.c_str(), feedback_dir.c_str()};
        arguments.insert(arguments.end(), flags.begin(), flags.end());
        run = run_to_end(path.c_str(), arguments, actions, expected_status);
    } else if (std::string_view(protocol) == "cms") {
        run = run_to_end(path.c_str(), {"in", sol.c_str(), out.c_str()}, actions, expected_status);
    } else {
        run = run_to_end(path.c_str(), {"in", out.c_str(), sol.c_str()}, actions, expected_status);
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// The generated files of a workload, made on first use.
void generate(const std::filesystem::path& work_dir, const char* workload, std::vector<std::string>& generated)
{
    if (std::find(generated.begin(), generated.end(), workload) != generated.end())
        return;
    const std::string out = work_dir / (std::string(workload) + ".out");
    const std::string sol = work_dir / (std::string(workload) + ".sol");
    run_program(GENERATE_INPUT_PATH, {workload, out.c_str(), sol.c_str()});
    generated.push_back(workload);
}

// The out file of a late difference: the workload's out file with its last
// token changed in place, which makes the last pair differ for every kind,
// beyond any tolerance: an answer "yes" becomes "no" (the last such, in the
// file's last bytes), and otherwise the last token's first letter or digit
// (or its first byte, where it has neither) another. Only those last bytes
// are read, so that the runner's memory, which its children's peak RSS
// counts, stays small.
std::string late_difference_out(const std::filesystem::path& work_dir, const char* workload)
{
    const std::string from = work_dir / (std::string(workload) + ".out");
    const std::string to = work_dir / (std::string(workload) + ".late.out");
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    std::fstream file(to, std::ios::binary | std::ios::in | std::ios::out);
    const auto size = static_cast<std::streamoff>(std::filesystem::file_size(to));
    const std::streamoff tail_start = std::max<std::streamoff>(0, size - 4096);
    std::string tail(static_cast<std::size_t>(size - tail_start), '\0');
    file.seekg(tail_start);
    file.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    const auto is_space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    // The tokens of the tail, last first, as [start, end).
    std::vector<std::pair<std::size_t, std::size_t>> tokens;
    for (std::size_t end = tail.size(); end > 0;) {
        while (end > 0 && is_space(tail[end - 1]))
            --end;
        std::size_t start = end;
        while (start > 0 && !is_space(tail[start - 1]))
            --start;
        if (start == end || start == 0)
            break;
        tokens.emplace_back(start, end);
        end = start;
    }
    if (tokens.empty())
        fail(from + " has no token in its last bytes");
    const auto is_yes = [&tail](std::pair<std::size_t, std::size_t> token) {
        return token.second - token.first == 3 && (tail[token.first] | 0x20) == 'y' &&
               (tail[token.first + 1] | 0x20) == 'e' && (tail[token.first + 2] | 0x20) == 's';
    };
    if (const auto yes = std::find_if(tokens.begin(), tokens.end(), is_yes); yes != tokens.end()) {
        tail.replace(yes->first, 3, "no ");
    } else {
        const auto [start, end] = tokens.front();
        std::size_t changed = start;
        while (changed < end && !std::isalnum(static_cast<unsigned char>(tail[changed])))
            ++changed;
        if (changed == end)
            changed = start;
        const char c = tail[changed];
        tail[changed] = c == '9' ? '1' : c == 'z' || c == 'Z' ? 'a' : std::isalnum(static_cast<unsigned char>(c)) ? c + 1 : 'x';
    }
    file.seekp(tail_start);
    file.write(tail.data(), static_cast<std::streamsize>(tail.size()));
    return to;
}

// One row group of the protocols' table: the two-line program and each
// protocol's program on the same fresh files, alternating, for each build.
void time_protocol_rows(const std::vector<build>& builds, const std::string& out, const std::string& sol,
                        const char* workload, const char* checker, const char* ends, bool late_difference,
                        const std::vector<const protocol_exits*>& timed_protocols, const char* timed_program,
                        const std::vector<const char*>& flags, const std::string& label_tail,
                        const std::string& feedback_dir)
{
    const program two_line{checker, checker, "unused", checker_accepts};
    for (const build& b : builds) {
        const fresh_files files(out, sol);
        const double cached = files.cached_share();
        std::vector<finished_run> two_line_runs;
        std::vector<std::vector<finished_run>> protocol_runs(timed_protocols.size());
        for (int i = 0; i < runs; ++i) {
            two_line_runs.push_back(
                run_accepting(two_line, b, files.out, files.sol, late_difference ? "0\nWrong answer\n" : nullptr));
            for (std::size_t p = 0; p < timed_protocols.size(); ++p) {
                const protocol_exits& protocol = *timed_protocols[p];
                protocol_runs[p].push_back(run_protocol(protocol.name, b, timed_program, flags, files.out, files.sol,
                                                        feedback_dir,
                                                        late_difference ? protocol.wrong_answer : protocol.accepted));
            }
        }
        const summary reference = summarise(two_line_runs);
        for (std::size_t p = 0; p < timed_protocols.size(); ++p) {
            const summary timed = summarise(protocol_runs[p]);
            std::printf("| %s | %s | %s | %s | %s | %.0f%% | %.3f | %s%s | %.3f | %.3f× | %.1f MiB |\n", workload,
                        checker, ends, b.name.c_str(), b.scanner_bytes.c_str(), cached * 100,
                        reference.median_seconds, timed_protocols[p]->name, label_tail.c_str(), timed.median_seconds,
                        timed.median_seconds / reference.median_seconds, timed.peak_rss_kib / 1024.0);
        }
        std::fflush(stdout);
    }
}

void time_protocols(const std::filesystem::path& work_dir, const std::vector<build>& builds,
                    std::vector<std::string>& generated)
{
    std::printf("| workload | program | ends | build | blocks | in cache | two-line s | protocol | median s | "
                "× two-line | peak RSS |\n");
    std::printf("|---|---|---|---|---:|---:|---:|---|---:|---:|---:|\n");
    const std::string feedback_dir = work_dir;
    std::vector<const protocol_exits*> every_protocol;
    for (const protocol_exits& protocol : protocols)
        every_protocol.push_back(&protocol);
    for (const protocol_workload& w : protocol_workloads) {
        generate(work_dir, w.workload, generated);
        const std::string out = work_dir / (std::string(w.workload) + ".out");
        const std::string sol = work_dir / (std::string(w.workload) + ".sol");
        const char* timed_program = w.checker;
        std::vector<const protocol_exits*> timed_protocols = every_protocol;
        std::vector<const char*> flags;
        // The protocol column names such a program and its flags.
        std::string label_tail;
        if (w.kattis_program != nullptr) {
            timed_program = w.kattis_program;
            timed_protocols = {&*std::find_if(std::begin(protocols), std::end(protocols), [](const protocol_exits& p) {
                return std::string_view(p.name) == "kattis";
            })};
            label_tail = std::string(" ") + w.kattis_program;
            for (const char* flag : w.flags)
                if (flag != nullptr) {
                    flags.push_back(flag);
                    label_tail += std::string(" ") + flag;
                }
        }
        time_protocol_rows(builds, out, sol, w.workload, w.checker, "accepted", false, timed_protocols,
                           timed_program, flags, label_tail, feedback_dir);
    }
    for (const late_difference_workload& w : late_difference_workloads) {
        generate(work_dir, w.workload, generated);
        const std::string out = late_difference_out(work_dir, w.workload);
        const std::string sol = work_dir / (std::string(w.workload) + ".sol");
        time_protocol_rows(builds, out, sol, w.workload, w.checker, "late difference", true, every_protocol,
                           w.checker, {}, "", feedback_dir);
        std::filesystem::remove(out);
    }
}

// A special judge (src/judge) that reads every value of both files, beside
// the same judge written with std::ifstream >>, as the Kattis format's helpers
// read, both under testlib's command line.
struct special_judge_workload {
    const char* workload;
    long values;  // in each file
    const char* judge;     // bench/special-judges/testlib/JUDGE
    const char* ifstream;  // bench/special-judges/IFSTREAM
};

constexpr special_judge_workload special_judge_workloads[] = {
    {"small_integers", 10'000'000, "integers", "ifstream_integers"},
    {"fixed_reals", 5'000'000, "reals", "ifstream_reals"},
};

// One accepting run of a testlib program, its message sent nowhere.
finished_run run_testlib_program(const std::string& path, const std::string& out, const std::string& sol)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    finished_run run = run_to_end(path.c_str(), {"/dev/null", out.c_str(), sol.c_str()}, actions);
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

std::string load_average()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

void time_special_judges(const std::filesystem::path& work_dir, const std::vector<build>& builds,
                         std::vector<std::string>& generated)
{
    std::printf("Load average at the start: %s\n\n", load_average().c_str());
    std::printf("| workload | values | build | judge s | ifstream s | vs ifstream | cat s | × cat | ns/value | peak RSS | ifstream peak RSS |\n");
    std::printf("|---|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const special_judge_workload& w : special_judge_workloads) {
        const std::string out = work_dir / (std::string(w.workload) + ".out");
        const std::string sol = work_dir / (std::string(w.workload) + ".sol");
        if (std::find(generated.begin(), generated.end(), w.workload) == generated.end()) {
            run_program(GENERATE_INPUT_PATH, {w.workload, out.c_str(), sol.c_str()});
            generated.push_back(w.workload);
        }
        for (const build& b : builds) {
            const std::filesystem::path folder = b.folder / "bench/special-judges";
            std::vector<finished_run> judge_runs, ifstream_runs, cat_runs;
            for (int i = 0; i < runs; ++i) {
                judge_runs.push_back(run_testlib_program(folder / "testlib" / w.judge, out, sol));
                ifstream_runs.push_back(run_testlib_program(folder / w.ifstream, out, sol));
                cat_runs.push_back(run_cat(out, sol));
            }
            const summary judge = summarise(judge_runs);
            const summary ifstream = summarise(ifstream_runs);
            const summary cat = summarise(cat_runs);
            std::printf("| %s | %ld | %s | %.3f | %.3f | %.1f× | %.3f | %.1f× | %.1f | %.1f MiB | %.1f MiB |\n",
                        w.workload, w.values, b.name.c_str(), judge.median_seconds, ifstream.median_seconds,
                        ifstream.median_seconds / judge.median_seconds, cat.median_seconds,
                        judge.median_seconds / cat.median_seconds,
                        judge.median_seconds / static_cast<double>(w.values) * 1e9, judge.peak_rss_kib / 1024.0,
                        ifstream.peak_rss_kib / 1024.0);
            std::fflush(stdout);
        }
    }
    std::printf("\nLoad average at the end: %s\n", load_average().c_str());
}

build parse_build(const std::string& argument)
{
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0)
        fail("a build is NAME=BUILD_DIR, not " + argument);
    build parsed{argument.substr(0, equals), argument.substr(equals + 1), ""};
    const std::string chooser = parsed.folder / "bench/chosen_scanner_width";
    parsed.scanner_bytes = run_program(chooser.c_str(), {}).output;
    while (!parsed.scanner_bytes.empty() && parsed.scanner_bytes.back() == '\n')
        parsed.scanner_bytes.pop_back();
    return parsed;
}

// The range of a checker's × cat on the workloads of one layout.
struct ratio_range {
    double least = 0;  // none yet
    double most = 0;
};

struct layout_ratios {
    std::string program;
    std::string build;
    ratio_range identical;   // out and sol the same bytes
    ratio_range other_text;  // the same answer in another layout, or other digits
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        fail("usage: run_benchmark WORK_DIR [--protocols | --special-judges] NAME=BUILD_DIR...");
    const std::filesystem::path work_dir = argv[1];
    const bool only_protocols = std::string_view(argv[2]) == "--protocols";
    const bool only_special_judges = std::string_view(argv[2]) == "--special-judges";
    std::vector<build> builds;
    for (int i = only_protocols || only_special_judges ? 3 : 2; i < argc; ++i)
        builds.push_back(parse_build(argv[i]));
    std::vector<std::string> generated;
    std::printf("Load average at the start: %s\n\n", load_average().c_str());
    std::printf("The blocks column is the width in bytes of the block scanners that the build's programs choose "
                "on this processor. Each row's two files are copied fresh from the generated ones just before its "
                "runs, so that they begin in the page cache, as a judge's just-written output does; in cache is the "
                "share of their pages that it held then (mincore). A file that sits idle on a loaded machine "
                "drops out of the cache, and cat's floor then moves by up to 2x.\n\n");
    if (only_protocols) {
        time_protocols(work_dir, builds, generated);
        std::printf("\nLoad average at the end: %s\n", load_average().c_str());
        return 0;
    }
    if (only_special_judges) {
        time_special_judges(work_dir, builds, generated);
        return 0;
    }

    std::printf("| workload | input MB | program | build | blocks | in cache | median s | MB/s | vs baseline | cat s | "
                "× cat | ns/value | peak RSS | baseline s | baseline peak RSS |\n");
    std::printf("|---|---:|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    std::vector<layout_ratios> by_layout;
    const auto note_ratio = [&by_layout](const program& p, const build& b, bool identical, double ratio) {
        auto row = std::find_if(by_layout.begin(), by_layout.end(), [&](const layout_ratios& r) {
            return r.program == p.name && r.build == b.name;
        });
        if (row == by_layout.end())
            row = by_layout.insert(by_layout.end(), {p.name, b.name, {}, {}});
        ratio_range& range = identical ? row->identical : row->other_text;
        range.least = range.least == 0 ? ratio : std::min(range.least, ratio);
        range.most = std::max(range.most, ratio);
    };
    std::vector<std::string> identical_workloads;
    for (const comparison& c : comparisons) {
        const std::string out = work_dir / (std::string(c.workload) + ".out");
        const std::string sol = work_dir / (std::string(c.workload) + ".sol");
        if (std::find(generated.begin(), generated.end(), c.workload) == generated.end()) {
            generate(work_dir, c.workload, generated);
            if (same_bytes(out, sol))
                identical_workloads.push_back(c.workload);
        }
        const bool identical =
            std::find(identical_workloads.begin(), identical_workloads.end(), c.workload) != identical_workloads.end();
        const double megabytes = static_cast<double>(std::filesystem::file_size(out) + std::filesystem::file_size(sol)) / 1e6;
        for (const build& b : builds) {
            const fresh_files files(out, sol);
            const double cached = files.cached_share();
            std::vector<finished_run> checker_runs, baseline_runs, beside_runs, cat_runs;
            // Alternating spreads the machine's slow moments over all four programs.
            for (int i = 0; i < runs; ++i) {
                checker_runs.push_back(run_accepting(c.checker, b, files.out, files.sol));
                baseline_runs.push_back(run_accepting(c.baseline, b, files.out, files.sol));
                if (c.beside != nullptr)
                    beside_runs.push_back(run_accepting(*c.beside, b, files.out, files.sol));
                cat_runs.push_back(run_cat(files.out, files.sol));
            }
            const summary baseline = summarise(baseline_runs);
            const summary cat = summarise(cat_runs);
            const summary checker = summarise(checker_runs);
            print_row(c, megabytes, c.checker, b, cached, checker, baseline, cat);
            note_ratio(c.checker, b, identical, checker.median_seconds / cat.median_seconds);
            if (c.beside != nullptr)
                print_row(c, megabytes, *c.beside, b, cached, summarise(beside_runs), baseline, cat);
            std::fflush(stdout);
        }
    }

    // Each checker's least and most × cat where both files hold the same
    // bytes, and where they do not, from the rows above.
    std::printf("\n| program | build | blocks | × cat, identical files | × cat, other text |\n");
    std::printf("|---|---|---:|---:|---:|\n");
    for (const layout_ratios& row : by_layout) {
        const auto b = std::find_if(builds.begin(), builds.end(), [&](const build& each) { return each.name == row.build; });
        const auto shown = [](const ratio_range& range) {
            char text[48] = "–";
            if (range.least == range.most && range.most > 0)
                std::snprintf(text, sizeof text, "%.2f×", range.most);
            else if (range.most > 0)
                std::snprintf(text, sizeof text, "%.2f–%.2f×", range.least, range.most);
            return std::string(text);
        };
        std::printf("| %s | %s | %s | %s | %s |\n", row.program.c_str(), row.build.c_str(), b->scanner_bytes.c_str(),
                    shown(row.identical).c_str(), shown(row.other_text).c_str());
    }
    std::printf("\n");
    time_protocols(work_dir, builds, generated);
    std::printf("\nLoad average at the end: %s\n", load_average().c_str());
}
