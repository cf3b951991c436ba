// Streams over text held in memory, so readers and the comparison run can be
// driven without files: a plain one, and one whose reads are counted and can
// be made to fail at a chosen offset.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

using stream_handle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Reads `text` front to back, embedded NUL bytes included.
class text_stream {
public:
    explicit text_stream(std::string text);
    // The stream reads from text_'s bytes, so they must not move.
    text_stream(text_stream&&) = delete;
    text_stream& operator=(text_stream&&) = delete;

    std::FILE* get() const { return stream_.get(); }

private:
    std::string text_;
    stream_handle stream_;
};

// Serves `text`, except that the first read that reaches `fails_at` fails
// (an I/O error, as from a bad disk). Later reads would go on with the rest of
// the text, so a reader that reads past the error is caught seeing it.
class scripted_stream {
public:
    static constexpr std::size_t never = static_cast<std::size_t>(-1);

    explicit scripted_stream(std::string text, std::size_t fails_at = never);
    scripted_stream(scripted_stream&&) = delete;
    scripted_stream& operator=(scripted_stream&&) = delete;

    std::FILE* get() const { return stream_.get(); }
    // How many bytes of the text the stream has handed out so far.
    std::size_t bytes_served() const { return position_; }

private:
    static ssize_t read(void* cookie, char* buffer, std::size_t size);

    std::string text_;
    std::size_t fails_at_;
    std::size_t position_ = 0;
    bool failed_ = false;
    stream_handle stream_;
};
