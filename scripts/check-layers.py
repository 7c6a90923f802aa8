#!/usr/bin/env python3
"""Fails when a source file includes across the libraries' declared order.

The order is cmake/layers.txt. Every #include of a header of the tree, in every
.h and .cpp, is checked against the library of the including file:
  - a library may include its own headers and those of the libraries its line
    in layers.txt names, and its CMakeLists lists exactly the libraries it
    includes (DEPS), no umbrella of a whole folder;
  - a test program or benchmark may include what the libraries it links may
    use, all the way down, plus testsupport/; the helper headers of other
    tests count as the includes they make.
Run from anywhere: python3 scripts/check-layers.py [source-dir]
"""

import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
LAYERS = os.path.join(ROOT, "cmake", "layers.txt")
TESTSUPPORT = "testsupport"

errors = []


def error(msg):
    errors.append(msg)


def skipped_dir(name):
    return name.startswith(".") or name.startswith("build") or name == "testdata"


def walk():
    for d, dirs, files in os.walk(ROOT):
        dirs[:] = sorted(x for x in dirs if not skipped_dir(x))
        yield os.path.relpath(d, ROOT).replace(os.sep, "/"), files


# --- the declared order -----------------------------------------------------
order = {}  # unit -> (line number, allowed list)
with open(LAYERS, encoding="utf-8") as f:
    for n, line in enumerate(f, 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        name, sep, rest = line.partition(":")
        name = name.strip()
        if not sep or not name:
            error(f"cmake/layers.txt:{n}: expected 'library: libraries it may use'")
            continue
        if name in order:
            error(f"cmake/layers.txt:{n}: {name} declared twice")
        allowed = rest.split()
        for a in allowed:
            if a not in order:
                error(f"cmake/layers.txt:{n}: {name} may use {a}, which is not declared above it")
        order[name] = (n, allowed)

# --- the targets of the build -----------------------------------------------
CALL = re.compile(r"\b(vero_add_library|vero_add_test|vero_add_bench|vero_add_topics|target_link_libraries)\s*\(([^)]*)\)", re.S)
libraries = {}   # target -> folder
kinds = {}       # target -> "library" | "test"
links = {}       # target -> set of items it links (DEPS / LIBS / target_link_libraries)
folder_unit = {}  # folder -> target
umbrellas = set()

for d, files in walk():
    if "CMakeLists.txt" not in files:
        continue
    text = open(os.path.join(ROOT, d, "CMakeLists.txt"), encoding="utf-8").read()
    text = re.sub(r"#[^\n]*", "", text)
    for m in CALL.finditer(text):
        fn, args = m.group(1), m.group(2).split()
        if not args:
            continue
        name = args[0]
        if fn == "vero_add_topics":
            umbrellas.add(name)
            continue
        items = [a for a in args[1:] if a not in ("DEPS", "LIBS", "PUBLIC", "PRIVATE", "INTERFACE")]
        if fn == "target_link_libraries":
            links.setdefault(name, set()).update(items)
            continue
        kinds[name] = "library" if fn == "vero_add_library" else "test"
        links.setdefault(name, set()).update(items)
        folder_unit.setdefault(d, name)
        if fn == "vero_add_library":
            libraries[name] = d

path_units = {k.rstrip("/"): k for k in order if k.endswith("/")}


def unit_of(rel):
    d = os.path.dirname(rel)
    while True:
        if d in path_units:
            return path_units[d]
        if d in folder_unit:
            return folder_unit[d]
        if d == TESTSUPPORT:
            return TESTSUPPORT
        if not d:
            return None
        d = os.path.dirname(d)


def project_libs(items):
    return {i for i in items if i in libraries}


for lib, d in libraries.items():
    if lib not in order:
        error(f"{d}/CMakeLists.txt: {lib} is missing from cmake/layers.txt")
    for u in links.get(lib, ()):
        if u in umbrellas:
            error(f"{d}/CMakeLists.txt: {lib} links the whole {u}; list the libraries it uses")
    for u in sorted(project_libs(links.get(lib, ()))):
        if lib in order and u not in order[lib][1]:
            error(f"{d}/CMakeLists.txt: {lib} links {u}, which cmake/layers.txt does not let it use")
for name in order:
    if not name.endswith("/") and name not in kinds:
        error(f"cmake/layers.txt:{order[name][0]}: {name} is no target of the build")


def may_use(unit):
    # A library missing from layers.txt is reported once above; its DEPS
    # stand in for its line so the rest of the report stays meaningful.
    if unit in order:
        return order[unit][1]
    return sorted(project_libs(links.get(unit, ())))


closures = {}


def closure(unit):
    if unit not in closures:
        closures[unit] = set()
        out = set()
        for a in may_use(unit):
            out.add(a)
            out |= closure(a)
        closures[unit] = out
    return closures[unit]


def test_allowed(unit):
    base = set(order.get(unit, (0, []))[1])
    if kinds.get(unit) == "test":
        base |= project_libs(links.get(unit, ()))
    allowed = {unit, TESTSUPPORT}
    for b in base:
        allowed.add(b)
        allowed |= closure(b)
    return allowed


# --- the includes -----------------------------------------------------------
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)', re.M)
includes_of = {}


def includes(rel):
    if rel not in includes_of:
        out = []
        text = open(os.path.join(ROOT, rel), encoding="utf-8", errors="replace").read()
        for m in INCLUDE.finditer(text):
            line = text.count("\n", 0, m.start()) + 1
            name = m.group(1) or m.group(2)
            # Quoted includes look beside the including file first; a tree
            # header in angle brackets counts as well.
            cands = [name] if m.group(2) else [os.path.join(os.path.dirname(rel), name), name]
            for cand in cands:
                cand = os.path.normpath(cand).replace(os.sep, "/")
                if os.path.isfile(os.path.join(ROOT, cand)):
                    out.append((line, name, cand))
                    break
        includes_of[rel] = out
    return includes_of[rel]


def is_test_code(unit):
    return unit == TESTSUPPORT or unit.endswith("/") or kinds.get(unit) == "test"


used = {}  # library -> libraries its files include

sources = []
for d, files in walk():
    for f in sorted(files):
        if f.endswith((".h", ".hpp", ".cpp", ".cc")):
            sources.append(f"{d}/{f}" if d != "." else f)

for rel in sources:
    unit = unit_of(rel)
    if unit is None:
        error(f"{rel}: belongs to no library, test or folder of cmake/layers.txt")
        continue
    if unit == TESTSUPPORT:
        allowed = {TESTSUPPORT}
    elif is_test_code(unit):
        allowed = test_allowed(unit)
    else:
        allowed = {unit} | set(may_use(unit))

    pending = [(rel, line, name, target) for line, name, target in includes(rel)]
    seen = set()
    while pending:
        via, line, name, target = pending.pop(0)
        if target in seen:
            continue
        seen.add(target)
        tunit = unit_of(target)
        if tunit is None or tunit == unit:
            continue
        where = f"{rel}:{line}" if via == rel else f"{rel} (through {via}:{line})"
        if tunit == TESTSUPPORT or (is_test_code(tunit) and tunit != TESTSUPPORT):
            if not is_test_code(unit):
                error(f"{where}: {unit} includes test code \"{name}\"")
            elif tunit != TESTSUPPORT:
                # Another test's helper: what it includes counts as ours.
                pending += [(target, l, n, t) for l, n, t in includes(target)]
            continue
        if kinds.get(unit) == "library":
            used.setdefault(unit, set()).add(tunit)
        if tunit not in allowed:
            error(f"{where}: {unit} includes \"{name}\" of {tunit}, "
                  f"across the order of cmake/layers.txt")

for lib, d in sorted(libraries.items()):
    deps = project_libs(links.get(lib, ()))
    for u in sorted(used.get(lib, set()) - deps):
        error(f"{d}/CMakeLists.txt: {lib} includes headers of {u} but does not list it in DEPS")
    for u in sorted(deps - used.get(lib, set())):
        error(f"{d}/CMakeLists.txt: {lib} lists {u} in DEPS but includes none of its headers")

if errors:
    for e in errors:
        print(e, file=sys.stderr)
    print(f"check-layers: {len(errors)} problem(s)", file=sys.stderr)
    sys.exit(1)
print(f"check-layers: {len(sources)} files follow cmake/layers.txt")
