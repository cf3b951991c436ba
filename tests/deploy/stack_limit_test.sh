#!/usr/bin/env bash
# stack_limit_test.sh PROGRAM BINARY
# A judge may run a checker under the stack limit it gives contestants; the
# programs must give their normal reports under a limit of 32 KiB.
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

# explaincmp: the first line of its report and its exit status, for either kind.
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
for kind in exact near; do
    explain "${kind}cmp: Accepted" 0 "$kind" same
    explain "${kind}cmp: Wrong answer" 1 "$kind" other
    explain "${kind}cmp: Cannot open out file" 2 "$kind" missing
done
[ "$failures" -eq 0 ]
