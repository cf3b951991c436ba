// Out and sol files past 2 GiB open and are read on every build, the 32-bit
// one included: its file offsets are 64 bits wide.
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <gtest/gtest.h>

#include "run_checker.h"
#include "scratch_folder.h"

namespace {

static_assert(sizeof(off_t) == 8, "the test itself must make and size a file past 2 GiB");

constexpr off_t three_gib = off_t{3} << 30;

// A file of `size` bytes that holds "7 " and then a hole, which reads as NUL
// bytes: a value and then text that is not one, so a reader stops there and
// the file costs neither disk space nor reading time.
std::string write_sparse_file(const scratch_folder& folder, off_t size)
{
    const std::string path = folder.write_file("large", "7 ").string();
    if (truncate(path.c_str(), size) != 0)
        throw std::system_error(errno, std::generic_category(), "truncate " + path);
    return path;
}

TEST(LargeFile, OpensAndReadsPastTwoGibibytes)
{
    const scratch_folder folder;
    const std::string large = write_sparse_file(folder, three_gib);
    struct stat status {};
    ASSERT_EQ(stat(large.c_str(), &status), 0);
    ASSERT_EQ(status.st_size, three_gib);
    const std::string matching = folder.write_file("matching", "7 x").string();
    const std::string wrong = folder.write_file("wrong", "8 x").string();

    const struct {
        const char* name;
        std::string out, sol, expected_output;
    } cases[] = {
        {"large out", large, matching, "10\nAccepted\n"},
        {"large sol", matching, large, "10\nAccepted\n"},
        {"large out, other value", large, wrong, "0\nWrong answer\n"},
    };
    for (const auto& [name, out, sol, expected_output] : cases) {
        SCOPED_TRACE(name);
        const checker_run run = run_checker(EXACTCMP_PATH, {"x", out, sol});
        EXPECT_EQ(run.standard_output, expected_output);
        EXPECT_EQ(run.exit_status, 0);
        EXPECT_EQ(run.standard_error, "");
    }
}

}  // namespace
