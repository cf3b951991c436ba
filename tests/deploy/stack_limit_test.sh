#!/usr/bin/env bash
# stack_limit_test.sh PROGRAM BINARY
# A judge may run a checker under the stack limit it gives contestants; the
# programs must give their normal reports under a limit of 32 KiB, and
# explaincmp must not die under 24 KiB beside two paths of 3.8 KB, nor under
# 16 KiB with short ones, under a judge's protocol too.
set -euo pipefail
program=$1 binary=$2
stack_kib=32
source "$(dirname "$0")/report_cases.sh"

case_dir=$(mktemp -d)
trap 'rm -rf "$case_dir"' EXIT

if [ "$program" != explaincmp ]; then
    run_checker() { (ulimit -s "$stack_kib" && exec "$binary" ignored "$case_dir/$1" "$case_dir/$2"); }
    check_reports "$program"
    exit 0
fi

# explaincmp: the first line of its report and its exit status, for each kind.
explain() {
    local expected=$1 status=$2 kind=$3 out_name=$4
    printf '1 2 3\n' >"$case_dir/sol"
    local actual_status=0 first_line
    (ulimit -s "$stack_kib" && exec "$binary" "$kind" "$case_dir/$out_name" "$case_dir/sol") \
        >"$case_dir/report" 2>/dev/null || actual_status=$?
    first_line=$(head -n 1 "$case_dir/report")
    if [[ $first_line != "$expected"* ]] || [ "$actual_status" -ne "$status" ]; then
        printf 'FAIL: explaincmp %s on %s: expected %q and status %s, got %q and status %s\n' \
            "$kind" "$out_name" "$expected" "$status" "$first_line" "$actual_status"
        failures=$((failures + 1))
    fi
}
printf '1 2 3' >"$case_dir/same"
printf '1 2 4' >"$case_dir/other"
# Each kind by its checker's name, which explaincmp takes for its word; of
# the relative-tolerance ones, RELATIVE_CHECKER, the build's first.
for checker in exactcmp nearcmp bigcmp tokencmp casecmp linecmp "${RELATIVE_CHECKER:-relcmp6}" defaultcmp; do
    explain "$checker: Accepted" 0 "$checker" same
    explain "$checker: Wrong answer" 1 "$checker" other
    explain "$checker: Cannot open out file" 2 "$checker" missing
done

# The kernel starts the stack at a random depth within its first pages, below
# the arguments, so that one run may pass by luck: each case runs many times,
# with an empty environment (exec -c, as env -i, itself a dynamic program,
# would take part of the limit).
# [input=FILE] survives LABEL LIMIT_KIB RUNS ARGUMENTS...
# Each run reads standard input from the start of FILE (/dev/null if unset).
survives() {
    local label=$1 limit=$2 runs=$3
    shift 3
    local run status
    for ((run = 0; run < runs; run++)); do
        status=0
        (ulimit -s "$limit" && exec -c "$binary" "$@") <"${input:-/dev/null}" >/dev/null 2>&1 || status=$?
        if [ "$status" -gt 128 ]; then
            printf 'FAIL: explaincmp %s under ulimit -s %s died of signal %s in run %s\n' \
                "$label" "$limit" "$((status - 128))" "$((run + 1))"
            failures=$((failures + 1))
            return
        fi
    done
}
long_name=$(printf '%03800d' 0)
# The relative-tolerance kinds are left out: relcmp's exact rule, which
# explaincmp runs on the pair that decided, takes some 5 KiB of stack of its
# own (they keep to the 32 KiB above).
for kind in exact near big tokens case yesno lines; do
    for json in "" --json; do
        survives "$json $kind, two missing long paths" 24 40 $json "$kind" "$case_dir/$long_name-out" "$case_dir/$long_name-sol"
        survives "$json $kind, a missing file" 16 40 $json "$kind" "$case_dir/missing" "$case_dir/sol"
        survives "$json $kind, a wrong answer" 16 40 $json "$kind" "$case_dir/other" "$case_dir/sol"
    done
done
survives "with a kind it does not know" 16 40 foo "$case_dir/other" "$case_dir/sol"
# Under a judge's protocol, the protocol's own run and message come after the
# explanation; defaultcmp under a tolerance runs relcmp's exact rule too.
for kind in exact tokens lines; do
    survives "--protocol testlib $kind, a wrong answer" 16 40 --protocol testlib "$kind" in "$case_dir/other" "$case_dir/sol" "$case_dir/report" -appes
    survives "--protocol cms $kind, a wrong answer" 16 40 --protocol cms "$kind" in "$case_dir/sol" "$case_dir/other"
done
# The Kattis protocol's output comes on standard input, which explaincmp
# copies into an unnamed temporary file: a path buffer of 4 KiB there once
# took the last of the room, in one run of some fifty, as the kernel's random
# offset left it, so these run many more times.
mkdir -p "$case_dir/feedback"
for kind in exact tokens lines; do
    for json in "" --json; do
        input="$case_dir/other" survives "$json --protocol kattis $kind, a wrong answer" 16 200 \
            $json --protocol kattis "$kind" in "$case_dir/sol" "$case_dir/feedback"
    done
done
survives "default under a tolerance, a wrong answer" 32 40 default "$case_dir/other" "$case_dir/sol" float_tolerance 1e-6
[ "$failures" -eq 0 ]
