#include "file_rereader.h"

#include <algorithm>
#include <cstring>
#include <emmintrin.h>

#include "common/scanning.h"
#include "explanation.h"

namespace {

// Small enough that the buffer stays in cache while it is counted.
constexpr std::size_t capacity = 64 * 1024;

// Line feeds sixteen bytes at a time: each byte lane keeps its own tally,
// which is summed before it can pass 255.
std::size_t count_line_feeds(const char* bytes, std::size_t count)
{
    const __m128i line_feed = _mm_set1_epi8('\n');
    std::size_t total = 0;
    while (count >= 16) {
        const std::size_t blocks = std::min<std::size_t>(count / 16, 255);
        __m128i tally = _mm_setzero_si128();
        for (std::size_t i = 0; i < blocks; ++i, bytes += 16)
            tally = _mm_sub_epi8(tally, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)), line_feed));
        const __m128i sums = _mm_sad_epu8(tally, _mm_setzero_si128());
        total += static_cast<std::size_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
        count -= blocks * 16;
    }
    for (; count != 0; --count)
        total += *bytes++ == '\n';
    return total;
}

}  // namespace

file_rereader::file_rereader(std::FILE* file) : file_(file), buffer_(new char[capacity])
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
    filled_ = std::fread(buffer_.get(), 1, capacity, file_);
    return filled_ != 0;
}

text_position file_rereader::move_to_token(std::uint64_t offset, std::uint64_t limit)
{
    // Line feeds are counted a buffer at a time; only the latest one matters
    // for the column.
    while (position() < offset && available()) {
        const char* const begin = buffer_.get() + index_;
        const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(filled_ - index_, offset - position()));
        const std::size_t feeds = count_line_feeds(begin, count);
        if (feeds != 0) {
            line_feeds_ += feeds;
            const void* const latest = memrchr(begin, '\n', count);
            line_start_ = buffer_offset_ + static_cast<std::uint64_t>(static_cast<const char*>(latest) - buffer_.get()) + 1;
        }
        index_ += count;
    }
    while (position() < limit && available() && is_white_space(static_cast<unsigned char>(buffer_[index_]))) {
        if (buffer_[index_] == '\n') {
            ++line_feeds_;
            line_start_ = position() + 1;
        }
        ++index_;
    }
    return {position(), line_feeds_ + 1, position() - line_start_ + 1};
}

token_text file_rereader::read_token(std::optional<std::uint64_t> end)
{
    token_text token;
    while ((!end || position() < *end) && available()) {
        const char* const begin = buffer_.get() + index_;
        std::size_t count = filled_ - index_;
        if (end)
            count = static_cast<std::size_t>(std::min<std::uint64_t>(count, *end - position()));
        else
            count = static_cast<std::size_t>(
                std::find_if(begin, begin + count, [](char c) { return is_white_space(static_cast<unsigned char>(c)); }) - begin);
        token.first_bytes.append(begin, std::min(count, shown_token_bytes - token.first_bytes.size()));
        token.length += count;
        index_ += count;
        if (index_ < filled_ && !end)
            break;
    }
    return token;
}
