// One file that explaincmp compares, as the comparison run reads it and as
// the second pass sees it again. The run reads through stream(), which notes
// how many bytes it handed out and the first read error; a file that is not a
// regular file (a pipe, a terminal, a device, standard input) is also copied,
// as it is read, into an unnamed temporary file. After the run, view() is a
// seekable stream that holds the bytes that the run read and, where the file
// has them, read_beyond_stop bytes more (extent() tells how many the second
// pass may read). Of a copy, or of a file whose read failed, it holds those
// and nothing else, so that no byte that the second pass sees can be one
// that the run never saw; a regular file is read again in place, and bytes
// beyond the extent are what the run would have read next.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <sys/stat.h>

#include "files/compared_files.h"
#include "files/line_index.h"

struct read_failure {
    int error;             // an errno value
    std::uint64_t offset;  // how many bytes were read before it
};

class input_file {
public:
    // Opens `path` as the checkers open a file (fopen, mode "r"); "-" is
    // standard input, which does not open when it was closed before any file
    // opened (a file may since have taken its place).
    explicit input_file(const char* path, bool standard_input_closed = false);
    // Reads a stream that is already open, as one that cannot seek.
    explicit input_file(std::FILE* stream);
    // The streams handed out read through this object.
    input_file(const input_file&) = delete;
    input_file& operator=(const input_file&) = delete;
    ~input_file();

    // 0 when the file opened, otherwise why it did not (an errno value).
    int open_error() const { return open_error_; }

    // For the comparison run: the file from its first byte, read once.
    std::FILE* stream() const { return run_stream_; }

    // After the run, which read the file up to `stop`: the second pass's
    // stream, which ends read_beyond_stop bytes past `stop` or sooner.
    std::FILE* view(std::uint64_t stop);

    // What the view holds of the file; valid once view() was called.
    file_extent extent() const { return extent_; }

    // Where lines begin in what has been read of the file so far: by the
    // run, and for a copy also what view() reads past its stop.
    const line_index& lines() const { return lines_; }

    // The first read error of the run, if it met one. The run took it for
    // the end of the file, as the checkers do.
    const std::optional<read_failure>& run_read_error() const { return run_error_; }

    // Why the second pass may not have seen what the run read; ask once the
    // second pass is done. The copy could not be kept (an errno value, or 0):
    int copy_error() const { return copy_error_; }
    // A regular file's size or modification time is not what it was when it
    // opened, or the run read more or less of it than its size:
    bool changed() const;

private:
    void start(std::FILE* source, bool copied);
    // Reads from the file into `into`, keeping a copy when one is kept; 0 at
    // its end, -1 with errno set on a read error.
    ssize_t read_source(char* into, std::size_t count);
    void keep(const char* bytes, std::size_t count);

    static ssize_t read_for_run(void* cookie, char* into, std::size_t count);
    static ssize_t read_for_view(void* cookie, char* into, std::size_t count);
    static int seek_view(void* cookie, off64_t* offset, int whence);

    std::FILE* source_ = nullptr;  // the file as opened
    bool owns_source_ = false;
    int open_error_ = 0;
    struct stat opened_ {};       // as it was when opened, for a regular file
    bool copied_ = false;         // rather than read again in place
    std::FILE* copy_ = nullptr;   // null when not copied, or when the copy failed
    int copy_error_ = 0;
    std::uint64_t read_ = 0;      // bytes read from the file so far
    line_index lines_;            // of those bytes
    bool source_ended_ = false;   // its end was reached
    int source_error_ = 0;        // of a read that failed; nothing is read after it
    std::optional<read_failure> run_error_;
    std::FILE* run_stream_ = nullptr;
    std::FILE* view_ = nullptr;
    std::unique_ptr<char[]> run_buffer_;  // the two streams' own
    std::unique_ptr<char[]> view_buffer_;
    file_extent extent_;
    std::uint64_t view_position_ = 0;
};
