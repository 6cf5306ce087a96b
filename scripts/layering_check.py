#!/usr/bin/env python3
"""The layering check's engine (scripts/check-layers.sh holds the tables and runs it).

Reads the tables from the environment (FLOORS, LAYERS, SECTION_FLOOR, TEST_ROWS, UPWARD_INCLUDES,
CROSS_FLOOR_HEADERS, BACKENDS, NAMESAKES) and the list of sections (the file SECTION_LIST names:
its SECTION(folder, row) lines give the rows of a listed top-level folder that LAYERS leaves out,
from SECTION_FLOOR), walks every tracked .cpp/.h/.rc/.rci file and fails on:
  - an include that the tables do not allow (see check-layers.sh for the rules);
  - a pair of LAYERS that points up the floors of FLOORS or to a folder after it on its floor,
    a row of LAYERS without a place in FLOORS;
  - a pair of LAYERS that runs in a circle (the table must be a stack of floors), and a row or
    pair of any table that no include uses (the tables hold only what the tree needs);
  - a function declared in one folder (in a header, or as a prototype in a .cpp) and defined in
    a higher folder (the linker would let a lower floor call up through it);
  - two top-level folders that include each other in a circle, not counting UPWARD_INCLUDES.
    A subsystem's ui/ folders count apart from its core (address/ui is not address), since a
    core sits below every ui/ folder: the units are "address", "address ui", "app", "app ui"...
Prints what it finds and the figures of the tree, and exits 1 on any fault.

The declaration check is name-based: it reads free functions declared at namespace scope in
headers and .cpp files and free functions defined with external linkage in .cpp files (not static, not in an
anonymous namespace, not qualified with Class::), after dropping comments, strings and
preprocessor lines. It does not see functions that macros declare or define, treats overloads
of one name as one function, and pairs namesakes by name: a higher folder that defines its own
function under the name of a lower folder's declaration is reported until it is renamed or
listed in NAMESAKES. Folders side by side (neither reaching the other) are not compared.
"""
import collections
import os
import re
import subprocess
import sys


def table(name):
    """Rows of an environment table: first word, then the rest; '-' means none. A row given
    twice fails: a reader who finds the first would not look for the second."""
    rows, seen = [], set()
    for line in os.environ.get(name, "").splitlines():
        line = line.split("#", 1)[0].split()
        if line:
            if line[0] in seen:
                faults.append(f"scripts/check-layers.sh: {name} gives the row {line[0]} twice")
            seen.add(line[0])
            rows.append((line[0], [w for w in line[1:] if w != "-"]))
    return rows


faults = []
LAYERS = table("LAYERS")
TEST_ROWS = table("TEST_ROWS")
UPWARD = table("UPWARD_INCLUDES")
CROSS = table("CROSS_FLOOR_HEADERS")
NAMESAKES = table("NAMESAKES")
BACKENDS = table("BACKENDS")

rows = {name for name, _ in LAYERS}
allow = {(name, to) for name, tos in LAYERS for to in tos}
test_allow = {(name, to) for name, tos in TEST_ROWS for to in tos}
upward = {(name, to) for name, tos in UPWARD for to in tos}
cross_headers = {name: set(tos) for name, tos in CROSS}
namesakes = {(name, to) for name, tos in NAMESAKES for to in tos}
backends = {(name, to) for name, tos in BACKENDS for to in tos}


def fault(text):
    faults.append(text)


def section_folders(path):
    """The folders of the list of sections, each once, in the order of the list."""
    folders = []
    with open(path, encoding="utf-8") as handle:
        for line in handle:
            if not re.match(r"\s*SECTION\(", line):
                continue
            m = re.match(r"\s*SECTION\(\s*([a-z0-9_/ ]+?)\s*,\s*k\w+\s*\)\s*$", line)
            if not m:
                fault(f"{path}: unreadable line: {line.strip()}")
                continue
            folder = m.group(1).replace(" ", "")
            if folder not in folders:
                folders.append(folder)
    return folders


# A listed top-level folder without a row stands on the sections' floor: its core on the floor's
# core row, its ui/ folder on the floor's ui row and its core. These pairs are a rule, not a
# table: the unused-pair check leaves them out.
floor = dict(table("SECTION_FLOOR"))
floor_allow = set()
floor_rows = set()
if os.environ.get("SECTION_LIST"):
    for folder in section_folders(os.environ["SECTION_LIST"]):
        if "/" in folder:
            continue  # the program's own folders (app/...) have rows of their own
        for row, tos in ((folder, floor.get("core", [])),
                         (folder + "/ui", floor.get("ui", []) + [folder])):
            if row in rows:
                continue
            floor_rows.add(row)
            floor_allow |= {(row, to) for to in tos}
    for name, tos in table("SECTION_FLOOR"):
        for to in tos:
            if to not in rows:
                fault(f"scripts/check-layers.sh: SECTION_FLOOR names {to}, which has no row in LAYERS")
rows |= floor_rows
allow |= floor_allow


for name, tos in LAYERS + UPWARD:
    for to in [name] + tos:
        if to not in rows:
            fault(f"scripts/check-layers.sh: {to} has no row in LAYERS")


def layer(folder):
    """The longest row that is the folder or one of its parents; '' when none."""
    while folder:
        if folder in rows:
            return folder
        folder = os.path.dirname(folder)
    return ""


# Which floors each row stands on, through the downward table.
reach = {}


def below(row, path=()):
    if row in reach:
        return reach[row]
    if row in path:
        cycle = list(path[path.index(row):]) + [row]
        fault("LAYERS runs in a circle: " + " -> ".join(cycle))
        return set()
    found = set()
    for to in sorted(t for f, t in allow if f == row):
        found |= {to} | below(to, path + (row,))
    reach[row] = found
    return found


for row in sorted(rows):
    below(row)

# The floors (FLOORS): bottom up, each with its folders in order. A row may use only what stands
# on a lower floor or before it on its own floor, so the table cannot let a floor reach up or a
# ui/ folder reach a sibling that comes after it.
place = {}
for number, (name, folders) in enumerate(table("FLOORS")):
    for order, folder in enumerate(folders):
        if folder in place:
            fault(f"scripts/check-layers.sh: {folder} stands on two floors")
        place[folder] = (number, order, name)
for row in sorted(rows - floor_rows):
    if row not in place:
        fault(f"scripts/check-layers.sh: {row} has a row in LAYERS but no place in FLOORS")
for folder in sorted(set(place) - rows):
    fault(f"scripts/check-layers.sh: FLOORS names {folder}, which has no row in LAYERS")
for row, to in sorted(allow - floor_allow):
    if row in place and to in place and place[row][:2] <= place[to][:2]:
        where = "on a higher floor" if place[row][0] < place[to][0] else "after it on its floor"
        fault(f"scripts/check-layers.sh: LAYERS lets {row} ({place[row][2]}) use {to}, which "
              f"stands {where} ({place[to][2]})")

files = subprocess.run(["git", "ls-files", "-z", "--", "*.cpp", "*.h", "*.rc", "*.rci"],
                       capture_output=True, text=True, check=True).stdout.split("\0")
files = [f for f in files if f and os.path.isfile(f)]
include = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
TESTS = re.compile(r"(^|/)tests(/|$)")

used_allow, used_test, used_upward = set(), set(), set()
top_edges = collections.defaultdict(set)  # top-level folder graph without upward pairs
top_edges_all = collections.defaultdict(set)


def unit(row):
    """The top-level folder of a row, its ui/ folders apart from its core."""
    parts = row.split("/")
    return parts[0] + (" ui" if "ui" in parts else "")


def test_base(folder):
    """For a folder under X/tests: (X or X/ui for tests/ui, the tests folder); else None."""
    m = TESTS.search(folder)
    if not m:
        return None
    base = folder[:m.start()]
    tests = folder[:m.start() + len(m.group(1)) + 5]
    rest = folder[len(tests):]
    if rest == "/ui" or rest.startswith("/ui/"):
        base = base + "/ui"
    return base, tests


for path in files:
    folder = os.path.dirname(path)
    with open(path, encoding="utf-8", errors="replace") as handle:
        text = handle.read()
    for number, target in ((text.count("\n", 0, m.start()) + 1, m.group(1))
                           for m in include.finditer(text)):
        if "/" not in target or not re.match(r"[a-z]", target):
            continue  # the file's own folder, or not a path in the tree
        tdir = os.path.dirname(target)
        where = f"{path}:{number}: #include \"{target}\""
        tb = test_base(folder)
        if tb is None and TESTS.search(tdir):
            fault(f"{where}: only tests may include test code")
            continue
        if tb is None:
            src, dst = layer(folder), layer(tdir)
            if not src:
                fault(f"{where}: no row for folder {folder} in scripts/check-layers.sh")
                continue
            if not dst:
                fault(f"{where}: no row for folder {tdir} in scripts/check-layers.sh")
                continue
            if unit(src) != unit(dst):
                top_edges_all[unit(src)].add(unit(dst))
            if src == dst:
                continue
            if (src, dst) in allow:
                used_allow.add((src, dst))
                if unit(src) != unit(dst):
                    top_edges[unit(src)].add(unit(dst))
                continue
            if (src, dst) in upward:
                used_upward.add((src, dst))
                continue
            fault(f"{where}: {src} may not include {dst}")
            continue
        # A test: what its folder may include, its folder, test code of those, the shared
        # test support, and what its row of TEST_ROWS adds.
        base, tests = tb
        src = layer(base)
        ttb = test_base(tdir)
        dst = layer(ttb[0] if ttb else tdir)
        if not src or not dst:
            fault(f"{where}: no row for folder {base if not src else tdir}")
            continue
        if tdir == tests or tdir.startswith(tests + "/"):
            continue
        if dst == "testsupport" or (dst == "testsupport/ui" and base.endswith("/ui")):
            continue
        ui_base = base.endswith("/ui") and dst == layer(base[:-3])
        if dst == src or ui_base or (src, dst) in allow or dst in reach.get(src, ()):
            continue
        if (src, dst) in upward:
            used_upward.add((src, dst))
            continue
        if (tests, dst) in test_allow:
            used_test.add((tests, dst))
            continue
        fault(f"{where}: tests of {base} may not include {dst}")

for pair in sorted(allow - used_allow - floor_allow):
    fault(f"scripts/check-layers.sh: LAYERS allows {pair[0]} -> {pair[1]}, which no include uses")
for pair in sorted(test_allow - used_test):
    fault(f"scripts/check-layers.sh: TEST_ROWS allows {pair[0]} -> {pair[1]}, which no test uses")
for pair in sorted(upward - used_upward):
    fault(f"scripts/check-layers.sh: UPWARD_INCLUDES lists {pair[0]} -> {pair[1]}, which no include uses")


# Declared in one folder, defined in a higher one.
def strip(text):
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
            out.append(" ")
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return re.sub(r"(?m)^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", "", "".join(out))


NOT_NAMES = set("if while for switch return sizeof decltype alignas alignof static_assert "
                "operator __attribute__ __declspec catch".split())


def function_name(statement):
    """The name before the first '(' at template depth 0; None for variables and the like."""
    depth = 0
    for i, c in enumerate(statement):
        if c == "<":
            depth += 1
        elif c == ">":
            depth = max(0, depth - 1)
        elif c == "(" and depth == 0:
            m = re.search(r"([A-Za-z_][\w:~]*)\s*$", statement[:i])
            if not m or not statement[:m.start()].strip() or "=" in statement[:i]:
                return None
            name = m.group(1)
            return None if name in NOT_NAMES or name.isupper() else name
    return None


def functions(path):
    """(declared, defined): names of free functions at namespace scope."""
    text = strip(open(path, encoding="utf-8", errors="replace").read())
    declared, defined, scopes, statement = set(), set(), [], ""
    for c in text:
        in_body = "body" in scopes
        if c == ";":
            s = statement.strip()
            statement = ""
            if not in_body and "anon" not in scopes and "(" in s and not re.match(
                    r"(typedef|using|friend|template|extern\s+\"\"|static)\b", s):
                name = function_name(s)
                if name and "::" not in name:
                    declared.add(name)
        elif c == "{":
            s = statement.strip()
            statement = ""
            if in_body:
                scopes.append("body")
                continue
            m = re.match(r"(inline\s+)?namespace\b\s*([\w:]*)\s*$", s)
            if m:
                scopes.append("namespace" if m.group(2) else "anon")
                continue
            if re.match(r"extern\s+\"\"\s*$", s):
                scopes.append("namespace")
                continue
            if "anon" not in scopes and "(" in s and not re.match(
                    r"(struct|class|union|enum|typedef|using|static|inline|constexpr|template)\b", s):
                name = function_name(s)
                if name and "::" not in name and "static " not in s.split("(")[0]:
                    defined.add(name)
            scopes.append("body")
        elif c == "}":
            if scopes:
                scopes.pop()
            statement = ""
        else:
            statement += c
    return declared, defined


declared_in = collections.defaultdict(set)  # name -> headers
defined_in = collections.defaultdict(set)   # name -> rows
for path in files:
    if TESTS.search(path) or not path.endswith((".h", ".cpp")):
        continue
    names = functions(path)
    # A prototype written in a .cpp binds as well as one in a header: both count.
    for name in names[0]:
        declared_in[name].add(path)
    for name in names[1]:
        row = layer(os.path.dirname(path))
        if row:
            defined_in[name].add(row)

used_cross, used_namesakes = set(), set()
cross_count = collections.Counter()
for name, headers in sorted(declared_in.items()):
    for header in sorted(headers):
        low = layer(os.path.dirname(header))
        for high in sorted(defined_in.get(name, ())):
            if high == low or low not in reach.get(high, ()):
                continue  # its own folder, below it, or side by side
            if (low, high) in backends:
                continue  # a backend defines its interface's functions
            if (name, high) in namesakes:
                used_namesakes.add((name, high))
                continue
            if high in cross_headers.get(header, ()):
                used_cross.add((header, high))
                cross_count[header] += 1
                continue
            fault(f"{header}: {name} is declared here and defined in {high}, a higher folder")

for header, highs in sorted(cross_headers.items()):
    for high in sorted(highs - {h for hh, h in used_cross if hh == header}):
        fault(f"scripts/check-layers.sh: CROSS_FLOOR_HEADERS lists {header} -> {high}, which defines none of its functions")
for pair in sorted(namesakes - used_namesakes):
    fault(f"scripts/check-layers.sh: NAMESAKES lists {pair[0]} in {pair[1]}, which is no longer needed")


# Top-level folders in a circle (strongly connected components of the include graph).
def circles(edges):
    index, low, stack, on, result, counter = {}, {}, [], set(), [], [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                result.append(sorted(group))

    for v in sorted(set(edges) | {w for ws in edges.values() for w in ws}):
        if v not in index:
            visit(v)
    return result


strict = circles(top_edges)
for group in strict:
    fault("top-level folders include each other in a circle: " + ", ".join(group))
with_upward = circles(top_edges_all)

for line in faults:
    print(line)
pairs_cross = sum(len(v) for v in cross_headers.values())
print(f"layering check: {len(rows)} folders ({len(floor_rows)} on the sections' floor from "
      f"the list of sections), {len(allow - floor_allow)} downward pairs, "
      f"{len(test_allow)} test pairs; left to remove: {len(upward)} upward include pairs, "
      f"{len(cross_headers)} headers declaring {sum(cross_count.values())} functions defined "
      f"higher ({pairs_cross} folder pairs); top-level circles without them: {len(strict)}, "
      f"with them: {len(with_upward)}"
      + ("".join(" [" + ", ".join(g) + "]" for g in with_upward)))
sys.exit(1 if faults else 0)
