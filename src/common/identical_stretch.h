// Where the two files read alike: the stretch from both readers' cursors that
// holds the same bytes in both buffers, up to the last token's end in it. Any
// read that starts inside such a stretch looks only at bytes of it, and so
// gives the same result, the same value and the same length on both sides.
#pragma once

#include <cstddef>

// How many bytes from a and from b, at most `available`, are the same, found
// a block at a time, of the width chosen at start-up (block_scanners.h): the
// few past the last whole 16 bytes are not looked at, whatever the width.
std::ptrdiff_t same_bytes_length(const char* a, const char* b, std::ptrdiff_t available);

// The offset from a and b, at most `available`, before which a read of either
// gives what a read of the other at the same offset gives: the same bytes up
// to a token's end. 0 when there is none, or too little to compare. The 16
// bytes before a must be readable (see stream_reader::front_padding).
std::ptrdiff_t identical_stretch(const char* a, const char* b, std::ptrdiff_t available);

// The offset from p, below `length`, of the last byte that is white space
// and follows a byte that is not, which ends a token: where a stretch of one
// file's bytes that begins where a read begins may end for a count of its
// values (values_in_stretch.h); a read that starts before it ends at it or
// sooner. 0 when there is none. The 16 bytes before p must be readable.
std::ptrdiff_t last_token_end(const char* p, std::ptrdiff_t length);
