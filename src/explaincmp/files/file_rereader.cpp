#include "files/file_rereader.h"

#include <algorithm>
#include <bit>

#include "common/scanning.h"
#include "files/line_index.h"
#include "record/explanation.h"

namespace {

// Small enough that the buffer stays in cache while it is counted.
constexpr std::size_t capacity = 64 * 1024;

// How many of `count` bytes from `bytes` on are white space (or, with
// `white` false, are not) before the first that is the other, sixteen at a
// time while a whole block is left.
template <bool white>
std::size_t run_length(const char* bytes, std::size_t count)
{
    std::size_t run = 0;
    for (; count - run >= block_size; run += block_size) {
        const unsigned others = white ? non_white_space_mask(bytes + run) : white_space_mask(bytes + run);
        if (others != 0)
            return run + static_cast<std::size_t>(std::countr_zero(others));
    }
    while (run < count && is_white_space(static_cast<unsigned char>(bytes[run])) == white)
        ++run;
    return run;
}

}  // namespace

file_rereader::file_rereader(std::FILE* file, file_extent extent, const line_index& lines)
    : file_(file), extent_(extent), lines_(lines), buffer_(new char[capacity])
{
    std::clearerr(file_);
    std::rewind(file_);
}

bool file_rereader::available()
{
    if (index_ < filled_)
        return true;
    buffer_offset_ += filled_;
    index_ = 0;
    const std::uint64_t left = extent_.bytes - std::min(buffer_offset_, extent_.bytes);
    filled_ = std::fread(buffer_.get(), 1, static_cast<std::size_t>(std::min<std::uint64_t>(capacity, left)), file_);
    return filled_ != 0;
}

void file_rereader::pass(std::size_t count)
{
    count_lines(buffer_.get() + index_, count, position(), line_feeds_, line_start_);
    index_ += count;
}

void file_rereader::skip_to(std::uint64_t offset)
{
    if (offset <= buffer_offset_ + filled_) {
        index_ = static_cast<std::size_t>(offset - buffer_offset_);
        return;
    }
    buffer_offset_ = offset;
    filled_ = index_ = 0;
    fseeko(file_, static_cast<off_t>(offset), SEEK_SET);
}

void file_rereader::go_on_at(const line_checkpoint& checkpoint)
{
    skip_to(checkpoint.offset);
    line_feeds_ = checkpoint.line_feeds;
    line_start_ = checkpoint.line_start;
}

text_position file_rereader::move_to_token(std::uint64_t offset, std::uint64_t limit)
{
    const line_checkpoint& before = lines_.at_or_before(offset);
    if (before.offset > position() && before.offset <= extent_.bytes)
        go_on_at(before);
    while (position() < offset && available())
        pass(static_cast<std::size_t>(std::min<std::uint64_t>(filled_ - index_, offset - position())));
    // Up to a checkpoint with no text since here, there is only white space.
    const line_checkpoint& past_white_space = lines_.at_or_before(limit);
    if (past_white_space.offset > position() && past_white_space.text_end <= position() &&
        past_white_space.offset <= extent_.bytes)
        go_on_at(past_white_space);
    while (position() < limit && available()) {
        const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(filled_ - index_, limit - position()));
        const std::size_t white = run_length<true>(buffer_.get() + index_, count);
        pass(white);
        if (white < count)
            break;
    }
    return {position(), line_feeds_ + 1, position() - line_start_ + 1};
}

token_text file_rereader::read_token(std::optional<std::uint64_t> end)
{
    token_text token;
    if (end) {
        // The run has measured it already: no token holds a line feed.
        token.length = *end - position();
        const std::size_t shown = static_cast<std::size_t>(std::min<std::uint64_t>(token.length, shown_token_bytes));
        while (token.first_bytes.size() < shown && available()) {
            const std::size_t count = std::min(filled_ - index_, shown - token.first_bytes.size());
            token.first_bytes.append(buffer_.get() + index_, count);
            index_ += count;
        }
        skip_to(*end);
        return token;
    }
    while (available()) {
        const char* const begin = buffer_.get() + index_;
        const std::size_t count = run_length<false>(begin, filled_ - index_);
        token.first_bytes.append(begin, std::min(count, shown_token_bytes - token.first_bytes.size()));
        token.length += count;
        index_ += count;
        if (index_ < filled_)
            return token;
    }
    token.length_at_least = position() == extent_.bytes && !extent_.whole;
    return token;
}
