#include "compacted_tokens.h"

bool compacted_tokens_detail::processor_compresses_bytes()
{
    // The compiler's runtime reads the processor's features in a constructor
    // of its own; reading them here too makes the answer hold wherever this
    // runs.
    static const bool compresses = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512vbmi2") != 0;
    }();
    return compresses;
}
