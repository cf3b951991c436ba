// Where a run of linecmp's values ended, in lines and tokens: the line where
// the two files first differ, the token within it, and what each file holds
// there, for the protocols' messages.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>

#include "common/stream_reader.h"
#include "file_reread.h"
#include "run_outcome.h"

// The line and the token within it of a read that begins at `offset` of the
// reader's file, counted by reading the file again up to there.
std::optional<line_place> line_place_in(const file_reread& file, std::uint64_t offset);

// One file's last read in a run of linecmp's values: whether it met the
// file's end, and otherwise how many lines end where it read (0 for a token).
struct line_read {
    bool ended;
    std::uint64_t line_ends;
};

// Where two files of lines first differ, given `at_reads`, where their last
// reads began: there, or past a line's end that both files hold (the lines
// that the fewer of them ends), or past one after which the other file has
// ended, at the first token of the next line that only one file has.
struct line_difference {
    line_place place;
    std::uint64_t lines_on;  // how many lines past `at_reads`
};
line_difference difference_of_lines(const line_place& at_reads, const line_read& out, const line_read& sol);

// One file's last read, as a recorder saw it.
struct last_read {
    std::FILE* file;
    const stream_reader& in;
    std::uint64_t start;
    std::uint64_t end;
    int result;
    // Of a value that is a line's end: how many lines end there.
    std::uint64_t line_ends;
};

// Tells `told`, a run of linecmp's values, that its message names lines,
// and where it was not accepted, where the files first differ
// (difference_of_lines) and what each holds there: its token, echoed, or the
// end of its line or file. The place of the last reads is counted in a file
// that can be read again, or else is `counted`, as the run counted it.
void tell_line_place(run_outcome& told, const last_read& out, const last_read& sol, const line_place& counted);
