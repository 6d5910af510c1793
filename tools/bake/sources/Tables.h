// CSV tables, baked to property lists.
#pragma once

#include "tools/bake/sources/Gallery.h"

namespace bake {

// Gives the pictures that the tables name, to be checked once everything is drawn.
std::vector<Line> readTables(const std::vector<Source>& tables, Gallery& gallery, Plan& plan);

// A name without a leading slash may be the end of any picture's path.
void checkNeededPictures(const std::vector<Line>& needed, Plan& plan);

}  // namespace bake
