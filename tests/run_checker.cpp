#include "run_checker.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <string_view>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

[[noreturn]] void fail(int error, const char* what)
{
    throw std::system_error(error, std::generic_category(), what);
}

struct pipe_ends {
    int read_end = -1;
    int write_end = -1;

    pipe_ends()
    {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            fail(errno, "pipe2");
        read_end = ends[0];
        write_end = ends[1];
    }
    pipe_ends(const pipe_ends&) = delete;
    pipe_ends& operator=(const pipe_ends&) = delete;
    ~pipe_ends()
    {
        close_read();
        close_write();
    }
    void close_read()
    {
        if (read_end >= 0)
            close(read_end);
        read_end = -1;
    }
    void close_write()
    {
        if (write_end >= 0)
            close(write_end);
        write_end = -1;
    }
};

struct spawn_actions {
    posix_spawn_file_actions_t actions;

    spawn_actions() { posix_spawn_file_actions_init(&actions); }
    spawn_actions(const spawn_actions&) = delete;
    spawn_actions& operator=(const spawn_actions&) = delete;
    ~spawn_actions() { posix_spawn_file_actions_destroy(&actions); }
};

// Reads both pipes as the child writes to them, so that a child filling one
// while the other is being waited on cannot stall.
void drain(pipe_ends& output, std::string& output_bytes, pipe_ends& error, std::string& error_bytes)
{
    struct source {
        pipe_ends& pipe;
        std::string& bytes;
    } sources[] = {{output, output_bytes}, {error, error_bytes}};
    for (;;) {
        pollfd watched[2];
        nfds_t count = 0;
        source* polled[2];
        for (source& s : sources) {
            if (s.pipe.read_end < 0)
                continue;
            watched[count] = {s.pipe.read_end, POLLIN, 0};
            polled[count++] = &s;
        }
        if (count == 0)
            return;
        if (poll(watched, count, -1) < 0) {
            if (errno == EINTR)
                continue;
            fail(errno, "poll");
        }
        for (nfds_t i = 0; i < count; ++i) {
            if (watched[i].revents == 0)
                continue;
            char chunk[4096];
            const ssize_t got = read(watched[i].fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                fail(errno, "read");
            if (got == 0)
                polled[i]->pipe.close_read();
            else
                polled[i]->bytes.append(chunk, static_cast<std::size_t>(got));
        }
    }
}

std::optional<std::uint64_t> bytes_read_by(pid_t process)
{
    std::ifstream counts("/proc/" + std::to_string(process) + "/io");
    std::string name;
    std::uint64_t count = 0;
    while (counts >> name >> count)
        if (name == "rchar:")
            return count;
    return std::nullopt;
}

}  // namespace

checker_run run_checker(const std::string& binary, const std::vector<std::string>& arguments)
{
    return run_checker(binary, arguments, checker_input{});
}

checker_run run_checker(const std::string& binary, const std::vector<std::string>& arguments,
                        const checker_input& input)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pipe_ends output;
    pipe_ends error;
    spawn_actions actions;
    pipe_ends input_pipe;
    switch (input.from) {
    case checker_input::source::none:
        posix_spawn_file_actions_addopen(&actions.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        break;
    case checker_input::source::file:
        posix_spawn_file_actions_addopen(&actions.actions, STDIN_FILENO, input.path_or_bytes.c_str(), O_RDONLY, 0);
        break;
    case checker_input::source::pipe:
        posix_spawn_file_actions_adddup2(&actions.actions, input_pipe.read_end, STDIN_FILENO);
        break;
    }
    posix_spawn_file_actions_adddup2(&actions.actions, output.write_end, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions.actions, error.write_end, STDERR_FILENO);

    pid_t child = 0;
    const int spawned = posix_spawn(&child, binary.c_str(), &actions.actions, nullptr, argv.data(), environ);
    if (spawned != 0)
        fail(spawned, "posix_spawn");
    output.close_write();
    error.close_write();
    input_pipe.close_read();

    // The checker may stop reading at any point, so the pipe is fed from a
    // thread of its own, and a write that finds the pipe closed just ends it.
    std::thread feeder;
    if (input.from == checker_input::source::pipe) {
        std::signal(SIGPIPE, SIG_IGN);
        feeder = std::thread([&input_pipe, &input] {
            std::string_view rest = input.path_or_bytes;
            while (!rest.empty()) {
                const ssize_t written = write(input_pipe.write_end, rest.data(), rest.size());
                if (written < 0 && errno == EINTR)
                    continue;
                if (written <= 0)
                    break;
                rest.remove_prefix(static_cast<std::size_t>(written));
            }
            input_pipe.close_write();
        });
    } else {
        input_pipe.close_write();
    }

    checker_run run;
    drain(output, run.standard_output, error, run.standard_error);
    if (feeder.joinable())
        feeder.join();

    // Ended but not yet reaped, the child still has its counts in /proc.
    siginfo_t ended{};
    while (waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT) < 0) {
        if (errno != EINTR)
            fail(errno, "waitid");
    }
    run.bytes_read = bytes_read_by(child);

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            fail(errno, "waitpid");
    }
    run.exited = WIFEXITED(status);
    run.exit_status = run.exited ? WEXITSTATUS(status) : -1;
    return run;
}
