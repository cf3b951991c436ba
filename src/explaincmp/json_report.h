// The explanation as one JSON object on one line, for programs; the keys are
// those of the manual page. Every string is printable ASCII (file bytes are
// escaped as in escaped_bytes.h), so the output is valid UTF-8.
#pragma once

#include <cstdio>

#include "explanation.h"

void write_json_report(const explanation& told, std::FILE* to);
