// What a protocol's program gives the judge for one outcome: its exit status,
// and each text with where it goes, in the order the program writes them.
// Kept apart from the writing, so that the jury's own tool can show the same.
#pragma once

#include <string>
#include <vector>

enum class channel { standard_output, standard_error, file };

// "standard output", "standard error" or "file".
const char* channel_name(channel to);

struct told_text {
    channel to = channel::standard_error;
    std::string path;  // for a file
    std::string text;  // as written, line feed and all
};

struct protocol_message {
    int exit_status = 0;
    std::vector<told_text> texts;
};

// Writes the texts in order, and stops at the first file that cannot be
// written (it is created or emptied first); gives that file's path, or an
// empty string when all were written.
std::string write_message(const protocol_message& message);
