// A picture as a manifest line describes it: a size, and layers painted one over the other.
#pragma once

#include "tools/bake/art/Layer.h"

namespace bake {

// The styles that the manifests define: a name and its layers.
using OwnStyles = std::map<std::string, std::string>;

class Picture {
public:
    // `description` is the manifest line without its path.
    Picture(const std::string& description, std::shared_ptr<const OwnStyles> ownStyles);

    Size size() const { return {m_frameSize.w * m_columns, m_frameSize.h * m_rows}; }
    std::string recipe() const;  // the description, with the own styles that it draws on
    void paint(cairo_t* cr) const;
    // Fails when a frame's drawing reaches past its size by more than the spill of anti-aliasing, which the size
    // would cut off.
    void checkFits() const;
    Bytes png() const;  // checks that it fits

private:
    // Where a check of the fit marks the boxes that the layers are given, in the frame's pixels.
    struct Reach {
        cairo_surface_t* target;
        cairo_t* boxes;
    };
    void paintFrame(cairo_t* cr, int frame, const Reach* reach = nullptr) const;  // unclipped, at the origin
    void paintLayers(cairo_t* cr, const std::vector<Words>& layers, Size size, int frame, int depth,
                     const Reach* reach) const;
    double phaseOf(int frame) const { return double(frame) / m_frames; }

    std::string m_description;
    std::shared_ptr<const OwnStyles> m_ownStyles;
    Words m_whole;  // what applies to the whole picture
    std::vector<Words> m_layers;
    Size m_frameSize;
    int m_frames = 1, m_rows = 1, m_columns = 1;
};

}  // namespace bake
