// Where lines begin in what the comparison run read of a file, noted as the
// run reads it: a bounded set of checkpoints, each the count of line feeds
// before an offset, where the latest of them ended and where the latest byte
// that is not white space ended. The second pass starts counting at the
// checkpoint nearest before an offset instead of at the file's first byte,
// and passes white space from one checkpoint to the next without reading it,
// so that telling the line of a token near the end of a file of gigabytes, or
// after gigabytes of white space, does not cost a second read of all of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Adds the line feeds among `count` bytes, which lie at `offset` in their
// file, to `line_feeds`, and moves `line_start` past the latest of them.
void count_lines(const char* bytes, std::size_t count, std::uint64_t offset, std::uint64_t& line_feeds,
                 std::uint64_t& line_start);

struct line_checkpoint {
    std::uint64_t offset = 0;
    std::uint64_t line_feeds = 0;  // before the offset
    std::uint64_t line_start = 0;  // the offset after the latest of them, or 0
    std::uint64_t text_end = 0;    // after the latest byte that is not white space, or 0
};

class line_index {
public:
    // Checkpoints lie at least `first_spacing` bytes apart.
    explicit line_index(std::uint64_t first_spacing = 256 * 1024);

    // The run read `count` bytes at the offset where its previous read ended.
    void note(const char* bytes, std::size_t count);

    // The latest checkpoint at or before `offset`: the file's first byte has
    // one, and so has the end of what was noted.
    const line_checkpoint& at_or_before(std::uint64_t offset) const;

private:
    std::vector<line_checkpoint> checkpoints_;
    std::uint64_t spacing_;  // at least this many bytes from one checkpoint to the next
    line_checkpoint end_;    // after every byte noted so far
};
