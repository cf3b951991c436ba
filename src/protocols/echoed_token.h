// The token that a protocol's message echoes from one side of the deciding
// pair, found from where that side's last read began and ended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/stream_reader.h"

// At most this many bytes of a token are echoed; a longer one is cut, and
// "..." marks where.
constexpr std::size_t echo_limit = 64;

// The token of a read on `in` that began at offset `start` and ended at
// `end`: for a value, the bytes it read after white space; for text that is
// not a value, the word there, up to white space. Escaped (escaped_bytes.h)
// and cut to echo_limit bytes of the original; empty where the read met the
// end of the file. A token that began before the reader's buffer is read
// again from `file` where it can be (a regular file); otherwise its part in
// the buffer is shown, after "...".
std::string echoed_token(std::FILE* file, const stream_reader& in, std::uint64_t start, std::uint64_t end, int result);
