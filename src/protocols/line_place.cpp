#include "line_place.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/scanning.h"
#include "common/values_in_stretch.h"
#include "common/read_results.h"
#include "echoed_token.h"

namespace {

constexpr std::size_t count_chunk = 64 * 1024;

}  // namespace

std::uint64_t line_feeds_in(std::string_view bytes)
{
    // A special judge counts every byte of its files so, as they pass
    // through the buffer. Each byte lane counts the line feeds of up to 255
    // blocks, as its compare gives -1, four blocks a step, before the lanes
    // are summed.
    constexpr std::size_t step = 4 * block_size;
    constexpr std::size_t most_steps_a_lane_counts = 255 / 4;
    const __m128i line_feed = _mm_set1_epi8('\n');
    const auto line_feeds_of_block = [&](const char* p) { return _mm_cmpeq_epi8(load_block(p), line_feed); };
    std::uint64_t count = 0;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (static_cast<std::size_t>(end - p) >= step) {
        const std::size_t steps = std::min(static_cast<std::size_t>(end - p) / step, most_steps_a_lane_counts);
        __m128i lanes = _mm_setzero_si128();
        for (std::size_t i = 0; i < steps; ++i, p += step) {
            const __m128i first_pair = _mm_add_epi8(line_feeds_of_block(p), line_feeds_of_block(p + block_size));
            const __m128i second_pair =
                _mm_add_epi8(line_feeds_of_block(p + 2 * block_size), line_feeds_of_block(p + 3 * block_size));
            lanes = _mm_sub_epi8(lanes, _mm_add_epi8(first_pair, second_pair));
        }
        const __m128i halves = _mm_sad_epu8(lanes, _mm_setzero_si128());
        count += static_cast<std::uint64_t>(_mm_cvtsi128_si32(halves) + _mm_extract_epi16(halves, 4));
    }
    return count + static_cast<std::uint64_t>(std::count(p, end, '\n'));
}

std::optional<line_place> line_place_in(const file_reread& file, std::uint64_t offset)
{
    line_place place;
    std::uint64_t tokens = 0;
    bool in_token = false;
    std::string chunk(count_chunk, '\0');
    for (std::uint64_t at = 0; at < offset;) {
        const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(count_chunk, offset - at));
        const std::size_t got = file.read(at, chunk.data(), wanted);
        if (got < wanted)
            return std::nullopt;
        std::string_view bytes(chunk.data(), got);
        if (const std::size_t last = bytes.rfind('\n'); last != std::string_view::npos) {
            place.line += line_feeds_in(bytes);
            tokens = 0;
            in_token = false;
            bytes.remove_prefix(last + 1);
        }
        if (!bytes.empty()) {
            // A token that goes on from the chunk before is counted there.
            const bool goes_on = in_token && !white_space_bytes[static_cast<unsigned char>(bytes.front())];
            tokens += tokens_in(bytes.data(), static_cast<std::ptrdiff_t>(bytes.size())) - (goes_on ? 1 : 0);
            in_token = !white_space_bytes[static_cast<unsigned char>(bytes.back())];
        }
        at += got;
    }
    place.token = tokens + 1;
    return place;
}

line_difference difference_of_lines(const line_place& at_reads, const line_read& out, const line_read& sol)
{
    const bool out_line_ended = !out.ended && out.line_ends != 0;
    const bool sol_line_ended = !sol.ended && sol.line_ends != 0;
    std::uint64_t lines_on = 0;
    if (out_line_ended && sol_line_ended)
        lines_on = std::min(out.line_ends, sol.line_ends);
    else if (out_line_ended && sol.ended)
        lines_on = out.line_ends;
    else if (sol_line_ended && out.ended)
        lines_on = sol.line_ends;
    return {lines_on != 0 ? line_place{at_reads.line + lines_on, 1} : at_reads, lines_on};
}

void tell_line_place(run_outcome& told, const last_read& out, const last_read& sol, const line_place& counted)
{
    told.by_lines = true;
    if (!echoes_tokens(told.reached))
        return;
    std::optional<line_place> at_reads;
    if (const std::optional<file_reread> again = file_reread::of(sol.file, sol.in))
        at_reads = line_place_in(*again, sol.start);
    if (!at_reads)
        if (const std::optional<file_reread> again = file_reread::of(out.file, out.in))
            at_reads = line_place_in(*again, out.start);
    const auto as_line_read = [](const last_read& read) {
        return line_read{read.result != value_stored, read.line_ends};
    };
    const line_difference differ = difference_of_lines(at_reads.value_or(counted), as_line_read(out), as_line_read(sol));
    told.place = differ.place;
    // A line's end that ends more lines than the place lies past is where
    // that file's line ends; one that ends as many reads up to the first
    // token of the place's line.
    const auto shown = [&differ](const last_read& read, shown_as& as) -> std::string {
        if (read.result != value_stored)
            return {};
        if (read.line_ends == 0)
            return echoed_token(read.file, read.in, read.start, read.end, echoed_read::value);
        if (read.line_ends > differ.lines_on) {
            as = shown_as::end_of_line;
            return {};
        }
        return echoed_token(read.file, read.in, read.end, read.end, echoed_read::text);
    };
    told.found = shown(out, told.found_as);
    told.expected = shown(sol, told.expected_as);
}
