/*
 * Turns quads, fans and lines into textured vertices in surface pixels and hands them to a Device,
 * under a current matrix and a stack of scissors. paintWindow, paintImage and rehearse run a paint
 * callback inside pass(), which gives it a fresh matrix and scissor stack and afterwards restores
 * the former ones. Shapes are placed by the matrix, flipped from a lower-left to a top-left
 * origin, and handed over once upload() has made sure of their texture. A prepared quad can be
 * handed over repeatedly while the stamps of matrix and scissor stay the same.
 */
#include "engine/Renderer.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "engine/Device.h"

namespace engine {

Renderer::Renderer() = default;

// Defined here, where Device is a complete type: the header only declares it, and destroying the
// unique_ptr needs its definition.
Renderer::~Renderer() = default;

Device& Renderer::device() {
    if (!m_device) m_device = Device::openOffScreen();
    return *m_device;
}

// The textures are dropped while their own device still exists. With null, the next call of
// device() opens an off-screen one.
void Renderer::attach(SDL_Renderer* device) {
    dropDeviceTextures();
    m_device = device ? std::make_unique<Device>(device) : nullptr;
}

void Renderer::dropDeviceTextures() {
    if (m_device) m_device->dropTextures();
}

double Renderer::deviceSeconds() const { return m_device ? m_device->seconds() : 0; }

std::size_t Renderer::deviceBatches() const { return m_device ? m_device->batches() : 0; }

// Passes can nest, so the held placing is saved by value and the current one by pointer: m_current
// may point at m_held, which the inner pass overwrites, or at a node's own placing. The scissor's
// stamp follows from the stack, so it is noted again after each swap.
void Renderer::pass(Size points, bool rasterise, const std::function<void()>& paint) {
    const Placing held = std::exchange(m_held, Placing{});
    const Placing* const current = std::exchange(m_current, &m_held);
    auto scissors = std::exchange(m_scissors, {Rect{{}, points * kContentScale}});
    const bool wasRasterising = std::exchange(m_rasterising, rasterise);
    noteScissor();
    paint();
    m_held = held;
    m_current = current;
    m_scissors = std::move(scissors);
    m_rasterising = wasRasterising;
    noteScissor();
}

void Renderer::paintWindow(const std::function<void()>& paint) {
    device().clear(kBlack);
    pass(kWindowSize, true, paint);
    device().present();
    // A picture's pixels pass through the heap on their way to the device, and the driver works in it as it takes
    // them in, in many small blocks that are freed again. The pages they leave free inside the heap go back to the
    // system after each frame that uploaded pictures, as they would not otherwise until the heap's top was freed.
    if (device().uploads() != m_trimmedAfter) {
        m_trimmedAfter = device().uploads();
        malloc_trim(0);
    }
}

Image Renderer::paintImage(Size points, Color background, const std::function<void()>& paint) {
    const Size pixels = points * kContentScale;
    Image image = device().capture(static_cast<int>(pixels.width), static_cast<int>(pixels.height), [&] {
        device().clear(background);
        pass(points, true, paint);
    });
    // The capture may have run in the middle of a window's frame, so the device gets the outer
    // scissor back. Outside a pass m_rasterising is false again by now and this does nothing.
    applyScissor();
    return image;
}

// Drawing still counts as handed over, but no shape reaches the device. The former watcher returns
// afterwards, so rehearsals can nest.
void Renderer::rehearse(const std::function<void()>& paint, const Watcher& watcher) {
    Watcher previous = std::exchange(m_watcher, watcher);
    pass(kWindowSize, false, paint);
    m_watcher = std::move(previous);
}

void Renderer::pushScissor(const Rect& pixels) {
    spoilKeeping();
    m_scissors.push_back(m_scissors.back().intersection(pixels));
    noteScissor();
    applyScissor();
}

// The bottom entry, the whole surface, is never popped, since the rest of the class reads front()
// and back() unchecked.
void Renderer::popScissor() {
    spoilKeeping();
    if (m_scissors.size() > 1) m_scissors.pop_back();
    noteScissor();
    applyScissor();
}

// An area met before gets its old stamp back, so quads prepared under it in an earlier frame still
// match their Setting. The surface height is compared too, because prepared corners were flipped
// with it. The table is a ring: with eight scissors known, a ninth replaces the one noted longest
// ago, however recently it was used. A forgotten scissor gets a new stamp, which costs a fresh
// preparation but never a false match.
void Renderer::noteScissor() {
    const KnownScissor now{m_scissors.back(), m_scissors.front().height};
    const auto known = std::ranges::find_if(m_knownScissors, [&](const KnownScissor& scissor) {
        return scissor.stamp != Placing::kNone && scissor.area == now.area &&
               scissor.surfaceHeight == now.surfaceHeight;
    });
    if (known != m_knownScissors.end()) {
        m_scissorStamp = known->stamp;
        return;
    }
    m_scissorStamp = newStamp();
    m_knownScissors[m_nextKnownScissor] = {now.area, now.surfaceHeight, m_scissorStamp};
    m_nextKnownScissor = (m_nextKnownScissor + 1) % kScissorsKnown;
}

void Renderer::applyScissor() {
    if (!m_rasterising) return;
    const Rect& area = m_scissors.back();
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // The clip counts from the top: on a surface 720 high, an area with y 100 and height 50 has
    // its top at 150, so the clip starts at 720 - 150 = 570.
    const SDL_Rect clip{whole(area.x), whole(m_scissors.front().height - area.top()), whole(area.width),
                        whole(area.height)};
    // A lone entry is the whole surface, which needs no clip.
    device().clip(m_scissors.size() > 1 ? &clip : nullptr);
}

void Renderer::drawQuad(Texture* texture, const Rect& source, const Rect& target, Color color, Blend blend) {
    spoilKeeping();
    if (!m_rasterising) return;
    PreparedQuad quad;
    prepareQuad(texture, source, target, color, blend, quad);
    drawPrepared(quad);
}

namespace {
// SDL drops the whole batch over one coordinate outside the texture.
float fraction(float part, float whole) { return std::clamp(part / whole, 0.0f, 1.0f); }
}  // namespace

// Sets `shown` in any case, but the other fields only when it ends up true. The cheap tests come
// before the corners are placed.
void Renderer::prepareQuad(Texture* texture, const Rect& source, const Rect& target, Color color, Blend blend,
                           PreparedQuad& quad) const {
    quad.shown = !target.empty() && color.a != 0 && !m_scissors.back().empty();
    if (!quad.shown) return;
    const Transform& placing = matrix();
    const Point p = placing.apply(target.origin()), q = placing.apply(Point{target.right(), target.y});
    const Point r = placing.apply(Point{target.x, target.top()}),
                s = placing.apply(Point{target.right(), target.top()});
    // The upright box round the placed quad, as Transform::apply(Rect) makes it.
    const float left = detail::least(detail::least(p.x, q.x), detail::least(r.x, s.x));
    const float bottom = detail::least(detail::least(p.y, q.y), detail::least(r.y, s.y));
    const Rect box{left, bottom, detail::most(detail::most(p.x, q.x), detail::most(r.x, s.x)) - left,
                   detail::most(detail::most(p.y, q.y), detail::most(r.y, s.y)) - bottom};
    // A turned quad is judged by its upright box, so one whose box merely touches the visible area
    // with an empty corner is still drawn.
    quad.shown = box.intersects(visibleArea());
    if (!quad.shown) return;
    quad.texture = texture;
    quad.color = color;
    quad.blend = blend;
    // The corners are about to change, so a reach worked out for the old ones no longer holds.
    quad.hasReach = false;
    const Size size = texture ? texture->getContentSize() : Size{1, 1};
    const float height = m_scissors.front().height;
    const auto corner = [&](Point placed, float u, float v) {
        const Point pixel = placed * kContentScale;
        return Vertex{{pixel.x, height - pixel.y}, {fraction(u, size.width), fraction(v, size.height)}};
    };
    // The corners run round the edge, as a fan needs. Texels count downwards, so the target's
    // lower corners take source.top(), the picture's lower edge: with a source of y 0 and height
    // 32 in a texture 32 high, they get 32 / 32 = 1 and the upper ones 0.
    quad.corners[0] = corner(p, source.x, source.top());
    quad.corners[1] = corner(q, source.right(), source.top());
    quad.corners[2] = corner(s, source.right(), source.y);
    quad.corners[3] = corner(r, source.x, source.y);
}

// No texture counts as success, as plain shapes need none. On failure the callers skip the shape.
bool Renderer::upload(Texture* texture) {
    if (!texture || device().isCurrent(texture->m_device.get())) return true;
    // What can be unpacked again need not stay in memory beside the device's copy.
    Image pixels{texture->image().width, texture->image().height};
    pixels.rgba.swap(texture->m_image.rgba);
    // Without packed data these pixels are the sole source for a later upload, so a copy stays
    // with the texture.
    if (texture->m_packed.empty()) texture->m_image.rgba = pixels.rgba;
    texture->m_device = device().upload(std::move(pixels));
    return texture->m_device != nullptr;
}

void Renderer::handOver(PreparedQuad& quad) {
    if (!upload(quad.texture)) return;
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Vertex& corner = quad.corners[i];
        vertices[i] = {{corner.position.x, corner.position.y}, {}, {corner.texel.x, corner.texel.y}};
    }
    const std::shared_ptr<DeviceTexture> none;
    const std::shared_ptr<DeviceTexture>& texture = quad.texture ? quad.texture->m_device : none;
    // The texture's visible area, and so the reach, is the same however often it is uploaded.
    if (!quad.hasReach) {
        const SDL_FRect area = device().areaOf(texture.get(), vertices);
        quad.reach = {area.x, area.y, area.w, area.h};
        quad.hasReach = true;
    }
    device().addFan(texture, vertices, {quad.reach.x, quad.reach.y, quad.reach.width, quad.reach.height}, quad.color,
                    quad.blend);
}

void Renderer::drawFan(Texture* texture, std::span<const Vertex> vertices, Color color, Blend blend) {
    addFan(texture, vertices, matrix(), color, blend);
}

// Takes the matrix as a parameter so that drawLine can pass corners it has already placed.
void Renderer::addFan(Texture* texture, std::span<const Vertex> vertices, const Transform& matrix, Color color,
                      Blend blend) {
    spoilKeeping();
    if (!m_rasterising || color.a == 0 || m_scissors.back().empty()) return;
    if (!upload(texture)) return;

    // Keeps its capacity from call to call, so that most fans need no allocation.
    static std::vector<SDL_Vertex> converted;
    converted.clear();
    const Size size = texture ? texture->getContentSize() : Size{1, 1};
    for (const Vertex& vertex : vertices) {
        const Point pixel = matrix.apply(vertex.position) * kContentScale;
        converted.push_back({{pixel.x, m_scissors.front().height - pixel.y},
                             {},
                             {fraction(vertex.texel.x, size.width), fraction(vertex.texel.y, size.height)}});
    }
    const std::shared_ptr<DeviceTexture> none;
    const std::shared_ptr<DeviceTexture>& uploaded = texture ? texture->m_device : none;
    device().addFan(uploaded, converted, device().areaOf(uploaded.get(), converted), color, blend);
}

// The ends are placed first and widened afterwards, so the matrix does not scale the line's
// thickness. Half the width, turned from pixels into points, goes to either side: a line along (1,
// 0) is widened along (0, 1).
void Renderer::drawLine(Point from, Point to, Color color, float widthInPixels) {
    from = matrix().apply(from);
    to = matrix().apply(to);
    // A line without length has no direction, and the division below would be by zero.
    if (from == to) return;
    const Point along = (to - from) / (to - from).length();
    const Point across = Point{-along.y, along.x} * (widthInPixels / kContentScale / 2);
    const Vertex corners[] = {{from - across}, {to - across}, {to + across}, {from + across}};
    addFan(nullptr, corners, Transform{}, color, Blend::Normal);
}

// The remainder closes the outline: of three corners, the last (2) joins (2 + 1) % 3 = 0. With no
// corners the loop never runs, so nothing is divided by zero.
void Renderer::drawPolygon(std::span<const Point> corners, Color color, float widthInPixels) {
    for (std::size_t i = 0; i < corners.size(); ++i)
        drawLine(corners[i], corners[(i + 1) % corners.size()], color, widthInPixels);
}

Renderer* detail::theRenderer = nullptr;

// The instance is never destroyed, so it stays usable while other statics are torn down. Once the
// pointer is set, renderer() no longer calls this.
Renderer& detail::makeRenderer() {
    static auto& instance = *new Renderer;
    theRenderer = &instance;
    return instance;
}

}  // namespace engine
