// Times each checker against its fscanf baseline on generated inputs, in one
// run, for one or more builds, and prints one Markdown table:
//     run_benchmark WORK_DIR NAME=BUILD_DIR...
// Each build is timed against the baseline of the same build, so of the same
// width and linkage; NAME labels its rows. Each workload's out file and sol
// file are generated into WORK_DIR once, at two paths, by this build's
// generator, and every run must accept them.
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

// Runs per program and input; the table shows the median time.
constexpr int runs = 5;

struct program {
    const char* name;
    const char* path;  // inside a build folder
};

constexpr program exactcmp{"exactcmp", "exactcmp"};
constexpr program integer_baseline{"fscanf %lld", "bench/fscanf_integer_baseline"};
constexpr program nearcmp{"nearcmp", "nearcmp"};
constexpr program real_baseline{"fscanf %lf", "bench/fscanf_real_baseline"};

struct comparison {
    const char* workload;  // as generate_input names it
    program checker;
    program baseline;
};

constexpr comparison comparisons[] = {
    {"wide_integers", exactcmp, integer_baseline},
    {"small_integers", exactcmp, integer_baseline},
    {"integers_in_other_layout", exactcmp, integer_baseline},
    {"long_digit_string", exactcmp, integer_baseline},
    {"fixed_reals", nearcmp, real_baseline},
    {"scientific_reals", nearcmp, real_baseline},
    {"long_digit_string", nearcmp, real_baseline},
};

struct build {
    std::string name;
    std::filesystem::path folder;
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

// Runs the program to its end, which must be exit status 0, with its standard
// output caught in a pipe (a verdict fits in the pipe's buffer).
finished_run run_program(const char* path, std::vector<const char*> arguments)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        fail("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    arguments.insert(arguments.begin(), path);
    arguments.push_back(nullptr);

    finished_run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child;
    if (posix_spawn(&child, path, &actions, nullptr, const_cast<char**>(arguments.data()), environ) != 0)
        fail(std::string("cannot start ") + path);
    int status;
    rusage usage;
    wait4(child, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peak_rss_kib = usage.ru_maxrss;
    posix_spawn_file_actions_destroy(&actions);

    close(pipe_ends[1]);
    char chunk[256];
    for (ssize_t got; (got = read(pipe_ends[0], chunk, sizeof chunk)) > 0;)
        run.output.append(chunk, static_cast<std::size_t>(got));
    close(pipe_ends[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(std::string(path) + " did not exit with status 0");
    return run;
}

// A run that does not accept the two files would time something else.
finished_run run_accepting(const std::string& path, const std::string& out, const std::string& sol)
{
    finished_run run = run_program(path.c_str(), {"unused", out.c_str(), sol.c_str()});
    if (run.output != "10\nAccepted\n")
        fail(path + " did not accept " + out + " against " + sol);
    return run;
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

void print_row(const comparison& c, double megabytes, const std::string& build_name, const summary& checker,
               const summary& baseline)
{
    std::printf("| %s | %.0f | %s | %s | %.3f | %.0f | %.1f× | %.1f MiB | %.3f | %.1f MiB |\n", c.workload, megabytes,
                c.checker.name, build_name.c_str(), checker.median_seconds, megabytes / checker.median_seconds,
                baseline.median_seconds / checker.median_seconds, checker.peak_rss_kib / 1024.0,
                baseline.median_seconds, baseline.peak_rss_kib / 1024.0);
}

build parse_build(const std::string& argument)
{
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0)
        fail("a build is NAME=BUILD_DIR, not " + argument);
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        fail("usage: run_benchmark WORK_DIR NAME=BUILD_DIR...");
    const std::filesystem::path work_dir = argv[1];
    std::vector<build> builds;
    for (int i = 2; i < argc; ++i)
        builds.push_back(parse_build(argv[i]));
    std::vector<std::string> generated;

    std::printf("| workload | input MB | checker | build | median s | MB/s | vs baseline | peak RSS | baseline s | baseline peak RSS |\n");
    std::printf("|---|---:|---|---|---:|---:|---:|---:|---:|---:|\n");
    for (const comparison& c : comparisons) {
        const std::string out = work_dir / (std::string(c.workload) + ".out");
        const std::string sol = work_dir / (std::string(c.workload) + ".sol");
        if (std::find(generated.begin(), generated.end(), c.workload) == generated.end()) {
            run_program(GENERATE_INPUT_PATH, {c.workload, out.c_str(), sol.c_str()});
            generated.push_back(c.workload);
        }
        const double megabytes = static_cast<double>(std::filesystem::file_size(out) + std::filesystem::file_size(sol)) / 1e6;
        for (const build& b : builds) {
            const std::string checker_path = b.folder / c.checker.path;
            const std::string baseline_path = b.folder / c.baseline.path;
            std::vector<finished_run> checker_runs, baseline_runs;
            // Alternating spreads the machine's slow moments over both programs.
            for (int i = 0; i < runs; ++i) {
                checker_runs.push_back(run_accepting(checker_path, out, sol));
                baseline_runs.push_back(run_accepting(baseline_path, out, sol));
            }
            print_row(c, megabytes, b.name, summarise(checker_runs), summarise(baseline_runs));
            std::fflush(stdout);
        }
    }
}
