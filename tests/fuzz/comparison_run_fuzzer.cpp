// The whole comparison run, for both value kinds, on two streams cut from one
// input: it ends, it reaches accepted or wrong answer, and it reaches the one
// that the plain reference readers give when paired by the same rules.
//
// Input: a layout byte (see fuzz_layout.h) for both texts, then a separator
// byte, then the out text, the separator again and the sol text. Without a
// second separator, the sol text is the out text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/comparison_run.h"
#include "common/stream_reader.h"
#include "common/value_kind.h"
#include "common/verdict.h"
#include "fuzz_layout.h"
#include "kind_references.h"
#include "memory_streams.h"

namespace {

// The pairing rules, over the reference readers.
template <class Kind>
verdict reference_verdict(std::string_view out, std::string_view sol)
{
    std::size_t out_offset = 0;
    std::size_t sol_offset = 0;
    for (;;) {
        const auto out_read = read_reference(Kind{}, out.substr(out_offset));
        const auto sol_read = read_reference(Kind{}, sol.substr(sol_offset));
        if (out_read.result != sol_read.result)
            return verdict::wrong_answer;
        if (out_read.result != value_stored)
            return verdict::accepted;
        if (!Kind::values_match(out_read.value, sol_read.value))
            return verdict::wrong_answer;
        out_offset += out_read.consumed;
        sol_offset += sol_read.consumed;
    }
}

// Runs the checker's comparison on the texts, each behind `padding` bytes of
// white space, and holds its verdict to the references' on the bare texts.
template <class Kind>
void check_run(std::string_view out, std::string_view sol, std::size_t padding, const char* kind)
{
    const text_stream out_stream(padded(out, padding));
    const text_stream sol_stream(padded(sol, padding));
    stream_reader out_reader(out_stream.get());
    stream_reader sol_reader(sol_stream.get());
    const verdict reached = compare_streams<Kind>(out_reader, sol_reader);
    if (reached != verdict::accepted && reached != verdict::wrong_answer) {
        std::fprintf(stderr, "%s: a comparison run reached verdict %d\n", kind, static_cast<int>(reached));
        std::abort();
    }
    if (reached != reference_verdict<Kind>(out, sol)) {
        std::fprintf(stderr, "%s: the run says %s, the reference readers do not\n", kind,
                     reached == verdict::accepted ? "accepted" : "wrong answer");
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::string_view texts(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t cut = texts.find(static_cast<char>(data[1]));
    const std::string_view out = texts.substr(0, cut);
    const std::string_view sol = cut == std::string_view::npos ? out : texts.substr(cut + 1);
    const std::size_t padding = padding_length(data[0]);
    check_run<integer_kind>(out, sol, padding, "exactcmp");
    check_run<real_kind>(out, sol, padding, "nearcmp");
    return 0;
}
