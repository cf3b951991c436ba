// Times each checker against its fscanf baseline on generated inputs, in one
// run, and prints one table: run_benchmark WORK_DIR. Every input is generated
// into WORK_DIR and copied once, so a checker reads two identical files at
// different paths. The programs' paths are fixed when this is built.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int runs = 5;  // per program and input; the table shows the median

struct program {
    const char* name;
    const char* path;
};

constexpr program exactcmp{"exactcmp", EXACTCMP_PATH};
constexpr program integer_baseline{"fscanf %lld", INTEGER_BASELINE_PATH};
constexpr program nearcmp{"nearcmp", NEARCMP_PATH};
constexpr program real_baseline{"fscanf %lf", REAL_BASELINE_PATH};

struct comparison {
    const char* input;  // a workload of generate_input
    program checker;
    program baseline;
};

constexpr comparison comparisons[] = {
    {"wide_integers", exactcmp, integer_baseline},
    {"small_integers", exactcmp, integer_baseline},
    {"long_digit_string", exactcmp, integer_baseline},
    {"fixed_reals", nearcmp, real_baseline},
    {"scientific_reals", nearcmp, real_baseline},
    {"long_digit_string", nearcmp, real_baseline},
};

struct measurement {
    double seconds;
    long peak_rss_kib;
};

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "run_benchmark: %s\n", what.c_str());
    std::exit(1);
}

// Runs the program to its end and returns its output on stdout.
std::string run(const char* path, std::vector<const char*> arguments, measurement& measured)
{
    int output[2];
    if (pipe(output) != 0)
        fail("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    arguments.insert(arguments.begin(), path);
    arguments.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t child;
    if (posix_spawn(&child, path, &actions, nullptr, const_cast<char**>(arguments.data()), environ) != 0)
        fail(std::string("cannot start ") + path);
    int status;
    rusage usage;
    wait4(child, &status, 0, &usage);
    measured.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    measured.peak_rss_kib = usage.ru_maxrss;

    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string text;
    char chunk[256];
    for (ssize_t got; (got = read(output[0], chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(got));
    close(output[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(std::string(path) + " failed");
    return text;
}

struct summary {
    double median_seconds;
    long peak_rss_kib;  // the highest of all runs
};

void add_run(const program& checker, const std::string& out, const std::string& sol, std::vector<measurement>& runs_so_far)
{
    measurement measured;
    if (run(checker.path, {"unused", out.c_str(), sol.c_str()}, measured) != "10\nAccepted\n")
        fail(std::string(checker.name) + " did not accept two copies of " + out);
    runs_so_far.push_back(measured);
}

summary summarise(std::vector<measurement> measured)
{
    std::sort(measured.begin(), measured.end(), [](auto& a, auto& b) { return a.seconds < b.seconds; });
    long peak = 0;
    for (const measurement& m : measured)
        peak = std::max(peak, m.peak_rss_kib);
    return {measured[measured.size() / 2].seconds, peak};
}

void print_row(const char* input, double megabytes, const program& p, const summary& s, const summary& baseline)
{
    std::printf("| %s | %.0f | %s | %.3f | %.0f | %.1f× | %.1f MiB |\n", input, megabytes, p.name, s.median_seconds,
                megabytes / s.median_seconds, baseline.median_seconds / s.median_seconds, s.peak_rss_kib / 1024.0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        fail("usage: run_benchmark WORK_DIR");
    const std::filesystem::path work_dir = argv[1];
    std::vector<std::string> generated;

    std::printf("| workload | input MB | program | median s | MB/s | vs baseline | peak RSS |\n");
    std::printf("|---|---:|---|---:|---:|---:|---:|\n");
    for (const comparison& c : comparisons) {
        const std::string out = work_dir / (std::string(c.input) + ".out");
        const std::string sol = work_dir / (std::string(c.input) + ".sol");
        if (std::find(generated.begin(), generated.end(), c.input) == generated.end()) {
            measurement ignored;
            run(GENERATE_INPUT_PATH, {c.input, out.c_str()}, ignored);
            std::filesystem::copy_file(out, sol, std::filesystem::copy_options::overwrite_existing);
            generated.push_back(c.input);
        }
        std::vector<measurement> checker_runs, baseline_runs;
        // Alternating spreads the machine's slow moments over both programs.
        for (int i = 0; i < runs; ++i) {
            add_run(c.checker, out, sol, checker_runs);
            add_run(c.baseline, out, sol, baseline_runs);
        }
        const double megabytes = 2 * std::filesystem::file_size(out) / 1e6;
        const summary checker = summarise(checker_runs);
        const summary baseline = summarise(baseline_runs);
        print_row(c.input, megabytes, c.checker, checker, baseline);
        print_row(c.input, megabytes, c.baseline, baseline, baseline);
        std::fflush(stdout);
    }
}
