// The folder the fuzz entries write their files in.
#pragma once

#include "tests/support/temp_dir.h"

// One folder for the whole process, removed at its end: a fuzz run makes
// millions of inputs. In shared memory when the machine has it, so that
// they cost no disk; else in the system's temporary folder.
const TempDir& FuzzFolder();
