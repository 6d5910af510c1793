// Puts the baked animation files and part pictures where the patch would.
#pragma once

#include "game/core/ZamUtility.h"
#include "tests/support/BakedTables.h"

inline void installCharacterContent() { sandbox::installPatched({"/Zamdata", "/Images"}); }
