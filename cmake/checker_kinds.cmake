# The checker programs, one a value kind, and the kind each one runs: the
# kind K named by P_kind for program P is declared in src/P/K.h and built in
# the library K where it is not all in headers, unless P_kind_header and
# P_kind_library say otherwise. Every program listed here is also built,
# installed and packaged under each judge's protocol, with the compile
# definitions of its two-line program, and tested and timed there.
set(checker_programs exactcmp nearcmp ${relative_checker_programs} bigcmp tokencmp casecmp yesnocmp linecmp)
set(exactcmp_kind integer_kind)
set(nearcmp_kind real_kind)
set(bigcmp_kind big_integer_kind)
set(tokencmp_kind token_kind)
set(casecmp_kind case_kind)
set(yesnocmp_kind yes_no_kind)
set(linecmp_kind line_kind)
# Each relative-tolerance checker's kind takes the tolerances that its
# program's compile definitions name (cmake/relative_checkers.cmake).
foreach(program IN LISTS relative_checker_programs)
    set(${program}_kind "relative_kind<tolerances{{RELCMP_ABSOLUTE_SIGNIFICAND, RELCMP_ABSOLUTE_EXPONENT}, \
{RELCMP_RELATIVE_SIGNIFICAND, RELCMP_RELATIVE_EXPONENT}}>")
    set(${program}_kind_header relcmp/relative_kind.h)
    set(${program}_kind_library relative_kind)
endforeach()

# The streaming rules: numbers among words, one pair of programs per
# relative-tolerance checker (cmake/relative_checkers.cmake), lines cut of
# their trailing white space, and whole files byte for byte.
list(APPEND checker_programs ${mixed_checker_programs} textcmp bytecmp)
set(textcmp_kind text_kind)
set(bytecmp_kind byte_kind)
foreach(program IN LISTS mixed_checker_programs)
    set(${program}_kind "mixed_kind<MIXEDCMP_CASE_SENSITIVE, tolerances{{RELCMP_ABSOLUTE_SIGNIFICAND, \
RELCMP_ABSOLUTE_EXPONENT}, {RELCMP_RELATIVE_SIGNIFICAND, RELCMP_RELATIVE_EXPONENT}}>")
    set(${program}_kind_header mixedcmp/mixed_kind.h)
    set(${program}_kind_library default_kind)
endforeach()

# The judges' protocols, each in src/protocols/NAME.h as NAME_protocol.
set(checker_protocols testlib kattis cms)
# A special judge's (src/judge) are those and the two-line protocol, whose
# first argument is the test's input.
set(special_judge_protocols ${checker_protocols} two_line)

# Programs of the Kattis protocol alone, each at src/protocols/CMakeLists.txt
# as target kattis_PROGRAM: installed and packaged beside the Kattis programs
# of every kind, with their DOMjudge zip and Kattis package folder.
set(kattis_only_programs defaultcmp)

# The kinds of a family that add_checkers_over_kinds made (src/CMakeLists.txt),
# PREFIX_checker_programs and PREFIX_relative_checker_programs, in FOLDER:
# each program's the kind that its definition names, declared in HEADER,
# each relative one's RELATIVE_KIND<tolerances>, declared in RELATIVE_HEADER,
# with the tolerances that its definitions name as relcmp's do; all built in
# LIBRARY.
function(set_kinds_over_kinds folder prefix header relative_kind relative_header library)
    string(TOUPPER "${folder}_KIND" definition)
    foreach(program IN LISTS ${prefix}_checker_programs)
        get_target_property(definitions ${program} COMPILE_DEFINITIONS)
        string(REGEX REPLACE "^${definition}=" "" kind "${definitions}")
        set(${program}_kind "${kind}" PARENT_SCOPE)
        set(${program}_kind_header ${header} PARENT_SCOPE)
        set(${program}_kind_library ${library} PARENT_SCOPE)
    endforeach()
    foreach(program IN LISTS ${prefix}_relative_checker_programs)
        set(${program}_kind "${relative_kind}<tolerances{{RELCMP_ABSOLUTE_SIGNIFICAND, RELCMP_ABSOLUTE_EXPONENT}, \
{RELCMP_RELATIVE_SIGNIFICAND, RELCMP_RELATIVE_EXPONENT}}>" PARENT_SCOPE)
        set(${program}_kind_header ${relative_header} PARENT_SCOPE)
        set(${program}_kind_library ${library} PARENT_SCOPE)
    endforeach()
endfunction()

# The checkers of values in any order (src/sortedcmp), each kind in
# sortedcmp/sorted_kinds.h and built in the library sorted_kinds; the
# relative-tolerance ones take their tolerances as relcmp's do.
list(APPEND checker_programs ${sorted_checker_programs} ${sorted_relative_checker_programs})
set_kinds_over_kinds(sortedcmp sorted sortedcmp/sorted_kinds.h sorted_relative_kind sortedcmp/sorted_relative_kind.h
    sorted_kinds)

# The checkers of `Case #i:` answers (src/testcasecmp), each kind in
# testcasecmp/testcase_kinds.h over the kind of tokencmp, exactcmp or a
# relative-tolerance checker.
list(APPEND checker_programs ${testcase_checker_programs} ${testcase_relative_checker_programs})
set_kinds_over_kinds(testcasecmp testcase testcasecmp/testcase_kinds.h testcase_relative_kind
    testcasecmp/testcase_kinds.h testcase_kinds)
