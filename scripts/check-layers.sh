#!/bin/bash
# The layering check (test.sh runs it). The tree is a stack of floors, FLOORS below, and each
# folder a row of LAYERS with the folders under it that it uses. Every #include "..." of the
# tree's own files (.cpp, .h, .rc, .rci) must point into the including file's own folder or into
# a folder that its row names; a function declared in a header must not be defined in a higher
# folder (scripts/layering_check.py says how that is read, and its limits). The table holds only
# downward pairs: a row may name only folders on lower floors or before it on its own floor, it
# must not run in a circle, and a pair that no include uses fails too.
#
# The floors, bottom up (docs/architecture.md, "Floors", says the same):
#   1. platform: platform/ with its backends, the stand-ins of outside pieces, the test support;
#   2. store: the storage engine, the shared record layouts, the section stores and, in
#      store/sections/ui, the two small Win32 pieces they own (the anniversary lists' editor and
#      the attached-note dialog), below every window that opens them;
#   3. base, what the sections build on: shell/common (helpers, texts, view state) and
#      shell/frame (the section registry, menus, shell state, section windows), each with its ui/;
#   4. subsystems: the cores (address, sections, calendar, links, exchange, sync, globe, the
#      connectors, the report program's page model and layouts), then the ui/ folders in the
#      order links/ui < address/ui < calendar/dialogs/ui < calendar/ui < sections/ui < globe/ui
#      < exchange/ui < sync/ui: each may use the ones before it, none the ones after (the
#      calendar's dialogs only write to the stores, and its views open them; the item dialogs of
#      the To Do list, the planner, the anniversaries and the notes stand in sections/ui beside
#      the views that open them, on the calendar's dialogs' helpers and suggestion lists);
#   5. composition, the program's own: app/ (the database composition, the frame, help, search,
#      the Home page, the side bar), cores before ui/ folders, the frame's ui/ last;
#   6. programs: the maintenance and quick-entry tools, the sample's generator, the benchmarks.
#
# Folders are matched by their longest row ("shell/frame/ui" before "shell/frame"), on both
# sides of an include. A folder without a row fails until it gets one, but for a top-level folder
# that the list of sections (app/frame/ui/section_list.h) names: without a row of its own it
# stands on the sections' floor (SECTION_FLOOR below), its ui/ folder above its core.
#
# Tests: a file under X/tests/ sees what X sees, X itself, its own tests folder, the test code
# of the folders below X, and the shared test support (testsupport/); under X/tests/ui/ the
# same holds with X/ui for X, plus testsupport/ui/. A tests folder that needs more (a test
# program that opens a whole database through app/database) has a row in TEST_ROWS. Test code
# (a tests/ folder) is included by tests only.
set -uo pipefail
cd "$(dirname "$0")/.."

# floor       folders, in order: each may use those before it and those of lower floors
read -r -d '' FLOORS <<'EOF'
platform      platform platform/win32 platform/posix standins standins/framework standins/mapi standins/pocket_device standins/conduit_installer testsupport testsupport/ui report/tools
store         store/engine store/records store/sections store/sections/ui
base          shell/common shell/frame shell/common/ui shell/frame/ui
subsystems    address address/store sections calendar links exchange sync globe globe/tools connectors/quillet connectors/hanvik report/shell report/layouts links/ui address/ui calendar/dialogs/ui calendar/ui sections/ui globe/ui exchange/ui sync/ui connectors/quillet/ui connectors/hanvik/ui report/shell/ui
composition   app/database app/frame app/help app/search app/home app/sidebar app/help/ui app/search/ui app/home/ui app/sidebar/ui app/frame/ui
programs      tools/maintenance tools/maintenance/ui tools/quickentry tools/quickentry/ui sample bench
EOF

# folder                may include
read -r -d '' LAYERS <<'EOF'
platform               -
platform/win32         platform
platform/posix         platform
testsupport            platform
testsupport/ui         platform testsupport
store/engine           platform
store/records          store/engine
store/sections         platform store/engine store/records
store/sections/ui      platform store/sections
shell/common           platform store/engine
address                platform store/engine shell/common
address/store          platform store/engine store/records store/sections shell/common address
sections               platform store/engine store/records store/sections shell/common
calendar               platform store/engine store/sections shell/common
links                  platform store/engine store/records store/sections shell/common address
exchange               platform store/engine store/records store/sections shell/common address address/store sections links
sync                   platform store/engine store/records store/sections address address/store links exchange
app/database           platform store/engine store/records store/sections shell/common address sections calendar links
shell/common/ui        platform store/engine shell/common
shell/frame            platform store/engine shell/common
shell/frame/ui         platform store/engine shell/common shell/common/ui shell/frame
links/ui               store/engine store/sections shell/common address address/store calendar links shell/common/ui shell/frame shell/frame/ui
address/ui             platform store/engine store/records store/sections store/sections/ui shell/common address address/store links shell/common/ui shell/frame shell/frame/ui links/ui
calendar/ui            platform store/engine store/sections store/sections/ui shell/common calendar links exchange shell/common/ui shell/frame shell/frame/ui links/ui address/ui calendar/dialogs/ui
calendar/dialogs/ui    platform store/engine store/sections store/sections/ui shell/common calendar shell/common/ui shell/frame shell/frame/ui
sections/ui            store/engine store/records store/sections store/sections/ui shell/common sections calendar links exchange shell/common/ui shell/frame shell/frame/ui links/ui address/ui calendar/dialogs/ui
globe                  platform store/engine shell/common
globe/ui               platform store/engine shell/common shell/common/ui shell/frame shell/frame/ui links/ui globe
globe/tools            globe
exchange/ui            platform store/engine store/records store/sections shell/common address address/store sections exchange shell/common/ui shell/frame shell/frame/ui links/ui address/ui calendar/ui sections/ui standins/mapi
sync/ui                platform store/engine store/records store/sections shell/common address address/store exchange sync shell/common/ui shell/frame shell/frame/ui address/ui
app/frame              platform store/engine shell/common shell/frame
app/help               platform store/engine
app/help/ui            platform shell/common/ui shell/frame shell/frame/ui app/help
app/search             store/engine store/records shell/common links
app/search/ui          store/engine store/records store/sections shell/common shell/common/ui shell/frame shell/frame/ui sections/ui app/search
app/home               platform store/engine store/sections shell/common calendar
app/home/ui            store/engine store/sections shell/common calendar app/database shell/common/ui shell/frame shell/frame/ui links/ui address/ui calendar/ui calendar/dialogs/ui sections/ui globe/ui app/search/ui app/home
app/sidebar            store/engine shell/common shell/frame
app/sidebar/ui         store/engine store/records shell/common address links shell/common/ui shell/frame shell/frame/ui links/ui address/ui calendar/ui sections/ui app/home/ui globe/ui app/sidebar
app/frame/ui           platform store/engine store/sections store/sections/ui shell/common address calendar sections links sync app/database shell/common/ui shell/frame shell/frame/ui links/ui address/ui calendar/ui calendar/dialogs/ui sections/ui exchange/ui globe/ui sync/ui app/frame app/help/ui app/search/ui app/home/ui app/sidebar/ui
tools/maintenance      platform store/engine store/records store/sections address links shell/frame app/database
tools/maintenance/ui   platform shell/common shell/frame tools/maintenance
tools/quickentry       platform store/engine store/sections shell/frame exchange
tools/quickentry/ui    store/engine shell/common shell/common/ui shell/frame shell/frame/ui tools/quickentry
connectors/quillet     platform store/records
connectors/quillet/ui  store/records connectors/quillet
connectors/hanvik      store/records standins/pocket_device
connectors/hanvik/ui   platform store/records connectors/hanvik standins/pocket_device
sample                 platform store/engine store/sections shell/common address links exchange app/database shell/frame
standins               -
standins/mapi          -
standins/pocket_device -
standins/conduit_installer -
report/shell           platform
report/layouts         report/shell
report/shell/ui        shell/common shell/common/ui report/shell report/layouts standins/framework
report/tools           testsupport/ui
standins/framework     -
bench                  platform store/engine store/records store/sections shell/common address sections calendar links exchange globe app/database app/help app/search app/home tools/maintenance sync report/shell report/layouts
EOF

# The sections' floor: what the core (core) and the ui/ folder (ui) of a listed section folder
# without a row may include. A section that uses another section, or a folder of its own below
# ui/, gets rows in LAYERS.
read -r -d '' SECTION_FLOOR <<'EOF'
core                   platform store/engine store/records store/sections shell/common
ui                     platform store/engine store/records store/sections shell/common shell/common/ui shell/frame shell/frame/ui
EOF

# Test programs that need more than their folder's rule: most open a whole database (their
# fixtures call OpenAllData, and the section stores' fixtures allocate the views' result lists
# of shell/common that it fills); the window tests' fixture (shell/frame/tests/ui) puts a
# section's window over the section stores' database fixture; the calendar's cell view tests
# read the side bar's month; the probes of the calendar and the address book install the
# program's services (app/frame/ui); the program's start probe (app/frame/tests/helper) uses the
# start probes' shared support (testsupport/ui); the mail kit's tests use the platform's files;
# the report layouts' pictures are drawn through the report shell's GDI canvas; the report
# program's tests drive Orvane95's print dialog; the repair's program tests store and find a
# contact in Orvane95's address book by the ids of its controls.
read -r -d '' TEST_ROWS <<'EOF'
report/layouts/tests    report/shell/ui
report/shell/tests      exchange/ui
calendar/tests         app/database app/sidebar app/sidebar/ui app/frame/ui
standins/re_mailp/tests platform
address/tests          app/database app/frame/ui
app/frame/tests        testsupport/ui
exchange/tests         app/database report/shell
links/tests            app/database
sections/tests         app/database
store/sections/tests   app/database shell/common
shell/frame/tests      store/sections
tools/maintenance/tests address/ui
sync/tests             app/database
EOF

# Upward includes let through while they are being removed (folder, the higher folders it
# includes); none are left. A lower folder reaches a section through its registry row, and the
# program's own parts through the small hook tables of shell/frame/ui that the program installs
# at start-up (record_drag.h, frame_parts.h, search_entry.h, ...).
read -r -d '' UPWARD_INCLUDES <<'EOF'
EOF

# Headers let through while they declare functions that the higher folders named define (header,
# folders); none are left. A section registers such an entry point in its registry row or in an
# interface of shell/frame/ui.
read -r -d '' CROSS_FLOOR_HEADERS <<'EOF'
EOF

# A folder's functions that its backends define (one backend per build).
read -r -d '' BACKENDS <<'EOF'
platform               platform/win32 platform/posix
EOF

# A higher folder's own function under the name of a lower folder's declaration: name, folder.
read -r -d '' NAMESAKES <<'EOF'
CountGroupFields       tools/maintenance
StoreLinkPair          tools/maintenance
FormatTimeText         links
SearchAddresses        address/ui
GetClipboardItemText   links/ui
ControlText            exchange/ui
CreateBigIconBar       app/frame/ui
DrawBigIconBarFrame    app/frame/ui
SetRecordButtons       calendar/ui
EOF

SECTION_LIST=app/frame/ui/section_list.h
export FLOORS LAYERS SECTION_FLOOR SECTION_LIST TEST_ROWS UPWARD_INCLUDES CROSS_FLOOR_HEADERS BACKENDS NAMESAKES
exec python3 scripts/layering_check.py
