#!/usr/bin/env bash
# compare-bench.sh BASE [FILTER]
#
# Times the benchmarks of commit BASE against the working tree in one run.
# BASE is checked out in a temporary git worktree under the build folder; both
# trees are built in Release with only the benchmark programs; then the two
# binaries of each program run alternately, ROUNDS times each, so both see
# the same machine load. For every case it prints the median time of the base,
# of the working tree and their ratio (new / base); a case that exists on one
# side only is printed with "-" on the other.
#
# FILTER is a Google Benchmark regular expression (default: every case).
# Environment:
#   BUILD_DIR  build folder (default <repo>/build-bench)
#   TARGETS    benchmark programs (default "bench_nfe bench_sat bench_boleto_banks")
#   ROUNDS     runs of each binary (default 5)
#   JOBS       build jobs (default 3)
#   MIN_TIME   --benchmark_min_time of each run (default: the library's)
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "usage: $0 BASE [FILTER]" >&2
  exit 2
fi
BASE_REF=$1
FILTER=${2:-.}

ROOT=$(git rev-parse --show-toplevel)
BUILD_DIR=$(realpath -m "${BUILD_DIR:-$ROOT/build-bench}")
TARGETS=${TARGETS:-bench_nfe bench_sat bench_boleto_banks}
ROUNDS=${ROUNDS:-5}
JOBS=${JOBS:-3}
MIN_TIME=${MIN_TIME:-}

BASE_SHA=$(git -C "$ROOT" rev-parse --verify "$BASE_REF^{commit}")
BASE_SRC=$BUILD_DIR/base-src
RESULTS=$BUILD_DIR/results
mkdir -p "$BUILD_DIR"

cleanup() {
  if [[ -d $BASE_SRC ]]; then
    git -C "$ROOT" worktree remove --force "$BASE_SRC"
  fi
}
trap cleanup EXIT

cleanup
git -C "$ROOT" worktree add --detach --quiet "$BASE_SRC" "$BASE_SHA"

# The nodejs references run from their source folder; the base borrows the
# working tree's installed packages when its package-lock.json is the same.
while IFS= read -r -d '' modules; do
  dir=$(dirname "${modules#"$ROOT"/}")
  if [[ -d $BASE_SRC/$dir && ! -e $BASE_SRC/$dir/node_modules ]] &&
     cmp -s "$ROOT/$dir/package-lock.json" "$BASE_SRC/$dir/package-lock.json"; then
    ln -s "$modules" "$BASE_SRC/$dir/node_modules"
  fi
done < <(find "$ROOT/bench" -maxdepth 2 -name node_modules -type d -print0)

build() {  # build <source> <binary folder>
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERO_SANITIZE=OFF \
    -DVERO_BUILD_TESTS=ON -DVERO_BUILD_BENCH=ON > "$2.configure.log" 2>&1 ||
    { cat "$2.configure.log" >&2; return 1; }
  local present=() known
  known=$(ninja -C "$2" -t targets all)
  for t in $TARGETS; do
    if grep -q "^$t:" <<< "$known"; then present+=("$t"); fi
  done
  [[ ${#present[@]} -gt 0 ]] || return 0
  cmake --build "$2" -j "$JOBS" --target "${present[@]}" > "$2.build.log" 2>&1 ||
    { tail -n 40 "$2.build.log" >&2; return 1; }
}

echo "building base $BASE_SHA and the working tree (Release) ..." >&2
build "$BASE_SRC" "$BUILD_DIR/base"
build "$ROOT" "$BUILD_DIR/new"

rm -rf "$RESULTS"
mkdir -p "$RESULTS"
extra=()
[[ -n $MIN_TIME ]] && extra+=("--benchmark_min_time=$MIN_TIME")
for ((r = 1; r <= ROUNDS; r++)); do
  for t in $TARGETS; do
    for side in base new; do
      bin=$(find "$BUILD_DIR/$side" -type f -name "$t" -perm -u+x -print -quit)
      [[ -n $bin ]] || continue
      echo "round $r/$ROUNDS: $side $t" >&2
      # From its build folder: the programs find their helpers' sources
      # relative to it.
      (cd "$BUILD_DIR/$side" && "$bin" --benchmark_filter="$FILTER" --benchmark_format=json \
        --benchmark_out="$RESULTS/$side.$t.$r.json" --benchmark_out_format=json "${extra[@]}" > /dev/null) ||
        echo "warning: $side $t exited with $?" >&2
    done
  done
done

python3 - "$RESULTS" "$BASE_SHA" <<'EOF'
import glob, json, os, statistics, sys

results, base_sha = sys.argv[1], sys.argv[2]
to_ns = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
times = {}   # (program, case) -> side -> [ns]
errors = {}  # (program, case) -> side -> message
order = []
for path in sorted(glob.glob(os.path.join(results, "*.json"))):
    side, program = os.path.basename(path).split(".")[:2]
    try:
        with open(path) as f:
            data = json.load(f)
    except (OSError, ValueError):
        continue
    for b in data.get("benchmarks", []):
        if b.get("run_type") == "aggregate":
            continue
        key = (program, b["name"])
        if key not in times:
            times[key] = {}
            order.append(key)
        if b.get("error_occurred"):
            errors.setdefault(key, {})[side] = b.get("error_message", "error")
            continue
        times[key].setdefault(side, []).append(b["real_time"] * to_ns[b.get("time_unit", "ns")])

def show(ns):
    for unit, f in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= f:
            return "%.3f %s" % (ns / f, unit)
    return "%.1f ns" % ns

print("base %s against the working tree; median real time of each case" % base_sha[:10])
w = max([len("%s %s" % k) for k in order] + [4])
print("%-*s %14s %14s %8s" % (w, "case", "base", "new", "new/base"))
for key in sorted(order):
    sides = times[key]
    cells = []
    for side in ("base", "new"):
        if side in sides:
            cells.append(statistics.median(sides[side]))
        else:
            cells.append(None)
    b, n = cells
    ratio = "%.3f" % (n / b) if b and n else "-"
    line = "%-*s %14s %14s %8s" % (w, "%s %s" % key, show(b) if b else "-", show(n) if n else "-", ratio)
    err = errors.get(key)
    if err:
        line += "   (" + "; ".join("%s: %s" % kv for kv in sorted(err.items())) + ")"
    print(line)
EOF
