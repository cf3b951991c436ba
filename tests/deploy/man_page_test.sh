#!/usr/bin/env bash
# man_page_test.sh PAGE: the page renders without a single warning and names
# every report a checker can give.
set -euo pipefail
page=$1

rendered=$(mktemp)
warnings=$(mktemp)
trap 'rm -f "$rendered" "$warnings"' EXIT
# Plain text, without the overstrikes that mark bold and underlined words.
groff -man -Tutf8 -ww -P-cbou "$page" >"$rendered" 2>"$warnings"
if [ -s "$warnings" ]; then
    cat "$warnings"
    exit 1
fi
for heading in NAME SYNOPSIS DESCRIPTION OUTPUT 'EXIT STATUS' 'READING RULES' EXAMPLES; do
    grep -qxF "$heading" "$rendered" || { echo "FAIL: $page has no section $heading"; exit 1; }
done
# Filled text may break a message across lines, so the source is searched.
for message in Accepted 'Wrong answer' 'Cannot open out file' 'Cannot open sol file'; do
    grep -qF "$message" "$page" || { echo "FAIL: $page does not name the report '$message'"; exit 1; }
done
