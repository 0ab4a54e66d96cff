#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzzer at the same time for the given
# number of seconds (default 300). Fails when any of them finds a crash, a leak
# or undefined behaviour; the input that did it is kept in build/fuzz/findings/.
# Each fuzzer starts from its regression inputs (fuzz/regressions/<name>/), its
# seeds (fuzz/seeds/<name>/; the shipped assets for the content fuzzers) and the
# corpus earlier runs grew (build/fuzz/corpus/<name>/).
#   usage: scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

out=build/fuzz
mkdir -p "$out/findings" "$out/logs"

# Seeds of a content fuzzer: each shipped file below a folder of assets/, as an
# input naming that file on its first line (see fuzz/fuzz_assets.h).
content_seeds() {
  local name="$1" folder="$2" excluded="${3:-}" seeds="$out/seeds/$1"
  rm -rf "$seeds" && mkdir -p "$seeds"
  (cd assets && find "$folder" -name '*.json' -type f) | while read -r file; do
    [ -n "$excluded" ] && [[ "$file" == "$excluded"/* ]] && continue
    { printf '%s\n' "$file"; cat "assets/$file"; } >"$seeds/${file//\//_}"
  done
}
content_seeds content_data_fuzzer data data/level_data
content_seeds content_level_fuzzer data/level_data
content_seeds content_template_fuzzer prefabs

pids=() names=()
for bin in "$out"/bin/*_fuzzer; do
  name="$(basename "$bin")"
  dirs=("$out/corpus/$name")
  mkdir -p "${dirs[0]}"
  for d in "$out/seeds/$name" "fuzz/seeds/$name"; do
    [ -d "$d" ] && dirs+=("$d")
  done
  flags=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
         -artifact_prefix="$out/findings/$name-")
  [ -f "fuzz/$name.dict" ] && flags+=(-dict="fuzz/$name.dict")
  regressions=()
  [ -d "fuzz/regressions/$name" ] && regressions=(fuzz/regressions/"$name"/*)
  # The regression inputs run once each at full length, then the fuzzing
  # proper on inputs of a size content files have.
  (
    export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    if [ ${#regressions[@]} -gt 0 ]; then "$bin" "${regressions[@]}"; fi
    "$bin" -max_len=16384 "${flags[@]}" "${dirs[@]}"
  ) >"$out/logs/$name.log" 2>&1 &
  pids+=($!) names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz: ${names[$i]}: nothing found ($(grep -o 'stat::number_of_executed_units: [0-9]*' \
      "$out/logs/${names[$i]}.log" | grep -o '[0-9]*$' || echo '?') runs)"
  else
    failed=1
    echo "fuzz: ${names[$i]}: FOUND A FAULT; log $out/logs/${names[$i]}.log" >&2
    tail -n 40 "$out/logs/${names[$i]}.log" >&2
  fi
done
exit "$failed"
