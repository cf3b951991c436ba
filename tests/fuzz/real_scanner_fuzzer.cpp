// nearcmp's reader against the plain reference (see reader_fuzzing.h).
#include "reader_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz_reader_against_reference<real_kind>(data, size);
}
