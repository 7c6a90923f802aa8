#!/usr/bin/env bash
# bench.sh [FILTER]
#
# Builds every benchmark program of bench/ in Release in a folder of its
# own, runs each one and prints one table: the work, our figure, the
# reference's figure from the same run and their ratio (ours / reference;
# below 1 is ours ahead, except for a rate). The rows come from
# bench/pares.txt; a case no row names is listed with no reference.
#
# FILTER is a Google Benchmark regular expression (default: every case).
# Environment:
#   BUILD_DIR  build folder (default <repo>/build-bench-all)
#   TARGETS    benchmark programs (default: every one bench/ defines)
#   ROUNDS     runs of each program, the programs taking turns; the table
#              shows the median of the rounds (default 1)
#   MIN_TIME   --benchmark_min_time in seconds of the cases without a fixed
#              count (default 0.2)
#   TIMEOUT    seconds one run of a program may take (default 1200)
#   JOBS       build jobs (default 4)
#   NO_NPM     set to skip installing the npm references
set -euo pipefail

if [[ $# -gt 1 ]]; then
  echo "usage: $0 [FILTER]" >&2
  exit 2
fi
FILTER=${1:-.}

ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
BUILD_DIR=$(realpath -m "${BUILD_DIR:-$ROOT/build-bench-all}")
ROUNDS=${ROUNDS:-1}
MIN_TIME=${MIN_TIME:-0.2}
TIMEOUT=${TIMEOUT:-1200}
JOBS=${JOBS:-4}
RESULTS=$BUILD_DIR/bench-results
mkdir -p "$BUILD_DIR"

# The npm references, at the versions their lock files pin.
if [[ -z ${NO_NPM:-} ]] && command -v npm > /dev/null; then
  npm_dirs=()
  for lock in bench/*/package-lock.json; do npm_dirs+=("$(dirname "$lock")"); done
  bash scripts/install-npm.sh "${npm_dirs[@]}" || echo "warning: the cases of those references will be skipped" >&2
fi

launcher=()
if command -v ccache > /dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
# The tests' folders too: some programs run a fake library built there.
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERO_SANITIZE=OFF \
  -DVERO_BUILD_TESTS=ON -DVERO_BUILD_BENCH=ON -DVERO_WINDOW=ON "${launcher[@]}" > "$BUILD_DIR/bench-configure.log" 2>&1 ||
  { cat "$BUILD_DIR/bench-configure.log" >&2; exit 1; }

known=$(ninja -C "$BUILD_DIR" -t targets all)
if [[ -z ${TARGETS:-} ]]; then
  TARGETS=$(sed -n 's/^ *vero_add_bench(\([A-Za-z0-9_]*\).*/\1/p' bench/*/CMakeLists.txt | sort -u | tr '\n' ' ')
fi
present=()
for t in $TARGETS; do
  if grep -q "^$t:" <<< "$known"; then present+=("$t"); else echo "not in this build: $t" >&2; fi
done
[[ ${#present[@]} -gt 0 ]] || { echo "no benchmark program to run" >&2; exit 1; }

echo "building ${#present[@]} programs in $BUILD_DIR (Release) ..." >&2
cmake --build "$BUILD_DIR" -j "$JOBS" --target "${present[@]}" > "$BUILD_DIR/bench-build.log" 2>&1 ||
  { tail -n 40 "$BUILD_DIR/bench-build.log" >&2; exit 1; }

rm -rf "$RESULTS"
mkdir -p "$RESULTS"
for ((r = 1; r <= ROUNDS; r++)); do
  for t in "${present[@]}"; do
    bin=$(find "$BUILD_DIR" -type f -name "$t" -perm -u+x -print -quit)
    [[ -n $bin ]] || { echo "warning: no binary for $t" >&2; continue; }
    start=$SECONDS
    # From the build folder, as the programs find their helpers from there.
    rc=0
    (cd "$BUILD_DIR" && timeout --kill-after=30 "$TIMEOUT" "$bin" --benchmark_filter="$FILTER" \
      --benchmark_min_time="$MIN_TIME" --benchmark_out="$RESULTS/$t.$r.json" --benchmark_out_format=json \
      > "$RESULTS/$t.$r.log" 2>&1) || rc=$?
    printf 'round %d/%d: %-30s %5ds%s\n' "$r" "$ROUNDS" "$t" $((SECONDS - start)) \
      "$([[ $rc -eq 0 ]] || echo "  exit $rc, see $RESULTS/$t.$r.log")" >&2
  done
done

python3 - "$RESULTS" "$ROOT/bench/pares.txt" <<'EOF'
import glob, json, os, re, statistics, sys

results, pairs_file = sys.argv[1], sys.argv[2]
TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
DROP = re.compile(r"^(iterations:\d+|real_time|manual_time|process_time|min_(?:warmup_)?time:[0-9.e+-]+s?|repeats:\d+|threads:\d+)$")


def clean(name):
    return "/".join(p for p in name.split("/") if not DROP.match(p))


# program -> case -> {"time": [ns], "counters": {name: [values]}, "error": text}
runs, order = {}, {}
for path in sorted(glob.glob(os.path.join(results, "*.json"))):
    program = os.path.basename(path).split(".")[0]
    try:
        with open(path) as f:
            data = json.load(f)
    except (OSError, ValueError):
        continue
    cases = runs.setdefault(program, {})
    seen = order.setdefault(program, [])
    for b in data.get("benchmarks", []):
        if b.get("run_type") == "aggregate":
            continue
        name = clean(b.get("run_name", b["name"]))
        case = cases.setdefault(name, {"time": [], "counters": {}, "error": None})
        if name not in seen:
            seen.append(name)
        if b.get("error_occurred"):
            case["error"] = b.get("error_message", "error")
            continue
        case["time"].append(b["real_time"] * TO_NS[b.get("time_unit", "ns")])
        for k, v in b.items():
            if isinstance(v, (int, float)) and k not in (
                "real_time", "cpu_time", "iterations", "repetitions", "repetition_index",
                "threads", "family_index", "per_family_instance_index"):
                case["counters"].setdefault(k, []).append(float(v))


def kind_of(counter):
    """'time' with its factor to ns, or 'rate', or None for a plain number."""
    if counter.endswith("_req_s") or counter.endswith("_per_second"):
        return "rate", 1.0
    for suffix, f in (("_ns", 1.0), ("_us", 1e3), ("_ms", 1e6), ("_s", 1e9)):
        if counter.endswith(suffix):
            return "time", f
    return None, 1.0


class Missing(Exception):
    pass


def split_term(term, is_name):
    """(name, counter) of CASE or CASE:counter; a name may hold a colon of its own."""
    if is_name(term) or ":" not in term:
        return term, ""
    name, _, counter = term.rpartition(":")
    return name, counter


def figure(program, term, used):
    """(kind, value) of one term."""
    cases = runs.get(program, {})
    name, counter = split_term(term, lambda t: t in cases)
    case = cases.get(name)
    if case is None:
        raise Missing("no case %s" % name)
    used.add(name)
    if case["error"]:
        raise Missing(case["error"])
    if counter:
        values = case["counters"].get(counter)
        if not values:
            raise Missing("no counter %s of %s" % (counter, name))
        kind, f = kind_of(counter)
        if kind is None:
            raise Missing("counter %s is no time" % counter)
        return kind, statistics.median(values) * f
    if not case["time"]:
        raise Missing("no time for %s" % name)
    return "time", statistics.median(case["time"])


def total(program, field, used):
    kinds, value = set(), 0.0
    for term in [t.strip() for t in field.split(" + ")]:
        kind, v = figure(program, term, used)
        kinds.add(kind)
        value += v
    if len(kinds) != 1:
        raise Missing("times and rates summed")
    return kinds.pop(), value


def show(kind, v):
    if kind == "rate":
        return "%.0f /s" % v
    for unit, f in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if v >= f:
            return "%.3g %s" % (v / f, unit) if v / f < 1000 else "%.0f %s" % (v / f, unit)
    return "%.3g ns" % v


rows = []  # (program, work, ours, reference, ratio or note)
used = {p: set() for p in runs}
with open(pairs_file) as f:
    lines = [l.rstrip("\n") for l in f]
for line in lines:
    if not line.strip() or line.lstrip().startswith("#"):
        continue
    cols = [c.strip() for c in line.split(" | ")]
    if len(cols) != 4:
        print("bench/pares.txt: not four columns: %s" % line, file=sys.stderr)
        continue
    program, work, ours, ref = cols
    if program not in runs:
        continue
    first, _, rest = ours.partition(" + ")
    pattern, counter = split_term(first, lambda t: any(re.fullmatch(t, n) for n in order[program]))
    regex = re.compile(pattern)
    for name in order[program]:
        m = regex.fullmatch(name)
        if not m:
            continue
        subst = lambda s: re.sub(r"\{(\d+)\}", lambda g: m.group(int(g.group(1))), s)
        if work == "-":
            used[program].add(name)
            continue
        ours_field = name + (":" + counter if counter else "") + ((" + " + subst(rest)) if rest else "")
        try:
            ko, vo = total(program, ours_field, used[program])
            o = show(ko, vo)
        except Missing as e:
            rows.append((program, subst(work), "-", "-", "(ours: %s)" % e))
            continue
        try:
            kr, vr = total(program, subst(ref), used[program])
            ratio = "%.3f" % (vo / vr) if kr == ko and vr > 0 else "-"
            rows.append((program, subst(work), o, show(kr, vr), ratio))
        except Missing as e:
            rows.append((program, subst(work), o, "-", "(reference: %s)" % e))

for program in sorted(runs):
    for name in order[program]:
        if name in used[program]:
            continue
        case = runs[program][name]
        if case["error"]:
            rows.append((program, name, "-", "-", "(%s)" % case["error"]))
        elif case["time"]:
            rows.append((program, name + " (no reference)", show("time", statistics.median(case["time"])), "-", "-"))

rows.sort(key=lambda r: r[0])
wp = max([len(r[0]) for r in rows] + [7])
ww = max([len(r[1]) for r in rows] + [4])
print("%-*s  %-*s  %12s  %12s  %s" % (wp, "program", ww, "work", "ours", "reference", "ratio"))
for r in rows:
    print("%-*s  %-*s  %12s  %12s  %s" % (wp, r[0], ww, r[1], r[2], r[3], r[4]))
EOF
