// The second pass over a file that a comparison run has read: from the start
// again, through a fixed buffer, to tell the line and column of an offset and
// the text of the token there. It starts counting lines at the run's latest
// checkpoint before an offset, so it reads little more than the bytes around
// what it tells; memory does not depend on the file, and it passes white space
// and lines a block at a time, as the run does.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "files/compared_files.h"
#include "files/line_index.h"

struct text_position {
    std::uint64_t offset = 0;
    std::uint64_t line = 1;    // a line ends at a line feed
    std::uint64_t column = 1;  // in bytes
};

struct token_text {
    std::string first_bytes;  // at most shown_token_bytes of them
    std::uint64_t length = 0;
    bool length_at_least = false;  // the token goes on past what the second pass sees
};

class file_rereader {
public:
    // The file must be seekable, and hold what `extent` says; reading starts
    // again at its first byte and goes no further than the extent. `lines`
    // is what the run noted of the same file, and must outlive this.
    file_rereader(std::FILE* file, file_extent extent, const line_index& lines);

    // Moves forward to `offset`, then past white space but not beyond `limit`,
    // and tells where that is. Offsets only grow from one call to the next.
    text_position move_to_token(std::uint64_t offset, std::uint64_t limit);

    // Reads the token that starts here: up to `end` when given (only its first
    // bytes are read), otherwise up to the next white space, the end of the
    // file or the end of what the second pass sees.
    token_text read_token(std::optional<std::uint64_t> end);

private:
    std::uint64_t position() const { return buffer_offset_ + index_; }
    // Makes at least one byte available; false at the end of the file.
    bool available();
    // Moves past `count` available bytes, counting the lines they end.
    void pass(std::size_t count);
    // Goes on at `offset`, which lies ahead, without reading what comes before.
    void skip_to(std::uint64_t offset);
    // Goes on at a checkpoint that lies ahead, with its count of lines.
    void go_on_at(const line_checkpoint& checkpoint);

    std::FILE* file_;
    file_extent extent_;
    const line_index& lines_;
    std::unique_ptr<char[]> buffer_;
    std::size_t filled_ = 0;
    std::size_t index_ = 0;
    std::uint64_t buffer_offset_ = 0;  // of buffer_[0] in the file
    std::uint64_t line_feeds_ = 0;     // before the position
    std::uint64_t line_start_ = 0;     // the offset after the latest of them
};
