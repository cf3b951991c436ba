// The two files of one explained run, opened and seekable, with the names
// that explaincmp's messages give them.
#pragma once

#include <cstdio>
#include <string>

struct compared_files {
    std::FILE* out;
    std::FILE* sol;
    std::string out_name;  // the paths, escaped for display
    std::string sol_name;
};
