#include "report/endings.h"

#include <cstdio>
#include <algorithm>
#include <cstring>

namespace {

// Indexed by verdict. A file that does not open is trouble, not a verdict
// on the answer.
constexpr int verdict_statuses[] = {0, 1, trouble_status, trouble_status};

constexpr char usage[] = "usage: explaincmp [OPTION]... KIND OUT_FILE SOL_FILE [FLAG]...";
constexpr char protocol_usage[] = "explaincmp [OPTION]... --protocol PROTOCOL KIND ARGUMENT...";
constexpr char help_before_kinds[] =
    "Explain the verdict that the checker of KIND gives on OUT_FILE, the output\n"
    "under judgement, against SOL_FILE, the expected output: the pair that\n"
    "decided, what each file holds there, the rule, and notes. A FILE of - is\n"
    "standard input. With --protocol, the ARGUMENTs are those that the judge gives\n"
    "the checker's program under PROTOCOL (testlib, kattis or cms), naming the\n"
    "files as they do there, and the explanation ends with what that program\n"
    "tells the judge. FLAGs are defaultcmp's, as it takes them after the files.\n"
    "KIND is a word or the checker's own name:\n"
    "\n";
constexpr char help[] =
    "\n"
    "  --json     write the explanation as one JSON object on one line\n"
    "  --protocol PROTOCOL\n"
    "             read the files as PROTOCOL names them, and tell its message\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "  --         end the options: every argument after it is an operand\n"
    "\n"
    "Exit status: 0 if accepted, 1 if wrong, 2 if trouble.\n";
constexpr char version[] = "explaincmp " EXPLAINCMP_VERSION "\n";
constexpr char unrecognized[] = "unrecognized option ";
constexpr char unknown_kind[] = "unknown kind ";
constexpr char unknown_protocol[] = "unknown protocol ";
constexpr char kattis_only[] = " runs under the kattis protocol only";
constexpr char missing_kind[] = "missing operand: a kind and the protocol's arguments are needed";
constexpr char missing_operand[] = "missing operand: a kind, OUT_FILE and SOL_FILE are needed";
constexpr char extra_operand[] = "extra operand ";
constexpr char read_error[] = ": read error at offset ";
constexpr char copy_failed[] = ": cannot keep a copy of what was read, to read it a second time: ";
constexpr char changed[] = ": changed while explaincmp read it; what it read the second time may not be what the checker read";
constexpr char write_failed[] = "write error: ";

// Standard error is unbuffered, and fprintf formats onto an unbuffered
// stream through a buffer of 8 KiB on the stack, more than a tight stack
// limit leaves beside long paths: each line is put together first and
// written whole.
void write_error_line(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stderr);
}

}  // namespace

int exit_status(verdict reached)
{
    return verdict_statuses[static_cast<int>(reached)];
}

std::string unopened_message(const std::string& name, int error)
{
    return name + ": " + std::strerror(error);
}

std::string read_error_message(const std::string& name, int error, std::uint64_t offset)
{
    return name + read_error + std::to_string(offset) + ": " + std::strerror(error);
}

std::string copy_failed_message(const std::string& name, int error)
{
    return name + copy_failed + std::strerror(error);
}

std::string changed_message(const std::string& name)
{
    return name + changed;
}

std::string write_failed_message(int error)
{
    return write_failed + std::string(std::strerror(error));
}

std::string unrecognized_message(const std::string& option)
{
    return unrecognized + ("'" + option + "'");
}

std::string unknown_kind_message(const std::string& word)
{
    return unknown_kind + ("'" + word + "'");
}

std::string unknown_protocol_message(const std::string& name)
{
    return unknown_protocol + ("'" + name + "'");
}

std::string kattis_only_message(const std::string& checker)
{
    return checker + kattis_only;
}

std::string missing_kind_message()
{
    return missing_kind;
}

std::string missing_operand_message()
{
    return missing_operand;
}

std::string extra_operand_message(const std::string& operand)
{
    return extra_operand + ("'" + operand + "'");
}

std::string help_text(const std::vector<std::pair<std::string_view, std::string_view>>& kinds)
{
    std::string text = usage + ("\n  or:  " + std::string(protocol_usage)) + "\n" + help_before_kinds;
    for (const auto& [word, checker] : kinds)
        text += "  " + std::string(word) + std::string(11 - std::min<std::size_t>(word.size(), 10), ' ') +
                std::string(checker) + "\n";
    return text + help;
}

std::string version_text()
{
    return version;
}

int report_usage_error(const std::string& problem)
{
    report_trouble(problem);
    write_error_line(usage + ("\n  or:  " + std::string(protocol_usage)));
    return trouble_status;
}

std::string usage_error_message(const std::string& problem)
{
    return problem + "; " + usage + ", or " + protocol_usage;
}

int report_trouble(const std::string& message)
{
    write_error_line("explaincmp: " + message);
    return trouble_status;
}
