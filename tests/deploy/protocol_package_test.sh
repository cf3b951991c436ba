#!/usr/bin/env bash
# protocol_package_test.sh PACKAGE_DIR VERSION ARCHITECTURE "PROTOCOLS..." "CHECKERS..." "KATTIS_ONLY..."
# The .tar.gz holds every checker under every protocol in lib/checkers, and
# the Kattis protocol's own programs under it, as the .deb does, each one
# static and judging under an empty environment and a 32 KiB stack limit as
# its protocol says; and the DOMjudge zip and the Kattis package folders of
# each hold to the judges' tools' rules (validator_folders_test.sh).
set -euo pipefail
packages=$1 version=$2 architecture=$3
read -ra protocols <<<"$4"
read -ra checkers <<<"$5"
read -ra kattis_only <<<"${6:-}"

source "$(dirname "$0")/failures.sh"

tarball=checkers-$version-$architecture
tar -xzf "$packages/$tarball.tar.gz" -C "$work"
lib=$work/$tarball/lib/checkers
diff <(dpkg-deb --fsys-tarfile "$packages/checkers_${version}_${architecture}.deb" | tar -t | grep '^\./usr/lib/checkers/.' |
    sed 's|^\./usr/||; s|/$||' | sort) <(cd "$work/$tarball" && find lib/checkers -mindepth 1 | sort) ||
    fail "the .deb and the .tar.gz hold different files in lib/checkers"

mkdir "$work/feedback"
# An answer that each kind accepts as it is, and one it rejects.
answers() {
    if [ "$1" = yesnocmp ]; then
        printf 'yes no yes\n' | tee "$work/sol" >"$work/same"
        printf 'yes no no\n' >"$work/differs"
    elif [[ $1 == testcase* ]]; then
        printf 'Case #1: 1 2 3\n' | tee "$work/sol" >"$work/same"
        printf 'Case #1: 1 2 4\n' >"$work/differs"
    else
        printf '1 2 3\n' | tee "$work/sol" >"$work/same"
        printf '1 2 4\n' >"$work/differs"
    fi
}
# judge PROTOCOL BINARY OUT: what the judge reads of the verdict, from a run
# under the stack limit that judges give contestants.
bare() { (ulimit -s 32 && exec env -i "$@"); }
judge() {
    local status=0
    case $1 in
    testlib) bare "$2" in "$work/$3" "$work/sol" 2>/dev/null || status=$? ;;
    kattis) bare "$2" in "$work/sol" "$work/feedback" <"$work/$3" || status=$? ;;
    cms) status=$(bare "$2" in "$work/sol" "$work/$3" 2>/dev/null) ;;
    esac
    echo "$status"
}
declare -A accepted=([testlib]=0 [kattis]=42 [cms]=1.0)
declare -A rejected=([testlib]=1 [kattis]=43 [cms]=0.0)

for protocol in "${protocols[@]}"; do
    programs=("${checkers[@]}")
    [ "$protocol" = kattis ] && programs+=("${kattis_only[@]}")
    for checker in "${programs[@]}"; do
        binary=$lib/$protocol/$checker
        [ -x "$binary" ] || { fail "lib/checkers/$protocol/$checker is not there"; continue; }
        if readelf --program-headers --dynamic "$binary" | grep -qE 'INTERP|NEEDED'; then
            fail "$protocol/$checker is not statically linked"
        fi
        answers "$checker"
        [ "$(judge "$protocol" "$binary" same)" = "${accepted[$protocol]}" ] || fail "$protocol/$checker does not accept"
        [ "$(judge "$protocol" "$binary" differs)" = "${rejected[$protocol]}" ] || fail "$protocol/$checker does not reject"
    done
done

"$(dirname "$0")/validator_folders_test.sh" "$lib" "${checkers[*]} ${kattis_only[*]}" ||
    fail "the DOMjudge zips and Kattis package folders in the .tar.gz"

[ "$failures" -eq 0 ]
