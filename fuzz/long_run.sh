#!/bin/bash
# Runs each fuzz target for a while from its corpus, then minimises what it had and
# what it found into a fresh folder that replaces fuzz/corpus/<target>. A crash stops
# the run and leaves its input in the target's work folder.
#   long_run.sh <fuzz build folder> <seconds per target> <target>...
set -euo pipefail

build=$1
seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)

for target in "$@"; do
  corpus=$here/corpus/$target
  work=$build/long_run/$target
  dictionary=()
  if [ -f "$here/dictionaries/$target.dict" ]; then
    dictionary=(-dict="$here/dictionaries/$target.dict")
  fi
  rm -rf "$work"
  mkdir -p "$work/found" "$work/merged" "$corpus"
  echo "== $target: fuzzing for $seconds s"
  if ! "$build/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
    "${dictionary[@]}" -artifact_prefix="$work/" "$work/found" "$corpus"; then
    echo "$target failed; its input is in $work/ (commit it to fuzz/regressions/$target/" \
      "once the fault is mended)" >&2
    exit 1
  fi
  "$build/$target" -merge=1 -rss_limit_mb=2048 "$work/merged" "$corpus" "$work/found"
  rm -rf "$corpus"
  mv "$work/merged" "$corpus"
  echo "== $target: $(find "$corpus" -type f | wc -l) inputs kept in $corpus"
done
