#!/usr/bin/env bash
# Runs every fuzzer of a build folder on its seed corpus and then for SECONDS more, a few at a time.
#   tests/fuzz/run.sh BUILD_FOLDER SECONDS [NAME...]
# New inputs go to a scratch copy of the corpus, so the checkout stays as it is; a finding is kept in
# BUILD_FOLDER/fuzz-findings/NAME/ and printed, and makes the run fail.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "$1" && pwd)
seconds=$2
shift 2
parallel=${TOBRELLO_FUZZ_JOBS:-3}

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for program in "$build"/fuzz-*; do
        [ -f "$program" ] && [ -x "$program" ] && names+=("${program##*/fuzz-}")
    done
fi
[ ${#names[@]} -gt 0 ] || { echo "no fuzzers in $build" >&2; exit 1; }

one() {
    local name=$1 scratch findings log
    scratch=$(mktemp -d)
    findings=$build/fuzz-findings/$name
    log=$build/fuzz-findings/$name.log
    mkdir -p "$findings"
    [ -d "$here/corpus/$name" ] && cp -r "$here/corpus/$name/." "$scratch/"
    # A run that hangs or grows without bound is a finding too; the outer limit only stops a stuck process.
    timeout $((seconds + 120)) "$build/fuzz-$name" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$scratch" >"$log" 2>&1
    local status=$?
    rm -rf "$scratch"
    local runs
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
    if [ $status -eq 0 ]; then
        echo "fuzz-$name: ${runs:-0} runs, nothing found"
    else
        echo "fuzz-$name: FAILED (exit $status); input in $findings/" >&2
        grep -E 'ERROR|broken:|runtime error|SUMMARY' "$log" | head -5 >&2
        return 1
    fi
}
export -f one
export build seconds here

printf '%s\n' "${names[@]}" | xargs -P "$parallel" -I{} bash -c 'one {}'
