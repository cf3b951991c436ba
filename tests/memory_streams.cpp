#include "memory_streams.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <utility>

namespace {

stream_handle checked(std::FILE* stream)
{
    if (stream == nullptr)
        throw std::runtime_error("cannot open an in-memory stream");
    return stream_handle(stream, std::fclose);
}

}  // namespace

// fmemopen needs a writable pointer even for reading; the text is not written.
text_stream::text_stream(std::string text)
    : text_(std::move(text)), stream_(checked(fmemopen(text_.data(), text_.size(), "r")))
{
}

scripted_stream::scripted_stream(std::string text, std::size_t fails_at)
    : text_(std::move(text)),
      fails_at_(fails_at),
      stream_(checked(fopencookie(this, "r", cookie_io_functions_t{&scripted_stream::read, nullptr, nullptr, nullptr})))
{
}

ssize_t scripted_stream::read(void* cookie, char* buffer, std::size_t size)
{
    auto& self = *static_cast<scripted_stream*>(cookie);
    if (!self.failed_ && self.position_ == self.fails_at_) {
        self.failed_ = true;
        errno = EIO;
        return -1;
    }
    std::size_t end = std::min(self.text_.size(), self.position_ + size);
    if (self.fails_at_ > self.position_)
        end = std::min(end, self.fails_at_);
    const std::size_t count = end - self.position_;
    std::copy_n(self.text_.data() + self.position_, count, buffer);
    self.position_ = end;
    return static_cast<ssize_t>(count);
}
