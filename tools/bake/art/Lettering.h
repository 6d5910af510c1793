// Text outlines and colour emoji, fitted to a box. Safe on any thread.
#pragma once

#include "tools/bake/art/Canvas.h"

namespace bake {

enum class Align { Left, Centre, Right };

bool isEmoji(const std::string& text);
void drawEmoji(cairo_t* cr, const std::string& emoji, Box box);

// Makes the text the current path, `size` points high or smaller if it would leave the box. Gives the size used.
double textPath(cairo_t* cr, const std::string& text, Box box, double size, Align align = Align::Centre);

// An emoji, or lettering in `colour` with an outline in `edge`.
void drawCaption(cairo_t* cr, const std::string& text, Box box, double size, Colour colour, Colour edge,
                 Align align = Align::Centre);

}  // namespace bake
