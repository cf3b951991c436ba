#!/usr/bin/env bash
# deb_install_test.sh CPACK_CONFIG VERSION ARCHITECTURE PROGRAM...
# Makes the packages, installs the .deb with dpkg into a scratch root and runs
# the installed checkers there; checks that the .tar.gz holds the same files.
set -euo pipefail
config=$1 version=$2 architecture=$3
shift 3
programs=("$@")
source "$(dirname "$0")/report_cases.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cpack --config "$config" -B "$work/packages" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi

shipped=(share/doc/checkers/README.md share/doc/checkers/LICENSE)
for program in "${programs[@]}"; do
    shipped+=("bin/$program" "share/man/man1/$program.1")
done

root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# dpkg wants root even for a scratch root; fakeroot stands in without it.
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(fakeroot)
[ "$architecture" = "$(dpkg --print-architecture)" ] ||
    "${as_root[@]}" dpkg --root="$root" --add-architecture "$architecture"
"${as_root[@]}" dpkg --root="$root" --install "$work/packages/checkers_${version}_${architecture}.deb"

installed=$(dpkg --root="$root" --status checkers)
for field in "Version: $version" "Architecture: $architecture" "Status: install ok installed"; do
    grep -qxF "$field" <<<"$installed" || { echo "FAIL: installed package lacks '$field'"; echo "$installed"; exit 1; }
done
tarball=checkers-$version-$architecture
listed=$(tar -tzf "$work/packages/$tarball.tar.gz")
for file in "${shipped[@]}"; do
    [ -f "$root/usr/$file" ] || { echo "FAIL: the .deb did not install /usr/$file"; exit 1; }
    grep -qxF "$tarball/$file" <<<"$listed" || { echo "FAIL: $tarball.tar.gz lacks $file"; exit 1; }
done

case_dir=$work
for program in "${programs[@]}"; do
    run_checker() { env -i "$root/usr/bin/$program" ignored "$case_dir/$1" "$case_dir/$2"; }
    check_reports "$program"
done
