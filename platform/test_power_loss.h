// A test-only hook of the Windows file helpers, for program tests that cut the power at a chosen
// point of a real run. With the variable below set to a file name (without its folder) when the
// process makes its first file operation, the helpers keep the bytes that every write replaces
// until its file is flushed. Right after the first flush of a file of that name reaches the
// disk, every write not flushed since is undone, newest first, and the process ends at once
// with the exit code below: what a machine that lost its power there would find at its next
// start. Creations, renames and deletions of files last at once, as a journalling file system
// keeps them; settings files written through the profile functions are not followed. Unset, it
// costs one test of a flag per file operation.
#pragma once

constexpr char kTestPowerLossVariable[] = "ORVANE_TEST_POWER_LOSS_AFTER_FLUSH_OF";
constexpr unsigned kTestPowerLossExitCode = 77;
