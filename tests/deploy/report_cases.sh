# The reports that a deployed checker must give, whatever its surroundings.
# Sourced by the deployment tests. Before calling check_reports, the caller
# sets case_dir (where each case's "out" and "sol" are written) and defines
# run_checker OUT_NAME SOL_NAME, which runs the checker under test on the files
# of those names in case_dir ("missing" names one that does not exist).

failures=0

# expect REPORT STATUS OUT_TEXT SOL_TEXT [OUT_NAME SOL_NAME]
expect() {
    local report=$1 status=$2 out_name=${5:-out} sol_name=${6:-sol}
    printf '%s' "$3" >"$case_dir/out"
    printf '%s' "$4" >"$case_dir/sol"
    local actual_status=0
    run_checker "$out_name" "$sol_name" >"$report_dir/stdout" 2>"$report_dir/stderr" || actual_status=$?
    printf '%s\n' "$report" >"$report_dir/expected"
    if ! cmp -s "$report_dir/stdout" "$report_dir/expected" || [ -s "$report_dir/stderr" ] ||
        [ "$actual_status" -ne "$status" ]; then
        printf 'FAIL: out %q in %s, sol %q in %s: expected %q, status %s\n' "$3" "$out_name" "$4" "$sol_name" "$report" "$status"
        echo "  got status $actual_status, stdout:"
        od -c "$report_dir/stdout" | sed 's/^/    /'
        echo "  stderr:"
        sed 's/^/    /' "$report_dir/stderr"
        failures=$((failures + 1))
    fi
}

cases_exactcmp() {
    expect $'10\nAccepted' 0 '1 2 3' $'1\n2\n3\n'
    expect $'10\nAccepted' 0 '-9223372036854775808 +9223372036854775807' $'-9223372036854775808\r\n9223372036854775807\r\n'
    expect $'0\nWrong answer' 0 '7.0' '7'
}

cases_nearcmp() {
    expect $'10\nAccepted' 0 '1 2.5 inf 0x1.8p1' $'1.000001\r\n2.4999990\r\nINF\r\n3\r\n'
    expect $'0\nWrong answer' 0 '1,5' '1.5'
    expect $'0\nWrong answer' 0 '1' '1.000002'
}

cases_bigcmp() {
    expect $'10\nAccepted' 0 '-000 123456789012345678901234567890' $'+0\r\n0123456789012345678901234567890\r\n'
    expect $'0\nWrong answer' 0 '18446744073709551616' '18446744073709551615'
}

cases_tokencmp() {
    expect $'10\nAccepted' 0 'a b' $'a\r\nb\r\n'
    expect $'0\nWrong answer' 0 'a' $'a\001'
}

cases_casecmp() {
    expect $'10\nAccepted' 0 'HeLLo' 'hello'
    expect $'0\nWrong answer' 0 '[' '{'
}

cases_yesnocmp() {
    expect $'10\nAccepted' 0 $'YES\nno' 'yes NO'
    expect $'0\nWrong answer' 0 'maybe' 'maybe'
}

cases_linecmp() {
    expect $'10\nAccepted' 0 $'1  2\r\n3\n\n' $'1 2\n3'
    expect $'0\nWrong answer' 0 '1 2 3' $'1 2\n3'
}

# A relative-tolerance checker, whatever its tolerances (each below 1e18,
# the relative one below 1), and relcmp6's own boundaries.
cases_relative() {
    expect $'10\nAccepted' 0 '1 2.5 inf 0x1.8p1' $'1.0\r\n2.50\r\nINF\r\n3\r\n'
    expect $'0\nWrong answer' 0 '1,5' '1.5e40'
    expect $'0\nWrong answer' 0 '1' '1e40'
}

cases_relcmp6() {
    cases_relative
    expect $'10\nAccepted' 0 '2.015838 10.079190' $'2.015839\n10.079191\n'
    expect $'0\nWrong answer' 0 '0.100000' '0.1000010000000000001'
}

cases_textcmp() {
    expect $'10\nAccepted' 0 $'Case 1: yes \r\n\n\n' 'Case 1: yes'
    expect $'0\nWrong answer' 0 $'1  2\n' $'1 2\n'
}

cases_bytecmp() {
    expect $'10\nAccepted' 0 $'1 2\n' $'1 2\n'
    expect $'0\nWrong answer' 0 '1 2' $'1 2\n'
}

# A numbers-among-words checker, whatever its tolerances and whether its
# words keep their case, and mixedcmp6's and mixedcasecmp6's own words.
cases_mixed() {
    expect $'10\nAccepted' 0 'Case #1: 1 word' $'Case #1: 1.0\r\nword\r\n'
    expect $'0\nWrong answer' 0 'Case #1: 0x10' 'Case #1: 16'
    expect $'0\nWrong answer' 0 'Case #1: 1' 'Case #1: 1e40'
}

cases_mixedcmp6() {
    cases_mixed
    expect $'10\nAccepted' 0 'x 2.015838' 'x 2.015839'
    expect $'0\nWrong answer' 0 'X 1' 'x 1'
}

cases_mixedcasecmp6() {
    cases_mixed
    expect $'10\nAccepted' 0 'X 4.5000001' 'x 4.5'
}

cases_sortedtokencmp() {
    expect $'10\nAccepted' 0 '3 1 2 1' $'1\r\n1\r\n2\r\n3\r\n'
    expect $'0\nWrong answer' 0 '1 1 2' '1 2 2'
}

cases_sortedintcmp() {
    expect $'10\nAccepted' 0 '7 -3 +5 007' $'5\n7\n-3\n7\n'
    expect $'0\nWrong answer' 0 '1 2 3' '3 2 1 1'
}

cases_sortedbigcmp() {
    expect $'10\nAccepted' 0 '123456789012345678901234567890 -000' $'0\r\n0123456789012345678901234567890\r\n'
    expect $'0\nWrong answer' 0 '18446744073709551616 1' '1 18446744073709551615'
}

cases_sortedlinecmp() {
    expect $'10\nAccepted' 0 $'c d\n\na  b\r\n' $'a b\nc d'
    expect $'0\nWrong answer' 0 $'a b\nb a' $'a b\na b'
}

# A sorted relative-tolerance checker, whatever its tolerances.
cases_sorted_relative() {
    expect $'10\nAccepted' 0 '3 inf 2.5 1' $'1.0\r\n2.50\r\nINF\r\n0x1.8p1\r\n'
    expect $'0\nWrong answer' 0 '1 1' '1 1e40'
}

cases_testcasetokencmp() {
    expect $'10\nAccepted' 0 $'Case #1: a b\r\nCase #2:\r\n' $'Case #1:\na\nb\nCase #2:'
    expect $'0\nWrong answer' 0 $'Case #1: a\nCase #3: b\n' $'Case #1: a\nCase #2: b\n'
}

cases_testcaseintcmp() {
    expect $'10\nAccepted' 0 $'Case #1: 007 -0\nCase #2: +5' $'Case #1: 7 0\r\nCase #2: 5\r\n'
    expect $'0\nWrong answer' 0 $'Case #1: 5 6\n' $'Case #1: 5\nCase #2: 6\n'
}

# A testcase relative-tolerance checker, whatever its tolerances.
cases_testcase_relative() {
    expect $'10\nAccepted' 0 $'Case #1: 1 2.5\nCase #2: inf' $'Case #1:\r\n1.0 2.50\r\nCase #2: INF\r\n'
    expect $'0\nWrong answer' 0 $'Case 1: 1\n' $'Case #1: 1\n'
}

# Whether PROGRAM, where it is relcmp6 or a checker made from it, is built
# with the tolerances it ships with: RELATIVE_CHECKERS_AS_SHIPPED names the
# relative-tolerance checkers that are (all three, where it is unset).
tolerances_as_shipped() {
    local checker=${1/mixedcasecmp/relcmp}
    checker=${checker/mixedcmp/relcmp}
    [[ $checker != relcmp* || " ${RELATIVE_CHECKERS_AS_SHIPPED-relcmp6 relcmp4 relcmp9} " == *" $checker "* ]]
}

# check_reports PROGRAM: runs PROGRAM's cases (a numbers-among-words, a sorted
# relative-tolerance, a testcase relative-tolerance or a relative-tolerance
# checker's, for one built under another name or with other tolerances than it
# ships with) and the two files that do not open, and exits 1 after all of
# them if any failed.
check_reports() {
    report_dir=$(mktemp -d)
    if declare -F "cases_$1" >/dev/null && tolerances_as_shipped "$1"; then
        "cases_$1"
    elif [[ $1 == mixed* ]]; then
        cases_mixed
    elif [[ $1 == sorted* ]]; then
        cases_sorted_relative
    elif [[ $1 == testcase* ]]; then
        cases_testcase_relative
    else
        cases_relative
    fi
    expect $'0\nCannot open out file' 1 '1' '1' missing sol
    expect $'0\nCannot open sol file' 1 '1' '1' out missing
    rm -rf "$report_dir"
    [ "$failures" -eq 0 ] || exit 1
}
