// defaultcmp's run as explaincmp makes it: the kind that the flags choose,
// read once, before the run, from the command line.
#pragma once

#include "defaultcmp/default_flags.h"
#include "defaultcmp/default_kind_choice.h"
#include "files/compared_files.h"
#include "files/input_file.h"
#include "protocols/named_files.h"
#include "protocols/protocol_main.h"
#include "protocols/run_outcome.h"
#include "record/explain_run.h"
#include "record/explanation.h"

inline default_flags& explained_default_flags()
{
    static default_flags flags;
    return flags;
}

// Reads the flags for the runs below; what is wrong with them, or empty.
inline std::string read_explained_default_flags(int count, const char* const* flags)
{
    return read_default_flags(count, flags, explained_default_flags());
}

inline explanation explain_default(input_file& out, input_file& sol, compared_files& files, const char* checker)
{
    return with_default_kind(explained_default_flags(),
                             [&]<class Kind>() { return explain_run<Kind>(out, sol, files, checker); });
}

inline run_outcome run_and_tell_default(const named_files& files)
{
    return with_default_kind(explained_default_flags(), [&]<class Kind>() { return run_and_tell<Kind>(files); });
}
