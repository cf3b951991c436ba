// How many values a file holds before a place where a read of it begins, for
// a run that is taken up again there and must tell the deciding pair's
// ordinal: counted as the comparison run counts a stretch that reads alike
// and that it passes whole (values_in_stretch.h), by block scans of the
// file's bytes alone, a buffer at a time, up to the last token's end that
// each holds. Every read before the place gave a value that matched, so
// that where the kind can count a stretch, its values are the pairs that
// matched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "common/comparison_run.h"
#include "common/identical_stretch.h"
#include "common/stream_reader.h"
#include "common/value_kind.h"

// A kind that can count the values of a stretch by its bytes: any stretch of
// a kind that passes alike stretches whole or reads whole tokens, or one
// whose values all match themselves, for a kind that tells so of a stretch,
// as a read of a number may end inside a token ("1-2" holds two). A kind
// whose matches depend on the pairs before them needs more than their count
// to be taken up again, and is not counted.
template <class Kind>
concept counts_stretches =
    requires(const char* begin) {
        { Kind::values_in_alike(begin, std::ptrdiff_t{}) } -> std::convertible_to<std::uint64_t>;
    } && (passes_alike_stretches<Kind> || tells_self_matches_of_stretches<Kind>) && !matches_in_order<Kind>;

// Where a stretch of one file's bytes from p, of which the buffer holds
// `held`, may end for a count: where the kind's stretches end, or at a
// token's end.
template <class Kind>
std::ptrdiff_t counted_stretch_end(const char* p, std::ptrdiff_t held)
{
    if constexpr (ends_own_stretches<Kind>)
        return Kind::alike_stretch_end(p, held);
    else
        return last_token_end(p, held);
}

// The values that `in`, whose next read begins where its file's reading
// began, holds before offset `place`, where a read begins. None where the
// kind cannot count them so: it counts no stretch, a stretch holds a value
// that does not match itself (for a number kind, one that a read would not
// take whole), or a token fills the buffer. The count is then the run's to
// make.
template <class Kind>
std::optional<std::uint64_t> values_before(stream_reader& in, std::uint64_t place)
{
    if constexpr (counts_stretches<Kind>) {
        std::uint64_t values = 0;
        while (in.offset() < place) {
            if (in.cursor() == in.limit() && !in.refill())
                return std::nullopt;
            const char* const start = in.cursor();
            const std::ptrdiff_t held = in.limit() - start;
            const std::uint64_t left = place - in.offset();
            // The stretch that ends at the place ends where a read begins.
            const std::ptrdiff_t length = left <= static_cast<std::uint64_t>(held)
                                              ? static_cast<std::ptrdiff_t>(left)
                                              : counted_stretch_end<Kind>(start, held);
            if (length == 0) {
                // Nothing ends before the buffer's end: it is read again
                // with the file's next bytes behind it.
                if (!in.refill_keeping(start))
                    return std::nullopt;
                continue;
            }
            if constexpr (!passes_alike_stretches<Kind> && !reads_whole_tokens<Kind>)
                if (!Kind::all_match_themselves(start, start + length))
                    return std::nullopt;
            values += Kind::values_in_alike(start, length);
            in.consume_to(start + length);
        }
        return values;
    } else {
        return std::nullopt;
    }
}
