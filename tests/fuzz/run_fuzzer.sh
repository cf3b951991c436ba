#!/usr/bin/env bash
# Runs one fuzz target for a bounded time, from its seeds and from what earlier
# runs found, and fails on the first input that crashes it, hangs it, makes it
# allocate without bound or makes it disagree with its reference. That input is
# left beside the corpus, named crash-*, timeout-*, oom-* or leak-*. No single
# allocation may pass 64 MiB: nothing the checkers or references do needs one.
# An input runs in milliseconds; the 30-second limit for one is that loose
# because a busy machine has been seen to stall every process for 25 seconds.
# Usage: run_fuzzer.sh FUZZER SEEDS CORPUS SECONDS
# CHECKERS_FUZZ_SECONDS, when set, overrides SECONDS.
set -euo pipefail
fuzzer=$1 seeds=$2 corpus=$3
seconds=${CHECKERS_FUZZ_SECONDS:-$4}

# New inputs go to the first folder only, so the seeds in the source tree stay as they are.
mkdir -p "$corpus"
exec "$fuzzer" -max_total_time="$seconds" -timeout=30 -malloc_limit_mb=64 -print_final_stats=1 \
    -artifact_prefix="$corpus-" "$corpus" "$seeds"
