#include "command_line.h"

#include <cstring>

command_line parsed_command_line(int argc, char** argv)
{
    command_line line;
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        const char* const word = argv[i];
        if (options_ended || word[0] != '-' || word[1] == '\0')
            line.operands.push_back(word);
        else if (std::strcmp(word, "--") == 0)
            options_ended = true;
        else if (std::strcmp(word, "--json") == 0)
            line.json = true;
        else if (line.help || line.version || !line.unrecognized.empty())
            continue;  // the first of these decides, as a GNU tool that ends at it
        else if (std::strcmp(word, "--help") == 0)
            line.help = true;
        else if (std::strcmp(word, "--version") == 0)
            line.version = true;
        else
            line.unrecognized = word;
    }
    return line;
}
