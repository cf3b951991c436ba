// Runs a checker binary the way a judge does, and captures all that it tells:
// the bytes on standard output and standard error, and how it ended.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct checker_run {
    std::string standard_output;
    std::string standard_error;
    bool exited = false;  // false when a signal ended it
    int exit_status = -1;
    // All that its read calls returned, files and pipes alike (rchar in
    // /proc/PID/io), taken when it has ended; empty where /proc does not tell.
    std::optional<std::uint64_t> bytes_read;
};

// Starts `binary` with `arguments` as argv[1] onwards (argv[0] is the binary's
// path), standard input on /dev/null, and waits for it to end. Throws
// std::system_error when the process cannot be started or waited for.
checker_run run_checker(const std::string& binary, const std::vector<std::string>& arguments);

// Where a checker's standard input comes from: /dev/null, the file at a path,
// or a pipe that carries given bytes (what the checker leaves unread of them
// is dropped).
struct checker_input {
    enum class source { none, file, pipe };
    source from = source::none;
    std::string path_or_bytes;

    static checker_input file(std::string path) { return {source::file, std::move(path)}; }
    static checker_input piped(std::string bytes) { return {source::pipe, std::move(bytes)}; }
};

// As above, with standard input from `input`.
checker_run run_checker(const std::string& binary, const std::vector<std::string>& arguments,
                        const checker_input& input);
