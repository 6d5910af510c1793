// The sample tables, for tests that run without the patch.
#pragma once

#include <initializer_list>
#include <string>

namespace sandbox {

// Puts the baked tables where the patch would, and loads them into the table store.
void loadTables();

// Puts the content server's folders (such as "/Icon_Resources/Icon_Furniture") where the patch would, and lists
// each file with its CRC, so that the game finds them as downloaded.
void installPatched(std::initializer_list<std::string> folders);

}  // namespace sandbox
