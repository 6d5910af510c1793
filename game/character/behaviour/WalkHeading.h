// The heading of a walker's step on the map, from where it stands towards the point it walks to.
#pragma once

#include "game/core/Engine.h"

// Whole degrees, counter-clockwise from straight down, as the float arctangent of the step's slope gives them: the
// walk moves by the sine and cosine of that whole degree.
int headingByArctangent(Point offset);

// The same heading, on most steps without the library's arctangent: the slope is worked out in doubles closely enough
// to tell its whole degree wherever it lies clear of one, and only a slope within a thousandth of a degree of a whole
// one, which the float arctangent could put on either side, is left to headingByArctangent.
int headingOf(Point offset);
