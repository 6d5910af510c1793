// Pictures for an author to look at before the game can show them.
#pragma once

#include "tools/bake/sources/Scripts.h"

namespace bake {

Bytes previewScript(const ScriptLayout& layout);
Bytes previewPictures(const Gallery& gallery, const std::string& sourceName);  // all that this source draws

}  // namespace bake
