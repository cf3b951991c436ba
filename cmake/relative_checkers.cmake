# The relative-tolerance checkers: one program per entry of
# CHECKERS_RELATIVE_CHECKERS, NAME=ABSOLUTE,RELATIVE, each tolerance a
# decimal such as 1e-6, 0.0001 or 2.5E-7, taken exactly. Every entry is
# checked here, so that a mistyped tolerance stops the configure step rather
# than building a checker with another rule.
set(shipped_relative_checker_entries "relcmp6=1e-6,1e-6;relcmp4=1e-4,1e-4;relcmp9=1e-9,1e-9")
set(CHECKERS_RELATIVE_CHECKERS "${shipped_relative_checker_entries}" CACHE STRING
    "Relative-tolerance checkers to build, each NAME=ABSOLUTE,RELATIVE: |P - J| <= ABSOLUTE or <= RELATIVE × |J|")

# Splits the decimal `text` into a significand without trailing zeros and a
# power of ten, in `prefix`_SIGNIFICAND and `prefix`_EXPONENT, and checks it
# against the limits of src/relcmp/tolerances.h: 1 to 18 significant digits,
# at least 10^-30, and below 10^order_limit.
function(split_tolerance text order_limit what prefix)
    # A digit first, then the whole form, whose groups are read below.
    if(text MATCHES "^\\.?([eE]|$)" OR NOT text MATCHES "^([0-9]*)(\\.([0-9]*))?([eE]([-+]?[0-9]+))?$")
        message(FATAL_ERROR "CHECKERS_RELATIVE_CHECKERS: the ${what} tolerance '${text}' is not a decimal number")
    endif()
    set(digits "${CMAKE_MATCH_1}${CMAKE_MATCH_3}")
    string(LENGTH "${CMAKE_MATCH_3}" fraction_length)
    set(exponent 0)
    if(NOT "${CMAKE_MATCH_5}" STREQUAL "")
        math(EXPR exponent "${CMAKE_MATCH_5}")
    endif()
    math(EXPR exponent "${exponent} - ${fraction_length}")
    string(REGEX REPLACE "^0+" "" digits "${digits}")
    if(digits STREQUAL "")
        message(FATAL_ERROR "CHECKERS_RELATIVE_CHECKERS: the ${what} tolerance '${text}' is zero")
    endif()
    while(digits MATCHES "0$")
        string(REGEX REPLACE "0$" "" digits "${digits}")
        math(EXPR exponent "${exponent} + 1")
    endwhile()
    string(LENGTH "${digits}" digit_count)
    math(EXPR order "${digit_count} + ${exponent}")
    if(digit_count GREATER 18 OR order LESS -29 OR order GREATER order_limit)
        message(FATAL_ERROR "CHECKERS_RELATIVE_CHECKERS: the ${what} tolerance '${text}' must have at most 18 "
            "significant digits and lie in [1e-30, 1e${order_limit})")
    endif()
    set(${prefix}_SIGNIFICAND "${digits}" PARENT_SCOPE)
    set(${prefix}_EXPONENT "${exponent}" PARENT_SCOPE)
endfunction()

# Reads `entry`, NAME=ABSOLUTE,RELATIVE, into name, absolute and relative as
# written, its tolerances split into ABSOLUTE_SIGNIFICAND, ABSOLUTE_EXPONENT,
# RELATIVE_SIGNIFICAND and RELATIVE_EXPONENT, and into entry_rule the name
# with the tolerances taken exactly; a macro, so that these are set where it
# is called.
macro(read_relative_entry entry)
    if(NOT "${entry}" MATCHES "^([a-z][a-z0-9_-]*)=([^,]+),([^,]+)$")
        message(FATAL_ERROR "CHECKERS_RELATIVE_CHECKERS: '${entry}' is not NAME=ABSOLUTE,RELATIVE")
    endif()
    set(name ${CMAKE_MATCH_1})
    set(absolute ${CMAKE_MATCH_2})
    set(relative ${CMAKE_MATCH_3})
    split_tolerance("${absolute}" 18 absolute ABSOLUTE)
    # A relative tolerance of 1 or more would accept any P of J's sign up to 2 |J|.
    split_tolerance("${relative}" 0 relative RELATIVE)
    set(entry_rule "${name}:${ABSOLUTE_SIGNIFICAND}e${ABSOLUTE_EXPONENT}:${RELATIVE_SIGNIFICAND}e${RELATIVE_EXPONENT}")
endmacro()

# The numbers-among-words checkers of the relative checker `name`: mixedcmp6
# and mixedcasecmp6 for relcmp6, and for a name that does not begin with
# relcmp, mixed-NAME and mixedcase-NAME; in `mixed` and `mixed_case`.
function(mixed_checker_names name mixed mixed_case)
    if(name MATCHES "^relcmp(.*)$")
        set(${mixed} mixedcmp${CMAKE_MATCH_1} PARENT_SCOPE)
        set(${mixed_case} mixedcasecmp${CMAKE_MATCH_1} PARENT_SCOPE)
    else()
        set(${mixed} mixed-${name} PARENT_SCOPE)
        set(${mixed_case} mixedcase-${name} PARENT_SCOPE)
    endif()
endfunction()

# Adds each checker from relcmp/main.cpp, lists their names in
# relative_checker_programs, and their tolerances, as lines of a manual page,
# in relative_checker_page_table; and for each, the two numbers-among-words
# checkers of the same tolerances from mixedcmp/main.cpp, one whose words keep
# their case and one that ignores it, in mixed_checker_programs and
# mixed_checker_page_table. The checkers that the tests and the benchmark
# name, relcmp6, relcmp4 and relcmp9, are in shipped_relative_checker_names,
# and in shipped_relative_checkers where they are built with the tolerances
# they ship with, taken exactly as above.
function(add_relative_checkers)
    set(names)
    set(table)
    set(mixed_names)
    set(mixed_table)
    set(shipped_names)
    set(shipped_rules)
    foreach(entry IN LISTS shipped_relative_checker_entries)
        read_relative_entry("${entry}")
        list(APPEND shipped_names ${name})
        list(APPEND shipped_rules ${entry_rule})
    endforeach()
    set(shipped)
    foreach(entry IN LISTS CHECKERS_RELATIVE_CHECKERS)
        read_relative_entry("${entry}")
        if(name IN_LIST names OR TARGET ${name})
            message(FATAL_ERROR "CHECKERS_RELATIVE_CHECKERS: the name '${name}' is taken")
        endif()
        if(entry_rule IN_LIST shipped_rules)
            list(APPEND shipped ${name})
        endif()
        add_executable(${name} relcmp/main.cpp)
        target_link_libraries(${name} PRIVATE relative_kind)
        target_compile_definitions(${name} PRIVATE
            RELCMP_ABSOLUTE_SIGNIFICAND=${ABSOLUTE_SIGNIFICAND}u RELCMP_ABSOLUTE_EXPONENT=${ABSOLUTE_EXPONENT}
            RELCMP_RELATIVE_SIGNIFICAND=${RELATIVE_SIGNIFICAND}u RELCMP_RELATIVE_EXPONENT=${RELATIVE_EXPONENT})
        list(APPEND names ${name})
        string(REPLACE "-" "\\-" absolute_text "${absolute}")
        string(REPLACE "-" "\\-" relative_text "${relative}")
        string(APPEND table ".TP\n.B ${name}\n.IR A \" = ${absolute_text}, \" R \" = ${relative_text}\"\n")

        mixed_checker_names(${name} mixed mixed_case)
        set(case_sensitive true)
        foreach(program IN ITEMS ${mixed} ${mixed_case})
            if(program IN_LIST names OR program IN_LIST mixed_names OR TARGET ${program})
                message(FATAL_ERROR "CHECKERS_RELATIVE_CHECKERS: the name '${program}', for '${name}', is taken")
            endif()
            add_executable(${program} mixedcmp/main.cpp)
            target_link_libraries(${program} PRIVATE default_kind)
            target_compile_definitions(${program} PRIVATE
                RELCMP_ABSOLUTE_SIGNIFICAND=${ABSOLUTE_SIGNIFICAND}u RELCMP_ABSOLUTE_EXPONENT=${ABSOLUTE_EXPONENT}
                RELCMP_RELATIVE_SIGNIFICAND=${RELATIVE_SIGNIFICAND}u RELCMP_RELATIVE_EXPONENT=${RELATIVE_EXPONENT}
                MIXEDCMP_CASE_SENSITIVE=${case_sensitive})
            set(case_sensitive false)
            list(APPEND mixed_names ${program})
        endforeach()
        string(APPEND mixed_table ".TP\n.BR ${mixed} \", \" ${mixed_case}\n"
            ".IR A \" = ${absolute_text}, \" R \" = ${relative_text}\"\n")
    endforeach()
    set(relative_checker_programs ${names} PARENT_SCOPE)
    set(relative_checker_page_table "${table}" PARENT_SCOPE)
    set(mixed_checker_programs ${mixed_names} PARENT_SCOPE)
    set(mixed_checker_page_table "${mixed_table}" PARENT_SCOPE)
    set(shipped_relative_checker_names ${shipped_names} PARENT_SCOPE)
    set(shipped_relative_checkers ${shipped} PARENT_SCOPE)
endfunction()
