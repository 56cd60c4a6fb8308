// This test program's `operator new` asks the allocation refuser as well.
#pragma once

// True while the refuser is being asked on behalf of `operator new`, so
// that a refuser can tell an ordinary allocation from a global or heap block.
bool AskedByOperatorNew();
