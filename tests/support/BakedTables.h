// The sample tables, for tests that run without the patch.
#pragma once

namespace sandbox {

// Puts the baked tables where the patch would, and loads them into the table store.
void loadTables();

}  // namespace sandbox
