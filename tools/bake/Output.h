// Carries a plan out: makes its files on all cores, through a cache, and lays out the package and the server's root.
#pragma once

#include "tools/bake/Plan.h"
#include "tools/bake/Syntax.h"

namespace bake {

// Gives how many files had to be made anew. A job that fails is one more fault of the plan.
int writeOutput(Plan& plan, const std::vector<Source>& serverFiles, const fs::path& output);

}  // namespace bake
