#!/bin/bash
# The string block check (test.sh runs it). Windows keeps string tables in blocks of 16 ids
# (block = id / 16), and a program must get each block from one resource script: when two
# scripts linked into one program both define strings of a block, the linker either crashes
# or keeps one script's block and the other script's strings load as nothing.
#
# Each program below lists the resource scripts it links (as the CMake files gather them).
# Every script is run through the resource preprocessor, so ids written as names are read as
# numbers. Prints each block that two scripts of one program share (and each id a script
# defines twice) and fails.
set -uo pipefail
cd "$(dirname "$0")/.."

cpp=x86_64-w64-mingw32-cpp
command -v "$cpp" >/dev/null || cpp=cpp

# The scripts of the main program: every ui/ folder's script except the tools', the tests' and
# those of the programs and libraries of their own (the report program, the connectors).
main_scripts="$(find . -path ./build -prune -o -path ./tools -prune -o -path ./report -prune \
  -o -path ./connectors -prune -o -path '*/tests/*' -prune -o -path '*/ui/*.rc' -print |
  sed 's|^\./||' | sort)"
# The window test programs link the same scripts without the main program's own, plus their own.
window_test_scripts="$(echo "$main_scripts" | grep -v -e '^app/frame/ui/orvane95\.rc$' -e '^store/')"
shell_test_scripts="$(echo "$window_test_scripts"; ls shell/*/tests/ui/*.rc app/*/tests/ui/*.rc 2>/dev/null)"
calendar_test_scripts="$(echo "$window_test_scripts"; ls calendar/*/tests/ui/*.rc 2>/dev/null)"

python3 - "$cpp" <<PYEOF
import re, subprocess, sys

cpp = sys.argv[1]
programs = {
    "Orvane95": """$main_scripts""".split(),
    "shell_ui_tests": """$shell_test_scripts""".split(),
    "calendar_ui_tests": """$calendar_test_scripts""".split(),
}

string = r'"(?:[^"\\\\]|\\\\.|"")*"'
entry = re.compile(r'\s*([^",]+?)\s*,?\s*(' + string + r'(?:\s*' + string + r')*)', re.S)
table = re.compile(r'\bSTRINGTABLE\b[^{]*?(?:\bBEGIN\b|\{)(.*?)(?:\bEND\b|\})', re.S)

def string_ids(script):
    folder = script.rsplit("/", 1)[0]
    text = subprocess.run([cpp, "-P", "-xc", "-DRC_INVOKED", "-I.", "-I" + folder, script],
                          capture_output=True, text=True, check=True).stdout
    ids = []
    for body in table.findall(text):
        pos = 0
        while True:
            found = entry.match(body, pos)
            if not found:
                break
            expression = found.group(1).replace("L", "")
            if not re.fullmatch(r'[0-9xXa-fA-F+\-*/()| ]+', expression):
                sys.exit(f"{script}: cannot read string id '{found.group(1)}'")
            ids.append(int(eval(expression)))
            pos = found.end()
        if body[pos:].strip():
            sys.exit(f"{script}: cannot read string table near '{body[pos:pos + 40].strip()}'")
    return ids

cache = {}
failed = False
for program, scripts in programs.items():
    owners = {}  # block -> {script: [ids]}
    for script in scripts:
        if script not in cache:
            cache[script] = string_ids(script)
        for id in cache[script]:
            owners.setdefault(id // 16, {}).setdefault(script, []).append(id)
    for block in sorted(owners):
        for script, ids in owners[block].items():
            for id in sorted(set(i for i in ids if ids.count(i) > 1)):
                failed = True
                print(f"{program}: string {id} is defined twice in {script}")
        if len(owners[block]) > 1:
            failed = True
            low = block * 16
            print(f"{program}: string block {block} (ids {low}..{low + 15}) is defined by "
                  f"{len(owners[block])} scripts:")
            for script, ids in owners[block].items():
                print(f"  {script}: {' '.join(map(str, sorted(ids)))}")
sys.exit(1 if failed else 0)
PYEOF
