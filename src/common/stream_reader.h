// A forward-only byte source over an opened stream, read through a fixed buffer.
// Memory does not depend on the length of the stream or of anything in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

class stream_reader {
public:
    static constexpr int end_of_input = -1;
    static constexpr std::size_t capacity = 64 * 1024;
    // Bytes that stay readable past limit(), all of them NUL.
    static constexpr std::size_t padding = 8;
    // Bytes that stay readable before the first byte of a fill, so that a
    // scan may load a block that ends at a byte near its start.
    static constexpr std::size_t front_padding = 16;

    // Where a reader keeps the bytes of one fill. Two of them are more than a
    // judge's tightest stack limit holds, so the programs keep theirs in
    // static storage, which is zero from the start and costs no code.
    struct buffer {
        char bytes[front_padding + capacity + padding];
    };

    // Reads `stream` into `storage`, which must outlive the reader and serve
    // no other reader meanwhile. `offset` is what offset() tells before the
    // first byte, for a reader that takes up a stream where an earlier
    // reader of it stood, so that both tell the same places alike.
    stream_reader(std::FILE* stream, buffer& storage, std::uint64_t offset = 0);
    stream_reader(const stream_reader&) = delete;
    stream_reader& operator=(const stream_reader&) = delete;

    // The next byte (0 to 255), left unread, or end_of_input once the stream
    // has ended. A read error ends the stream at the point where it happened.
    int peek()
    {
        if (next_ == end_ && !refill())
            return end_of_input;
        return static_cast<unsigned char>(*next_);
    }

    // Consumes the byte that peek() has just returned.
    void advance() { ++next_; }

    // Direct access for scanning loops: the buffered bytes not yet consumed are
    // [cursor(), limit()), and `padding` NUL bytes follow limit(), so a loop
    // can stop on a byte class that excludes NUL and then check for limit();
    // `front_padding` bytes before the fill's first byte can be read too.
    const char* cursor() const { return next_; }
    const char* limit() const { return end_; }
    void consume_to(const char* position) { next_ = position; }

    // How many bytes of the stream have been consumed so far.
    std::uint64_t offset() const { return bytes_before_buffer_ + static_cast<std::uint64_t>(next_ - buffer_); }

    // The offset of the first byte that the buffer holds: the bytes from
    // there to offset() are still at the cursor's back.
    std::uint64_t fill_offset() const { return bytes_before_buffer_; }

    // Replaces the consumed buffer with the stream's next bytes; false once the
    // stream has no more. Call only when cursor() has reached limit().
    bool refill() { return refill_keeping(end_); }

    // Moves the bytes from `kept` to limit() to the front of the buffer, the
    // cursor with them, and reads the stream's next bytes after them, so that
    // a run of bytes that reached the buffer's end can lie whole in it. False
    // when no byte came: with nothing changed when the stream had ended
    // before or the kept bytes fill the buffer, and otherwise with the kept
    // bytes moved and limit() after them. The cursor lies at or after `kept`.
    bool refill_keeping(const char* kept);

private:
    std::FILE* stream_;
    char* buffer_;
    const char* next_;
    const char* end_;
    bool drained_ = false;
    // The stream's bytes that earlier fills held.
    std::uint64_t bytes_before_buffer_ = 0;
};
