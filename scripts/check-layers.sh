#!/bin/bash
# The layering check (test.sh runs it): every #include "..." of the tree's own files (.cpp, .h,
# .rc, .rci) must point into the including file's own folder or into a folder that its row of
# the table below allows. Includes point downward only; a sideways or upward include needs a
# row here, so that the change is seen in review. Prints each offending line and fails.
#
# The section ui/ folders (calendar/ui, ...) sit above the frame's ui: a section includes the
# registry and menu helpers of shell/frame/ui, and the frame knows its sections only through
# the list of section_list.cpp.
#
# Folders are matched by their longest row ("shell/frame/ui" before "shell/frame"), on both
# sides of an include. A folder without a row fails until it gets one: a new subsystem folder
# adds its row (and its ui/ row) here.
#
# Tests: a file under X/tests/ may include what X may include, X itself, X/tests/, the shared
# test support (testsupport/), and the composition of a database (app/database/), since
# fixtures open whole databases. Under X/tests/ui/ the same holds with X/ui for X, plus
# testsupport/ui/. Test code (a tests/ folder) is included by tests only.
set -uo pipefail
cd "$(dirname "$0")/.."

# folder                may include
read -r -d '' LAYERS <<'EOF'
platform              -
platform/win32        platform
platform/posix        platform
testsupport           platform
testsupport/ui        platform testsupport
store/engine          platform
store/records         platform store/engine
store/sections        platform store/engine store/records
address               platform store/engine store/records shell/common
address/store         platform store/engine store/records store/sections address shell/common
links                 platform store/engine store/records store/sections address sections
sections              platform store/engine store/records store/sections
calendar              platform store/engine store/records store/sections
exchange              platform store/engine store/records store/sections address address/store links sections calendar shell/common
connectors            platform store/records
app/database          platform store/engine store/records store/sections address links sections calendar
shell/common          platform
shell/common/ui       platform store/engine shell/common
shell/frame           platform store/engine shell/common
app/frame             platform store/engine shell/common shell/frame
app/search            platform store/engine store/records shell/common
app/search/ui         platform store/engine store/records store/sections sections shell/common shell/common/ui shell/frame app/search app/frame
app/help              platform store/engine shell/common
app/help/ui           platform store/engine shell/common shell/common/ui app/help
shell/frame/ui        platform store/engine store/records store/sections store/sections/ui app/database address calendar calendar/dialogs/ui shell/common shell/common/ui shell/frame app/search app/search/ui app/help app/help/ui app/frame
app/frame/ui          platform store/engine store/records store/sections store/sections/ui app/database address calendar calendar/dialogs/ui shell/common shell/common/ui shell/frame app/search app/search/ui app/help app/help/ui app/frame shell/frame/ui app/home/ui app/sidebar/ui app/sidebar app/home
app/home              platform store/engine store/records store/sections sections calendar shell/common
app/home/ui           platform store/engine store/records store/sections app/database sections calendar shell/common shell/common/ui shell/frame shell/frame/ui app/home app/search app/search/ui app/help app/help/ui app/frame/ui app/frame
calendar/dialogs/ui   platform store/engine store/records store/sections store/sections/ui app/database calendar calendar/ui shell/common shell/common/ui shell/frame shell/frame/ui app/frame/ui app/frame
calendar/ui           platform store/engine store/records store/sections app/database calendar shell/common shell/common/ui shell/frame shell/frame/ui app/sidebar app/sidebar/ui app/search/ui app/frame/ui app/frame
address/ui            platform store/engine store/records store/sections app/database address calendar links links/ui shell/common shell/common/ui shell/frame shell/frame/ui app/sidebar app/sidebar/ui app/search/ui app/frame/ui app/frame
sections/ui           platform store/engine store/records store/sections app/database sections calendar exchange shell/common shell/common/ui shell/frame shell/frame/ui app/sidebar app/sidebar/ui app/search/ui app/frame/ui app/frame
exchange/ui           platform store/engine store/records store/sections app/database address address/store address/ui links sections calendar exchange shell/common shell/common/ui shell/frame shell/frame/ui app/sidebar app/sidebar/ui app/search/ui sections/ui app/frame/ui app/frame
links/ui              platform store/engine store/records store/sections app/database address address/store calendar sections links shell/common shell/common/ui shell/frame shell/frame/ui app/frame/ui app/frame
app/sidebar           platform store/engine shell/common shell/frame app/frame
app/sidebar/ui        platform store/engine store/records store/sections app/database address shell/common shell/common/ui shell/frame shell/frame/ui app/home/ui app/sidebar app/frame/ui app/frame
tools/maintenance     platform store/engine store/records store/sections app/database address links sections calendar shell/common shell/frame app/frame
tools/maintenance/ui  platform store/engine store/records store/sections app/database address links sections calendar shell/common shell/common/ui shell/frame tools/maintenance app/frame
standins              platform
standins/mapi         platform exchange/ui
sample                platform store/engine store/records store/sections app/database address links sections calendar shell/common shell/frame app/frame
bench                 platform store/engine store/records store/sections app/database address address/store links sections calendar exchange shell/common tools/maintenance app/search app/help app/home
EOF

git ls-files -z -- '*.cpp' '*.h' '*.rc' '*.rci' | xargs -0 grep -nH '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
  awk -v layers="$LAYERS" '
    BEGIN {
      n = split(layers, lines, "\n")
      for (i = 1; i <= n; i++) {
        m = split(lines[i], f, /[[:space:]]+/)
        if (m == 0 || f[1] == "") continue
        row[f[1]] = 1
        for (j = 2; j <= m; j++) if (f[j] != "-") allow[f[1] SUBSEP f[j]] = 1
      }
    }
    function dir(path) { sub(/\/[^\/]*$/, "", path); return path }
    # The longest row that is the folder or one of its parents; "" when none.
    function layer(folder,   d) {
      for (d = folder; d != ""; d = (index(d, "/") ? dir(d) : "")) if (d in row) return d
      return ""
    }
    function allowed(from, to) { return from == to || ((from SUBSEP to) in allow) }
    {
      file = $0; sub(/:.*/, "", file)
      line = $0; sub(/^[^:]*:/, "", line); lineno = line; sub(/:.*/, "", lineno)
      text = line; sub(/^[^:]*:/, "", text)
      target = text; sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
      folder = dir(file)
      if (index(target, "/") == 0) next                    # the file'"'"'s own folder
      if (target !~ /^[a-z]/ || target ~ /^\.\.?\//) next  # not a path in the tree
      tdir = dir(target)
      tests = ""
      if (match(folder, /\/tests(\/|$)/)) {
        base = substr(folder, 1, RSTART - 1)
        tests = base "/tests"
        if (folder ~ /\/tests\/ui(\/|$)/) base = base "/ui"
        folder = base
      }
      if (tests == "" && tdir ~ /(^|\/)tests(\/|$)/) {
        printf "%s:%s: %s: only tests may include test code\n", file, lineno, text; bad = 1; next
      }
      from = layer(folder)
      to = layer(tdir)
      if (from == "") { printf "%s:%s: no row for folder %s in scripts/check-layers.sh\n", file, lineno, folder; bad = 1; next }
      if (to == "") { printf "%s:%s: %s: no row for folder %s in scripts/check-layers.sh\n", file, lineno, text, tdir; bad = 1; next }
      if (allowed(from, to)) next
      if (tests != "") {
        if (tdir == tests || index(tdir, tests "/") == 1) next
        if (to == layer(base) || to == layer(dir(base)) && base ~ /\/ui$/) next
        if (to == "testsupport" || to == "app/database") next
        if (to == "testsupport/ui" && base ~ /\/ui$/) next
      }
      printf "%s:%s: %s: %s may not include %s\n", file, lineno, text, from, to
      bad = 1
    }
    END { exit bad }'
status=$?
[ $status -eq 0 ] && echo "layering check: every include points downward"
exit $status
