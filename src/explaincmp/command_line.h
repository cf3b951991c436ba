// explaincmp's command line, as GNU tools take theirs: options in any
// position, "--" ending them, "-" an operand (standard input) and not an
// option. With --protocol, the operands after the kind are that protocol's
// command line as a judge gives it, so an argument that explaincmp does not
// take as its own option (testlib's -appes, say) is one of them.
#pragma once

#include <string>
#include <vector>

struct command_line {
    bool json = false;
    // Of --help, --version and an option it does not take, only the first
    // one counts; --json counts wherever it is, so that even a command line
    // it does not take is told as JSON.
    bool help = false;
    bool version = false;
    std::string unrecognized;  // that option, or empty
    // The protocol that --protocol names, or null; "" when it names none
    // (--protocol the last argument).
    const char* protocol = nullptr;
    std::vector<const char*> operands;
};

command_line parsed_command_line(int argc, char** argv);
