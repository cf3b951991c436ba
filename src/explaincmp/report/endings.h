// How explaincmp ends, as cmp and diff do: 0 when the answer is accepted, 1
// when it is wrong, 2 on trouble: a file that does not open, a read error
// that the verdict rests on, a file that could not be read again as the run
// read it, a failed write to standard output, or a command line it does not
// take.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/verdict.h"

constexpr int trouble_status = 2;

int exit_status(verdict reached);

// The texts of trouble, as standard error gives them after "explaincmp: ".
// `name` is a file's path as explaincmp shows it; `error` an errno value.
std::string unopened_message(const std::string& name, int error);
std::string read_error_message(const std::string& name, int error, std::uint64_t offset);
std::string copy_failed_message(const std::string& name, int error);
std::string changed_message(const std::string& name);
std::string write_failed_message(int error);
// An option it does not take, named as `option` shows it.
std::string unrecognized_message(const std::string& option);
// A command line whose operands are not a kind and two files: the word that
// names no kind, too few operands, or the first one too many, each shown as
// escaped_bytes shows it.
std::string unknown_kind_message(const std::string& word);
std::string missing_operand_message();
// Under --protocol: a name that is no protocol's, or no kind given, or a
// kind (defaultcmp) that runs under the Kattis protocol only.
std::string unknown_protocol_message(const std::string& name);
std::string kattis_only_message(const std::string& checker);
std::string missing_kind_message();
std::string extra_operand_message(const std::string& operand);
// What --help and --version print, each ending in a line feed.
// The help lists the kinds, each by its word and its checker's name.
std::string help_text(const std::vector<std::pair<std::string_view, std::string_view>>& kinds);
std::string version_text();

// Each writes its message to standard error and returns the trouble status;
// a usage error tells its problem before the usage.
int report_usage_error(const std::string& problem);
int report_trouble(const std::string& message);
// A usage error as one line, for JSON: its problem, then the usage.
std::string usage_error_message(const std::string& problem);
