#!/usr/bin/env bash
# lintian_test.sh DEB: Debian's package checker, with every tag shown down to
# the informational ones, has nothing to say. The one tag the package expects,
# statically-linked-binary, is overridden inside it; an override that no
# longer applies is itself a tag.
set -euo pipefail
deb=$1

status=0
report=$(lintian --display-info "$deb" 2>&1) || status=$?
# lintian's own remark on being run as root is about the run, not the package.
report=$(grep -vxF 'running with root privileges is not recommended!' <<<"$report" || true)
if [ "$status" -ne 0 ] || [ -n "$report" ]; then
    echo "FAIL: lintian on $deb (status $status):"
    echo "$report"
    exit 1
fi
