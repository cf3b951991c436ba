#!/usr/bin/env bash
# static_binary_test.sh environment|chroot PROGRAM BINARY
# A static checker must run where the judge puts it: with an empty environment,
# and inside an empty chroot that holds only the binary and the two files
# (which needs root; without it the chroot run is skipped with status 77).
set -euo pipefail
mode=$1 program=$2 binary=$3
source "$(dirname "$0")/report_cases.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case $mode in
environment)
    # No program interpreter and no shared libraries to find.
    if readelf --program-headers --dynamic "$binary" | grep -E 'INTERP|NEEDED'; then
        echo "FAIL: $binary is not statically linked"
        exit 1
    fi
    case_dir=$work
    run_checker() { env -i "$binary" ignored "$case_dir/$1" "$case_dir/$2"; }
    ;;
chroot)
    if [ "$(id -u)" -ne 0 ]; then
        echo "chroot needs root: skipped"
        exit 77
    fi
    case_dir=$work/root
    mkdir "$case_dir"
    cp "$binary" "$case_dir/$program"
    chroot=$(command -v chroot)
    run_checker() { env -i "$chroot" "$case_dir" "/$program" ignored "/$1" "/$2"; }
    ;;
esac

check_reports "$program"
