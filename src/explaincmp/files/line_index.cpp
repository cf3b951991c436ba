#include "files/line_index.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <emmintrin.h>

#include "common/scanning.h"

namespace {

// A fixed number of checkpoints: when they are all taken, every other one is
// dropped and the spacing doubles, so that they cover any length of file and
// no two lie more than twice the spacing apart.
constexpr std::size_t capacity = 1024;

// How many of `count` bytes from `bytes` on come up to the last that is not
// white space, 0 when all are: most of what a run reads at a time ends
// within a token or a short run of white space, so the search from the back
// stops at once, and a long run of white space is passed four blocks to a
// test, as the readers pass it; the block where it ends is found again below.
std::size_t text_end_in(const char* bytes, std::size_t count)
{
    constexpr auto block = static_cast<std::size_t>(block_size);
    for (; count >= 4 * block; count -= 4 * block) {
        const char* const blocks = bytes + count - 4 * block;
        if ((non_white_space_mask(blocks) | non_white_space_mask(blocks + block) |
             non_white_space_mask(blocks + 2 * block) | non_white_space_mask(blocks + 3 * block)) != 0)
            break;
    }
    while (count >= block) {
        if (const unsigned text = non_white_space_mask(bytes + count - block))
            return count - static_cast<std::size_t>(std::countl_zero(text << 16));
        count -= block;
    }
    while (count != 0 && is_white_space(static_cast<unsigned char>(bytes[count - 1])))
        --count;
    return count;
}

// Sixty-four bytes at a time: each byte lane of the tally counts the line
// feeds of its place in four blocks, and is summed before it can pass 255.
std::size_t count_line_feeds(const char* bytes, std::size_t count)
{
    const __m128i line_feed = _mm_set1_epi8('\n');
    const auto line_feeds_in = [&](std::size_t block) {
        return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * block)), line_feed);
    };
    std::size_t total = 0;
    while (count >= 64) {
        const std::size_t steps = std::min<std::size_t>(count / 64, 255 / 4);
        __m128i tally = _mm_setzero_si128();
        for (std::size_t i = 0; i < steps; ++i, bytes += 64) {
            const __m128i pairs = _mm_add_epi8(line_feeds_in(0), line_feeds_in(1));
            tally = _mm_sub_epi8(tally, _mm_add_epi8(pairs, _mm_add_epi8(line_feeds_in(2), line_feeds_in(3))));
        }
        const __m128i sums = _mm_sad_epu8(tally, _mm_setzero_si128());
        total += static_cast<std::size_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
        count -= steps * 64;
    }
    for (; count != 0; --count)
        total += *bytes++ == '\n';
    return total;
}

}  // namespace

// Only the latest line feed matters for the column, and most runs of bytes
// hold one near their end.
void count_lines(const char* bytes, std::size_t count, std::uint64_t offset, std::uint64_t& line_feeds,
                 std::uint64_t& line_start)
{
    if (const void* const latest = memrchr(bytes, '\n', count)) {
        line_feeds += count_line_feeds(bytes, count);
        line_start = offset + static_cast<std::uint64_t>(static_cast<const char*>(latest) - bytes) + 1;
    }
}

line_index::line_index(std::uint64_t first_spacing) : spacing_(first_spacing)
{
    checkpoints_.reserve(capacity);
    checkpoints_.push_back(end_);
}

void line_index::note(const char* bytes, std::size_t count)
{
    if (end_.offset >= checkpoints_.back().offset + spacing_) {
        if (checkpoints_.size() == capacity) {
            for (std::size_t i = 1; i < capacity / 2; ++i)
                checkpoints_[i] = checkpoints_[2 * i];
            checkpoints_.resize(capacity / 2);
            spacing_ *= 2;
        }
        checkpoints_.push_back(end_);
    }
    count_lines(bytes, count, end_.offset, end_.line_feeds, end_.line_start);
    if (const std::size_t text = text_end_in(bytes, count))
        end_.text_end = end_.offset + text;
    end_.offset += count;
}

const line_checkpoint& line_index::at_or_before(std::uint64_t offset) const
{
    if (offset >= end_.offset)
        return end_;
    const auto after = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), offset,
                                        [](std::uint64_t wanted, const line_checkpoint& point) { return wanted < point.offset; });
    return *(after - 1);
}
