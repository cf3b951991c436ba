// The whole comparison run, for every value kind, on two streams cut from one
// input: it ends, it reaches accepted or wrong answer, and it reaches the one
// that the plain reference readers give when paired by the same rules.
//
// Input: two texts and their layout, as paired_texts_of in fuzz_layout.h cuts them.
// Each input runs with each width of block scanners that the processor has.
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/comparison_run.h"
#include "common/multiset_run.h"
#include "common/stream_reader.h"
#include "common/value_kind.h"
#include "common/verdict.h"
#include "forced_scanner_width.h"
#include "fuzz_layout.h"
#include "kind_references.h"
#include "memory_streams.h"
#include "owned_reader.h"
#include "sortedcmp/sorted_kinds.h"
#include "sortedcmp/sorted_relative_kind.h"

namespace {

// Runs the checker's comparison on the texts, each behind `padding` bytes of
// white space, and holds its verdict to the references' on the bare texts.
template <class Kind>
void check_run(std::string_view out, std::string_view sol, std::size_t padding, const char* kind)
{
    const text_stream out_stream(padded(out, padding));
    const text_stream sol_stream(padded(sol, padding));
    owned_reader out_reader(out_stream.get());
    owned_reader sol_reader(sol_stream.get());
    const verdict reached = compare_streams<Kind>(out_reader, sol_reader);
    if (reached != verdict::accepted && reached != verdict::wrong_answer) {
        std::fprintf(stderr, "%s, %s blocks: a comparison run reached verdict %d\n", kind,
                     scanner_width_name(chosen_scanner_width()), static_cast<int>(reached));
        std::abort();
    }
    if (reached != reference_verdict<Kind>(out, sol)) {
        std::fprintf(stderr, "%s, %s blocks: the run says %s, the reference readers do not\n", kind,
                     scanner_width_name(chosen_scanner_width()), reached == verdict::accepted ? "accepted" : "wrong answer");
        std::abort();
    }
}

// The same for a kind of values in any order, held to sorting what the
// reference readers of `Reference`, its pairwise kind, read.
template <class Kind, class Reference>
void check_sorted_run(std::string_view out, std::string_view sol, std::size_t padding, const char* kind)
{
    // Trying every pairing of reals takes too long past a few of them.
    constexpr std::size_t most_reals = 6;
    verdict expected;
    if constexpr (std::same_as<Reference, line_kind>) {
        expected = sorted_lines_reference_verdict(out, sol);
    } else if constexpr (std::same_as<Reference, relative_kind_6>) {
        const std::optional<verdict> paired = sorted_relative_reference_verdict(out, sol, most_reals);
        if (!paired)
            return;
        expected = *paired;
    } else {
        expected = sorted_reference_verdict<Reference>(out, sol);
    }
    const text_stream out_stream(padded(out, padding));
    const text_stream sol_stream(padded(sol, padding));
    owned_reader out_reader(out_stream.get());
    owned_reader sol_reader(sol_stream.get());
    const verdict reached = compare_as_multisets<Kind>(out_reader, sol_reader).reached;
    if (reached != expected) {
        std::fprintf(stderr, "%s: the run says %s, sorting the reference reads does not\n", kind,
                     reached == verdict::accepted ? "accepted" : "wrong answer");
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto texts = paired_texts_of(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!texts)
        return 0;
    static const std::vector<scanner_width> widths = widths_run_here();
    for (const scanner_width width : widths) {
        force_scanner_width(width);
        check_run<integer_kind>(texts->out, texts->sol, texts->padding, "exactcmp");
        check_run<real_kind>(texts->out, texts->sol, texts->padding, "nearcmp");
        try {
            check_run<relative_kind_6>(texts->out, texts->sol, texts->padding, "relcmp6");
        } catch (const std::length_error&) {
            // Exponents too far apart for the plain reference to scale.
        }
        check_run<big_integer_kind>(texts->out, texts->sol, texts->padding, "bigcmp");
        check_run<token_kind>(texts->out, texts->sol, texts->padding, "tokencmp");
        check_run<case_kind>(texts->out, texts->sol, texts->padding, "casecmp");
        check_run<yes_no_kind>(texts->out, texts->sol, texts->padding, "yesnocmp");
        check_run<line_kind>(texts->out, texts->sol, texts->padding, "linecmp");
        check_run<text_kind>(texts->out, texts->sol, texts->padding, "textcmp");
        check_run<byte_kind>(texts->out, texts->sol, texts->padding, "bytecmp");
        try {
            check_run<mixed_kind_6>(texts->out, texts->sol, texts->padding, "mixedcmp6");
            check_run<mixed_case_kind_6>(texts->out, texts->sol, texts->padding, "mixedcasecmp6");
        } catch (const std::length_error&) {
            // As for relcmp6: numbers beyond the plain reference's scale.
        }
        check_run<testcase_token_kind>(texts->out, texts->sol, texts->padding, "testcasetokencmp");
        check_run<testcase_integer_kind>(texts->out, texts->sol, texts->padding, "testcaseintcmp");
        try {
            check_run<testcase_relative_kind_6>(texts->out, texts->sol, texts->padding, "testcaserelcmp6");
        } catch (const std::length_error&) {
            // As for relcmp6: numbers beyond the plain reference's scale.
        }
        check_sorted_run<sorted_integer_kind, integer_kind>(texts->out, texts->sol, texts->padding, "sortedintcmp");
        check_sorted_run<sorted_big_integer_kind, big_integer_kind>(texts->out, texts->sol, texts->padding, "sortedbigcmp");
        check_sorted_run<sorted_token_kind, token_kind>(texts->out, texts->sol, texts->padding, "sortedtokencmp");
        check_sorted_run<sorted_line_kind, line_kind>(texts->out, texts->sol, texts->padding, "sortedlinecmp");
        try {
            check_sorted_run<sorted_relative_kind<relative_kind_6::rule>, relative_kind_6>(texts->out, texts->sol,
                                                                                          texts->padding, "sortedrelcmp6");
        } catch (const std::length_error&) {
            // Exponents too far apart for the plain reference to scale.
        }
    }
    return 0;
}
