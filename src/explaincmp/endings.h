// How explaincmp ends, as cmp and diff do: 0 when the answer is accepted, 1
// when it is wrong, 2 on trouble (a file that does not open or cannot be read
// twice, or a command line it does not take).
#pragma once

#include "common/verdict.h"

int exit_status(verdict reached);

// Each writes its message to standard error and returns the trouble status.
// `name` is a file's path as explaincmp shows it; `error` an errno value.
int report_usage_error();
int report_unopened(const char* name, int error);
int report_not_rereadable(const char* name, int error);
