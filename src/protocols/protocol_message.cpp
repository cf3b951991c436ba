#include "protocol_message.h"

#include <cstdio>

namespace {

bool write_file(const std::string& path, const std::string& contents)
{
    std::FILE* const file = std::fopen(path.c_str(), "w");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

const char* channel_name(channel to)
{
    switch (to) {
    case channel::standard_output:
        return "standard output";
    case channel::standard_error:
        return "standard error";
    case channel::file:
        break;
    }
    return "file";
}

std::string write_message(const protocol_message& message)
{
    for (const told_text& told : message.texts) {
        switch (told.to) {
        case channel::standard_output:
            std::fputs(told.text.c_str(), stdout);
            break;
        case channel::standard_error:
            std::fputs(told.text.c_str(), stderr);
            break;
        case channel::file:
            if (!write_file(told.path, told.text))
                return told.path;
            break;
        }
    }
    return {};
}
