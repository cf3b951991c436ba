// Runs a checker binary the way a judge does, and captures all that it tells:
// the bytes on standard output and standard error, and how it ended.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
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
