# The checker programs, one a value kind, and the kind each one runs: a kind
# K of program P is the library K, declared in src/P/K.h. Every program listed
# here is also built, installed and packaged under each judge's protocol, and
# tested and timed there.
set(checker_programs exactcmp nearcmp)
set(exactcmp_kind integer_kind)
set(nearcmp_kind real_kind)

# The judges' protocols, each in src/protocols/NAME.h as NAME_protocol.
set(checker_protocols testlib kattis cms)
