# The checker programs, one a value kind, and the kind each one runs: a kind
# K of program P is declared in src/P/K.h, and built in the library K where
# it is not all in headers. Every program listed
# here is also built, installed and packaged under each judge's protocol, and
# tested and timed there.
set(checker_programs exactcmp nearcmp bigcmp tokencmp casecmp yesnocmp linecmp)
set(exactcmp_kind integer_kind)
set(nearcmp_kind real_kind)
set(bigcmp_kind big_integer_kind)
set(tokencmp_kind token_kind)
set(casecmp_kind case_kind)
set(yesnocmp_kind yes_no_kind)
set(linecmp_kind line_kind)

# The judges' protocols, each in src/protocols/NAME.h as NAME_protocol.
set(checker_protocols testlib kattis cms)
