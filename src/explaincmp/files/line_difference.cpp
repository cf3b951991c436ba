#include "files/line_difference.h"

#include <memory>

namespace {

constexpr std::size_t chunk = 4096;

bool is_white_space_in_line(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\v' || byte == '\f' || byte == '\r';
}

// A line's bytes that are not white space, one at a time.
class line_reader {
public:
    static constexpr int line_ended = '\n';
    static constexpr int unseen = -1;  // past what the second pass may read

    explicit line_reader(const rest_extent& line) : line_(line), bytes_(new char[chunk]) {}

    int next()
    {
        for (;;) {
            if (index_ == filled_ && !fill())
                return line_.extent.whole || line_.offset + read_ < line_.extent.bytes ? line_ended : unseen;
            const char byte = bytes_[index_++];
            if (!is_white_space_in_line(byte))
                return byte == '\n' ? line_ended : static_cast<unsigned char>(byte);
        }
    }

private:
    bool fill()
    {
        read_ += filled_;
        index_ = 0;
        filled_ = read_rest_at(line_, read_, bytes_.get(), chunk);
        return filled_ != 0;
    }

    rest_extent line_;
    std::unique_ptr<char[]> bytes_;
    std::uint64_t read_ = 0;  // bytes of the line before bytes_[0]
    std::size_t filled_ = 0;
    std::size_t index_ = 0;
};

}  // namespace

bool differ_only_in_white_space(const rest_extent& out_line, const rest_extent& sol_line)
{
    line_reader out(out_line);
    line_reader sol(sol_line);
    for (;;) {
        const int out_byte = out.next();
        const int sol_byte = sol.next();
        if (out_byte != sol_byte || out_byte == line_reader::unseen)
            return false;
        if (out_byte == line_reader::line_ended)
            return true;
    }
}
