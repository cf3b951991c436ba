#!/usr/bin/env bash
# source_package_test.sh PACKAGE_DIR NAME SOURCE_DIR
# The source package NAME.tar.gz in PACKAGE_DIR holds, under NAME/, every file
# and folder of SOURCE_DIR but build/ and .git, owned by root and with the
# modes a checkout has (so that the scripts run after unpacking), and
# SHA256SUMS beside it lists it.
set -euo pipefail
packages=$1 name=$2 source=$3
package=$name.tar.gz

(cd "$packages" && grep -E "^[0-9a-f]{64}  $package\$" SHA256SUMS | sha256sum --check --quiet) ||
    { echo "FAIL: SHA256SUMS does not list $package, or its checksum is not that of the package"; exit 1; }

expected=$(
    echo "drwxr-xr-x root/root $name/"
    cd "$source"
    find . -mindepth 1 \( -path ./build -o -path ./.git \) -prune -o \
        -type d -printf "drwxr-xr-x root/root $name/%P/\n" -o \
        -perm -u+x -printf "-rwxr-xr-x root/root $name/%P\n" -o \
        -printf "-rw-r--r-- root/root $name/%P\n" | sort -k 3
)
packaged=$(tar --list --verbose --gzip --file="$packages/$package" | awk '{ print $1, $2, $6 }' | sort -k 3)
if [ "$packaged" != "$expected" ]; then
    echo "FAIL: $package does not hold the source tree (< packaged, > source tree):"
    diff <(echo "$packaged") <(echo "$expected") || true
    exit 1
fi
