#include "identical_stretch.h"

#include <bit>

#include "block_scanners.h"
#include "scanning.h"

namespace {

// The offset of the last byte before `length` from `p` that is white space
// and follows a byte that is not; 0 for none. That byte ends a token, so a
// read that starts before it ends at it or sooner: no number holds white
// space, and white space never extends one. Blocks of the width's size while
// they lie within the stretch, then 16-byte ones, for which the 16 bytes
// before p must be readable (see stream_reader::front_padding).
template <class Blocks>
std::ptrdiff_t last_token_end_in(const char* p, std::ptrdiff_t length)
{
    // Each block ends one byte inside the one after it, so that every byte is
    // seen beside the byte before it.
    using mask = typename Blocks::mask;
    constexpr int width = Blocks::size;
    std::ptrdiff_t top = length;
    for (; top >= width; top -= width - 1) {
        const std::ptrdiff_t first = top - width;
        const mask spaces = Blocks::white_space(p + first);
        const mask ends = spaces & ~(spaces << 1) & ~mask{1};
        if (ends != 0)
            return first + static_cast<int>(std::bit_width(ends)) - 1;
    }
    for (; top > 0; top -= block_size - 1) {
        const std::ptrdiff_t first = top - block_size;
        const unsigned spaces = white_space_mask(p + first);
        unsigned ends = spaces & ~(spaces << 1) & ~1u;
        if (first < 1)
            ends &= ~0u << (1 - first);
        if (ends != 0)
            return first + (31 - std::countl_zero(ends));
    }
    return 0;
}

// How many bytes from a and from b, at most `available`, are the same:
// blocks of the width's size, then 16-byte ones up to the last few bytes,
// which are left out, so that every width finds the same length.
template <class Blocks>
std::ptrdiff_t same_length(const char* a, const char* b, std::ptrdiff_t available)
{
    using mask = typename Blocks::mask;
    constexpr int width = Blocks::size;
    std::ptrdiff_t same = 0;
    for (; available - same >= width; same += width) {
        const mask differing = ~Blocks::same_bytes(a + same, b + same) & Blocks::all;
        if (differing != 0)
            return same + std::countr_zero(differing);
    }
    for (; available - same >= block_size; same += block_size) {
        const unsigned differing = ~equal_byte_flags(load_block(a + same), load_block(b + same)) & 0xFFFF;
        if (differing != 0)
            return same + std::countr_zero(differing);
    }
    return same;
}

}  // namespace

std::ptrdiff_t same_bytes_length(const char* a, const char* b, std::ptrdiff_t available)
{
    return with_chosen_blocks([=]<class Blocks>(Blocks) { return same_length<Blocks>(a, b, available); });
}

std::ptrdiff_t identical_stretch(const char* a, const char* b, std::ptrdiff_t available)
{
    return with_chosen_blocks(
        [=]<class Blocks>(Blocks) { return last_token_end_in<Blocks>(a, same_length<Blocks>(a, b, available)); });
}

std::ptrdiff_t last_token_end(const char* p, std::ptrdiff_t length)
{
    return with_chosen_blocks([=]<class Blocks>(Blocks) { return last_token_end_in<Blocks>(p, length); });
}
