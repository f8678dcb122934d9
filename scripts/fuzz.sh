#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each on its corpus (tests/fuzz/corpus/NAME).
#   scripts/fuzz.sh --brief   a short, repeatable run of each (part of `make test`)
#   scripts/fuzz.sh [SECONDS] a real search, SECONDS per target (default 60; `make fuzz`)
set -eu
cd "$(dirname "$0")/.."
brief=0; seconds=60
case "${1:-}" in
  --brief) brief=1 ;;
  "") ;;
  *) seconds=$1 ;;
esac
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' > "$probe/p.cpp"
if ! command -v clang++ >/dev/null || ! clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  echo "fuzz: skipped: clang++ with libFuzzer is not installed (apt-get install clang)"
  exit 0
fi
dir=build/fuzz
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DBARNSTACK_FUZZ=ON >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc)}" --target fuzz_all
export BARNSTACK_RESOURCES="$PWD/resources"
for target in table_parser import_text save_decoder save_values console_line; do
  seeds="tests/fuzz/corpus/$target"
  work="$dir/work/$target"
  rm -rf "$work"; mkdir -p "$work"
  if [ "$brief" -eq 1 ]; then
    # Fixed seed and run count: the same inputs every time, a few seconds each. save_values
    # starts a game per input, so here it plays its seeds only; `make fuzz` searches further.
    case $target in save_values) runs=0 ;; table_parser) runs=3000 ;; *) runs=20000 ;; esac
    limits=(-seed=1 -runs=$runs -max_total_time=15)
  else
    limits=(-max_total_time="$seconds")
  fi
  echo "fuzz: $target"
  "$dir/tests/fuzz/fuzz_$target" "${limits[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
    -artifact_prefix="$dir/work/$target-" "$work" "$seeds" 2>"$dir/work/$target.log" \
    || { tail -40 "$dir/work/$target.log"; echo "fuzz: $target failed; the input is $dir/work/$target-*"; exit 1; }
  grep -E "^#[0-9]+ +DONE|Done [0-9]+ runs" "$dir/work/$target.log" | tail -1
done
