// Turns the content folder into the app package and the content server's root.
#pragma once

#include "tools/bake/Files.h"

#include <vector>

namespace bake {

struct Report {
    size_t files = 0;
    int made = 0;  // the rest came from the cache
    std::vector<std::string> faults, warnings;
};

// Bakes all that it can, whatever the faults. `show` may name a source to preview in output/preview.png.
Report bakeContent(const fs::path& content, const fs::path& output, const std::string& show = {});

}  // namespace bake
