// The picture of one part: a row of frames, each centred on the joint that the part turns about.
#pragma once

#include "tools/bake/art/Canvas.h"
#include "tools/bake/characters/Script.h"

namespace bake::rig {

// What all the pictures of one part kind share.
struct PartKind {
    int kind = 0;
    Size size;                 // of a frame, in the pixels of the character's box
    std::vector<Tags> frames;  // a view, an expression, or both
    std::string over;          // the part that it is laid over, wherever that part is laid

    // The first frame that asks for no tag but these, counted from 1.
    std::optional<int> frameFor(const Tags& tags) const;
};

// Centred on the origin.
void paintFrame(cairo_t* cr, const Tags& frame, const std::vector<Texts>& strokes);
Bytes paintStrip(const PartKind& part, const std::vector<Texts>& strokes);

}  // namespace bake::rig
