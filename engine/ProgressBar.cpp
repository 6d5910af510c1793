/*
 * Draws the part of a picture that a percentage calls for, either as one cropped quad or as a fan
 * of triangles around the centre. The type picks the shape at each draw, so type and percentage
 * may change between frames. Nothing is drawn at 0 percent or without a texture.
 */
#include "engine/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Renderer.h"

namespace engine {
namespace {

constexpr float kFull = 100;

}  // namespace

ProgressBar::ProgressBar(Texture* texture, ProgressType type) : m_texture(texture), m_type(type) {
    setAnchorPoint(kAnchorCenter);
    if (texture) setContentSize(texture->getContentSize());
}

ProgressBar* ProgressBar::fromFile(const std::string& name) {
    Texture* texture = textureCache().load(name);
    return texture ? make<ProgressBar>(texture) : nullptr;
}

// The comparison comes first so that NaN, which fails it, ends up as 0 too.
void ProgressBar::setPercentage(float percentage) { m_percentage = percentage > 0 ? std::min(percentage, kFull) : 0; }

void ProgressBar::draw() {
    if (!m_texture || m_percentage == 0) return;
    if (m_type == ProgressType::RadialClockwise || m_type == ProgressType::RadialCounterClockwise) {
        drawRadial();
    } else {
        drawBar();
    }
}

void ProgressBar::drawBar() const {
    const Size size = m_texture->getContentSize();
    const bool horizontal = m_type == ProgressType::LeftToRight || m_type == ProgressType::RightToLeft;
    Rect shown{{}, size};
    (horizontal ? shown.width : shown.height) *= m_percentage / kFull;
    if (m_type == ProgressType::RightToLeft) shown.x = size.width - shown.width;
    if (m_type == ProgressType::TopToBottom) shown.y = size.height - shown.height;
    // Texture rows count from the top, node coordinates from the bottom. For a picture 40 high at
    // 25 percent, BottomToTop shows y 0 to 10, which is read from row 30 on.
    renderer().drawQuad(m_texture, {shown.x, size.height - shown.top(), shown.width, shown.height}, shown, tint());
}

// A fan from the centre to the picture's edge, with a spoke at every eighth of a turn so that it meets each corner.
void ProgressBar::drawRadial() const {
    constexpr float kSpokeTurns = 1.0f / 8;
    const Size size = m_texture->getContentSize();
    const float sense = m_type == ProgressType::RadialClockwise ? 1 : -1;
    const auto vertexAt = [size](Point unit) {
        const Point position{(1 + unit.x) * size.width / 2, (1 + unit.y) * size.height / 2};
        return Vertex{position, {position.x, size.height - position.y}};
    };
    const auto spokeAt = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Point direction{sense * std::sin(angle), std::cos(angle)};
        // Dividing by the longer component pushes the point out to the edge of the square from -1
        // to 1: at an eighth of a turn (0.71, 0.71) becomes the corner (1, 1).
        return vertexAt(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    std::vector<Vertex> fan{vertexAt({})};
    const float sweep = m_percentage / kFull;
    // A sweep of 0.3 gets spokes at 0, 0.125 and 0.25, then the closing one at 0.3. The strict
    // comparison avoids a doubled spoke when the sweep is itself a multiple of an eighth.
    for (float turns = 0; turns < sweep; turns += kSpokeTurns) fan.push_back(spokeAt(turns));
    fan.push_back(spokeAt(sweep));
    renderer().drawFan(m_texture, fan, tint());
}

}  // namespace engine
