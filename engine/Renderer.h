// Drawing: the current matrix, the scissor, and the shapes that every node is made of.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Sprite.h"

struct SDL_Renderer;

namespace engine {

class Device;

struct Vertex {
    Point position;  // under the current matrix
    Point texel;     // in points from the texture's top-left corner
};

// A quad placed and cut as the device takes it. It holds for as long as the matrix and the scissor that it was made
// under (a Renderer::Setting) stay the same, so that a node whose looks stay the same too can hand it over again,
// frame after frame, without placing its corners anew. It holds no reference to the texture: a picture taken off
// must be free to leave the cache, and whoever keeps the quad makes it anew before handing it over after a change.
struct PreparedQuad {
    Texture* texture = nullptr;
    Color color;
    Blend blend = Blend::Normal;
    bool shown = false;  // false when nothing of it would be drawn
    bool hasReach = false;
    Vertex corners[4];  // in pixels from the surface's top-left corner; texels as fractions of the texture
    Rect reach;         // the pixels the device may touch, known once it has been handed over
};

class Renderer {
public:
    Renderer();
    ~Renderer();

    // What a prepared quad depends on besides the node itself: the matrix by its stamp, and the scissor with the
    // height of the surface by one of their own. Two settings that are equal hold the same.
    struct Setting {
        Placing::Stamp matrix = Placing::kNone;
        Placing::Stamp scissor = Placing::kNone;
        bool operator==(const Setting&) const = default;
    };

    // The current matrix, from the drawing node's points to the window's.
    const Transform& matrix() const { return m_current->matrix; }
    // A matrix set here is given a stamp of its own.
    void setMatrix(const Transform& matrix) { hold({matrix, ++m_lastStamp}); }
    // The current matrix with its stamp. A placing set again, such as one that was current before, keeps its stamp.
    const Placing& placing() const { return *m_current; }
    void setPlacing(const Placing& placing) { hold(placing); }
    // Makes current a placing that stays as it is for as long as it is current, such as a node's own while it is
    // visited, without copying it: a crowd's frame places thousands of nodes.
    void usePlacing(const Placing& kept) { m_current = &kept; }
    // Whether the current placing is the one that the renderer holds itself, which the next setMatrix or setPlacing
    // overwrites: whoever must set it again later keeps a copy.
    bool holdsPlacing() const { return m_current == &m_held; }
    Placing::Stamp newStamp() { return ++m_lastStamp; }
    Setting setting() const { return {m_current->stamp, m_scissorStamp}; }

    // In window pixels (1280 x 720) from the lower-left corner, whatever the matrix. An inner scissor cuts the outer.
    void pushScissor(const Rect& pixels);
    void popScissor();

    // Without a texture the shapes are filled with the colour. A negative source width or height mirrors.
    void drawQuad(Texture* texture, const Rect& source, const Rect& target, Color color, Blend blend = Blend::Normal);
    void drawFan(Texture* texture, std::span<const Vertex> vertices, Color color, Blend blend = Blend::Normal);
    void drawLine(Point from, Point to, Color color, float widthInPixels = 1);
    void drawPolygon(std::span<const Point> corners, Color color, float widthInPixels = 1);
    // drawQuad in two steps: the quad under the current matrix and scissor, then its handing over, which may be
    // repeated for as long as the setting stays the same.
    void prepareQuad(Texture* texture, const Rect& source, const Rect& target, Color color, Blend blend,
                     PreparedQuad& into) const;
    void drawPrepared(PreparedQuad& quad) {
        spoilKeeping();
        if (m_rasterising && quad.shown) handOver(quad);
    }
    // drawPrepared for a quad that its node keeps where it is, unchanged, until the node changes: one that a batch
    // may keep to hand over again.
    void drawKept(PreparedQuad& quad) {
        ++m_handed.kept;
        m_lastKept = &quad;
        if (m_keeping) m_keeping->push_back(&quad);
        if (m_rasterising && quad.shown) handOver(quad);
    }
    // Counts what the drawing hands over, so that whoever visits a node can tell what its visit drew: the quads
    // that drawKept was given, the last of them, and all else drawn or any scissor set.
    struct Handed {
        std::uint64_t kept = 0, others = 0;
    };
    Handed handed() const { return m_handed; }
    PreparedQuad* lastKept() const { return m_lastKept; }
    // The last sprite that drew as a sprite does since it was last set, which tells a node whose own drawing is that
    // of a sprite.
    void noteSpriteDrawing(const Node* sprite) { m_spriteDrawing = sprite; }
    const Node* spriteDrawing() const { return m_spriteDrawing; }
    // Notes in `into` each quad handed over by drawKept from now on, until stopKeeping(), which tells whether nothing
    // else was drawn meanwhile and no scissor set: whether handing the same quads over again draws the same.
    void keepDrawn(std::vector<PreparedQuad*>& into) {
        into.clear();
        m_keeping = &into;
        m_keptAll = true;
    }
    bool stopKeeping() {
        m_keeping = nullptr;
        return m_keptAll;
    }
    bool isKeeping() const { return m_keeping != nullptr; }

    // The rest is for the platform and for tools.

    // Draws through a window's renderer from now on. Without one, an off-screen device is opened when first needed.
    void attach(SDL_Renderer* device);
    void paintWindow(const std::function<void()>& paint);
    Image paintImage(Size points, Color background, const std::function<void()>& paint);
    // Forgets every uploaded texture; each is uploaded again when next drawn.
    void dropDeviceTextures();
    // Real seconds spent inside the graphics library so far.
    double deviceSeconds() const;
    // Calls that handed shapes to the graphics library so far, one for each change of texture or blend.
    std::size_t deviceBatches() const;

    // Runs `paint` without rasterising. The watcher sees each visible node, under its matrix, in drawing order.
    using Watcher = std::function<void(Node& node)>;
    void rehearse(const std::function<void()>& paint, const Watcher& watcher = {});
    void announce(Node& node) {
        if (m_watcher) m_watcher(node);
    }
    bool isWatched() const { return static_cast<bool>(m_watcher); }
    bool isRasterising() const { return m_rasterising; }
    // The part of the surface that the scissor leaves, in points.
    Rect visibleArea() const { return m_scissors.back() * (1 / kContentScale); }

private:
    void pass(Size points, bool rasterise, const std::function<void()>& paint);
    void applyScissor();
    // Gives the scissor that is current now its stamp: the one that it had when it was last current, while the
    // renderer still knows it, as a frame's drawing sets the same few scissors as the last one's.
    void noteScissor();
    Device& device();
    // Whether the device holds the texture now; uploads it if need be.
    bool upload(Texture* texture);
    void handOver(PreparedQuad& quad);
    void spoilKeeping() {
        ++m_handed.others;
        if (m_keeping) m_keptAll = false;
    }
    void hold(const Placing& placing) {
        m_held = placing;
        m_current = &m_held;
    }
    // A fan of vertices already under `matrix`.
    void addFan(Texture* texture, std::span<const Vertex> vertices, const Transform& matrix, Color color, Blend blend);

    std::unique_ptr<Device> m_device;
    std::size_t m_trimmedAfter = 0;  // the device's uploads when the heap was last trimmed
    Placing m_held;
    const Placing* m_current = &m_held;
    Placing::Stamp m_lastStamp = Placing::kIdentity;
    std::vector<Rect> m_scissors{Rect{{}, kWindowSize* kContentScale}};  // the first is the whole surface
    // The scissors met lately, each with the stamp that it had.
    struct KnownScissor {
        Rect area;
        float surfaceHeight = 0;
        Placing::Stamp stamp = Placing::kNone;
    };
    static constexpr std::size_t kScissorsKnown = 8;
    std::array<KnownScissor, kScissorsKnown> m_knownScissors{};
    std::size_t m_nextKnownScissor = 0;  // the one to forget next
    Placing::Stamp m_scissorStamp = Placing::kNone;
    Watcher m_watcher;
    bool m_rasterising = false;
    bool m_keptAll = false;
    std::vector<PreparedQuad*>* m_keeping = nullptr;
    Handed m_handed;
    PreparedQuad* m_lastKept = nullptr;
    const Node* m_spriteDrawing = nullptr;
};

namespace detail {
extern Renderer* theRenderer;  // none until first asked for
Renderer& makeRenderer();
}  // namespace detail

// Asked for by every node drawn, several times a frame for each, so the question is answered where it is asked.
inline Renderer& renderer() { return detail::theRenderer ? *detail::theRenderer : detail::makeRenderer(); }

}  // namespace engine
