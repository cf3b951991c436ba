// Both checkers as a judge runs them, on what a stranger's program can leave
// behind: paths that are not plain files, bytes that are not text, a standard
// output that is closed or full. Every run ends normally, writes nothing to
// standard error, and gives the verdict and exit status that the reading rules
// give.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "marked_input.h"
#include "end_to_end_cases.h"
#include "run_checker.h"
#include "scratch_folder.h"

using namespace std::string_literals;

namespace {

struct checker {
    const char* name;
    const char* path;
};

const checker checkers[] = {{"exactcmp", EXACTCMP_PATH}, {"nearcmp", NEARCMP_PATH}};

// A directory opens and reads as an empty file, and so does /dev/null.
TEST(HostileInput, PathsThatAreNotPlainFilesReadAsEmpty)
{
    const struct {
        const char* name;
        std::string out;  // a path, or "{file}" for a file holding `contents`
        std::string sol;
        std::string contents;
        const std::string& expected;
    } cases[] = {
        {"directory against an empty file", "{folder}", "{file}", "", accepted},
        {"directory against a value", "{folder}", "{file}", "1", wrong_answer},
        {"a value against a directory", "{file}", "{folder}", "5", wrong_answer},
        {"text against a directory", "{file}", "{folder}", "x", wrong_answer},
        {"directory against white space", "{file}", "{folder}", " \n\t", accepted},
        {"directory against itself", "{folder}", "{folder}", "", accepted},
        {"/dev/null against white space", "/dev/null", "{file}", "\n\n", accepted},
        {"/dev/null against a value", "/dev/null", "{file}", "0", wrong_answer},
        {"a value against /dev/null", "{file}", "/dev/null", "-3", wrong_answer},
        {"/dev/null against itself", "/dev/null", "/dev/null", "", accepted},
    };
    for (const checker& tested : checkers) {
        for (const auto& [name, out, sol, contents, expected] : cases) {
            SCOPED_TRACE(std::string(tested.name) + ": " + name);
            const scratch_folder folder;
            const std::string file = folder.write_file("file", contents).string();
            const auto path = [&](const std::string& given) {
                return given == "{file}" ? file : given == "{folder}" ? folder.path().string() : given;
            };
            expect_report(run_checker(tested.path, {"x", path(out), path(sol)}), expected, 0);
        }
    }
}

// SIGPIPE ignored while it lives: a FIFO writer whose reader has stopped gets
// EPIPE from its write instead of ending the test process.
class sigpipe_ignored {
public:
    sigpipe_ignored() { previous_ = std::signal(SIGPIPE, SIG_IGN); }
    sigpipe_ignored(const sigpipe_ignored&) = delete;
    sigpipe_ignored& operator=(const sigpipe_ignored&) = delete;
    ~sigpipe_ignored() { std::signal(SIGPIPE, previous_); }

private:
    void (*previous_)(int);
};

// Feeds `contents` into a FIFO from a thread once a reader has opened it, and
// closes it at the end, or earlier when the reader goes away. Gives up after
// ten seconds without a reader, so a checker that never opens it fails the
// test instead of hanging it.
class fifo_writer {
public:
    fifo_writer(const std::filesystem::path& path, std::string contents)
        : thread_([path, contents = std::move(contents)] { feed(path, contents); })
    {
    }
    fifo_writer(const fifo_writer&) = delete;
    fifo_writer& operator=(const fifo_writer&) = delete;
    ~fifo_writer() { thread_.join(); }

private:
    static void feed(const std::filesystem::path& path, const std::string& contents)
    {
        using namespace std::chrono_literals;
        int fd = -1;
        // Without a reader, a non-blocking open for writing fails with ENXIO.
        for (int tries = 0; fd < 0 && tries < 10'000; ++tries) {
            fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0)
                std::this_thread::sleep_for(1ms);
        }
        if (fd < 0)
            return;
        fcntl(fd, F_SETFL, 0);
        for (std::size_t written = 0; written < contents.size();) {
            const ssize_t count = write(fd, contents.data() + written, contents.size() - written);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                break;  // the checker has stopped reading
            written += static_cast<std::size_t>(count);
        }
        close(fd);
    }

    std::thread thread_;
};

// Values 1 to `count`, joined by `separator`.
std::string counting(int count, const std::string& separator)
{
    std::string text;
    for (int value = 1; value <= count; ++value)
        text += std::to_string(value) + separator;
    return text;
}

// A FIFO delivers its bytes in pieces, as the writer's writes come, and ends
// when the writer closes it. A checker that has settled its verdict stops
// reading, and the writer sees the FIFO close.
TEST(HostileInput, Fifo)
{
    const sigpipe_ignored writers_may_outlive_their_reader;
    const std::string values = counting(200'000, " ");  // about 1.3 MB, many pipe buffers
    const struct {
        const char* name;
        bool out_is_fifo;  // otherwise the sol file is the FIFO
        std::string fifo_contents;
        std::string file_contents;
        const std::string& expected;
    } cases[] = {
        {"out FIFO, same values in lines", true, values, counting(200'000, "\n"), accepted},
        {"sol FIFO, same values in lines", false, values, counting(200'000, "\n"), accepted},
        {"out FIFO, one value fewer", true, values, counting(200'001, "\n"), wrong_answer},
        {"out FIFO, first value differs", true, values, "2", wrong_answer},
        {"sol FIFO, empty", false, "", "", accepted},
        {"out FIFO, text at the same point", true, "1 2 x", "1 2 y 3", accepted},
    };
    for (const checker& tested : checkers) {
        for (const auto& [name, out_is_fifo, fifo_contents, file_contents, expected] : cases) {
            SCOPED_TRACE(std::string(tested.name) + ": " + name);
            const scratch_folder folder;
            const std::filesystem::path fifo = folder.path() / "fifo";
            if (mkfifo(fifo.c_str(), 0600) != 0)
                throw std::system_error(errno, std::generic_category(), "mkfifo");
            const std::string file = folder.write_file("file", file_contents).string();
            checker_run run;
            {
                const fifo_writer writer(fifo, fifo_contents);
                run = out_is_fifo ? run_checker(tested.path, {"x", fifo.string(), file})
                                  : run_checker(tested.path, {"x", file, fifo.string()});
            }
            expect_report(run, expected, 0);
        }
    }
}

// The report cannot be written: the exit status is still the verdict's, and
// nothing else happens. The shell closes or redirects standard output, then
// becomes the checker, so the checker's status is the run's.
TEST(HostileInput, StandardOutputClosedOrFull)
{
    const struct {
        const char* name;
        const char* redirection;
    } outputs[] = {
        {"closed", ">&-"},
        {"on /dev/full", ">/dev/full"},
    };
    const struct {
        const char* name;
        std::string out_contents;
        std::string sol_contents;
        bool sol_exists;
        int expected_status;
    } cases[] = {
        {"accepted", "1 2", "1 2", true, 0},
        {"wrong answer", "1 2", "1 3", true, 0},
        {"sol file unopened", "1", "", false, 1},
    };
    for (const checker& tested : checkers) {
        for (const auto& output : outputs) {
            for (const auto& [name, out_contents, sol_contents, sol_exists, expected_status] : cases) {
                SCOPED_TRACE(std::string(tested.name) + ", standard output " + output.name + ": " + name);
                const scratch_folder folder;
                const std::string out = folder.write_file("out", out_contents).string();
                const std::string sol =
                    sol_exists ? folder.write_file("sol", sol_contents).string() : (folder.path() / "none").string();
                const std::string command = "exec \"$0\" \"$@\" "s + output.redirection;
                expect_report(run_checker("/bin/sh", {"-c", command, tested.path, "x", out, sol}), "", expected_status);
            }
            SCOPED_TRACE(std::string(tested.name) + ", standard output " + output.name + ": out file unopened");
            const std::string command = "exec \"$0\" \"$@\" "s + output.redirection;
            expect_report(run_checker("/bin/sh", {"-c", command, tested.path, "x"}), "", 1);
        }
    }
}

// NUL, 0xA0 (a no-break space in Latin-1), a UTF-8 byte order mark and bytes
// that are not UTF-8 at all are text like any letter: not white space, and
// not part of a value. Both checkers read these integers alike.
TEST(HostileInput, BytesThatAreNotText)
{
    const struct {
        const char* name;
        std::string out;
        std::string sol;
        const std::string& expected;
    } cases[] = {
        {"NUL after a value, against the end", "1\0"s, "1", wrong_answer},
        {"NUL where the other has a value", "1\0 2"s, "1 2", wrong_answer},
        {"NUL at the same point", "1\0 2"s, "1\0 9"s, accepted},
        {"only NUL bytes, against an empty file", "\0\0\0"s, "", wrong_answer},
        {"only NUL bytes, against text", "\0\0\0"s, "x", accepted},
        {"0xA0 between values", "1\xA0" "2", "1 2", wrong_answer},
        {"0xA0 at the same point", "1\xA0" "2", "1\xA0" "9", accepted},
        {"0xA0 before the first value", "\xA0" "5", "5", wrong_answer},
        {"UTF-8 byte order mark", "\xEF\xBB\xBF" "1", "1", wrong_answer},
        {"byte order marks on both", "\xEF\xBB\xBF" "1", "\xEF\xBB\xBF" "2", accepted},
        {"a non-ASCII letter after a value", "5\xC3\xA0", "5", wrong_answer},
        {"invalid UTF-8 at the same point", "7 \xFF\xFE" "1", "7 \xC0\x80" "2", accepted},
        {"invalid UTF-8 against the end", "7 \x80", "7", wrong_answer},
        {"a lone continuation byte inside a number", "12\x80" "3", "12 3", wrong_answer},
    };
    for (const checker& tested : checkers) {
        for (const auto& [name, out, sol, expected] : cases) {
            SCOPED_TRACE(std::string(tested.name) + ": " + name + ", out \"" + printable(out) + "\", sol \"" +
                         printable(sol) + "\"");
            const scratch_folder folder;
            const std::string out_path = folder.write_file("out", out).string();
            const std::string sol_path = folder.write_file("sol", sol).string();
            expect_report(run_checker(tested.path, {"x", out_path, sol_path}), expected, 0);
        }
    }
}

}  // namespace
