// The files that a protocol's command line names, opened, or the failure
// that stops the program before any comparison; and the files under
// judgement, which no message may be written over.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

#include "run_outcome.h"
#include "standard_streams.h"

// A file under judgement as the system knows it, whatever the path that
// names it, and what it is to the protocol ("input", "output", "answer").
struct file_identity {
    dev_t device;
    ino_t inode;
    const char* role;
};

struct named_files {
    std::FILE* out = nullptr;
    std::FILE* sol = nullptr;
    std::optional<run_outcome> failure;
    // The input, the output and the answer, as far as they exist.
    std::vector<file_identity> judged;
    // The output and the answer as a failed read of them is told: the path
    // quoted, or "standard input".
    std::string out_named;
    std::string sol_named;
    // Whether the judge left standard output and error open, as they were
    // before any file opened.
    bool standard_output_open = descriptor_open(STDOUT_FILENO);
    bool standard_error_open = descriptor_open(STDERR_FILENO);
};

// `path` as the messages name a file: escaped and in quotes.
std::string quoted_path(const char* path);

// Opens `path` for reading, never as standard input, output or error, so
// that a judge that closed one of them gets no file of the jury's in its
// place. Where it does not open, or is missing (nullptr), gives nullptr and
// sets `why` to the path, escaped and quoted, and the reason.
std::FILE* open_named(const char* path, std::string& why);

// Names the output and the answer, opened, in `files` (out_named,
// sol_named), and sets its failure where either cannot be read though it
// opened: a folder, or a descriptor open for writing only, as a judge may
// leave standard input. Such a file would read as an empty one.
void check_readable(named_files& files, std::string out_named, std::string sol_named);

// The outcome of a run over `files`, or the failure that it is where a read
// of either file failed, at its first byte or partway: the run took the
// failure for the file's end, and its verdict would rest on a file cut short.
run_outcome unless_read_failed(const named_files& files, run_outcome ended);

// Adds the identity of the file at `path` (the input, which the programs
// never open) or of an opened file to `files.judged`, where there is one.
void add_judged(named_files& files, const char* role, const char* path);
void add_judged(named_files& files, const char* role, std::FILE* opened);
