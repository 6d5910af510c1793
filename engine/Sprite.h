// Sprites, the frames that they show, and sprite sheets.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

enum class Blend : std::uint8_t { Normal, Additive };
struct PreparedQuad;

// A part of a texture. Texture rectangles are in points from the picture's top-left corner.
class SpriteFrame : public Object {
public:
    SpriteFrame(Texture* texture, Rect rect) : texture(texture), rect(rect) {}

    // The texture cut into equal frames, in the order of reading; none for a null texture.
    static std::vector<Ref<SpriteFrame>> grid(Texture* texture, int columns, int rows = 1);

    const Ref<Texture> texture;
    const Rect rect;
};

// A sheet's property list holds "frames": a dictionary from each frame's name to a dictionary whose "frame" is
// "{{x,y},{width,height}}" in pixels. Its picture has the same name with ".png".
class SpriteFrameCache {
public:
    bool addSheet(const std::string& plistName);
    // Null, and a log line, for an unknown name.
    SpriteFrame* find(const std::string& frameName) const;
    void removeUnused();
    void removeAll() { m_frames.clear(); }

private:
    std::map<std::string, Ref<SpriteFrame>> m_frames;
};

SpriteFrameCache& spriteFrameCache();

// Centred on its position unless told otherwise. Without a texture it draws its rectangle in its colour.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(Texture* texture);
    Sprite(Texture* texture, Rect rect);
    explicit Sprite(const SpriteFrame* frame);
    ~Sprite() override;

    // Autoreleased; null when the picture or frame is missing.
    static Sprite* fromFile(const std::string& name);
    static Sprite* fromFrameName(const std::string& frameName);

    // Show the whole picture; false, and no change, when it is missing.
    bool initWithFile(const std::string& name);
    virtual bool initWithTexture(Texture* texture);

    Texture* getTexture() const { return m_texture; }
    // Keeps the rectangle.
    void setTexture(Texture* texture) {
        m_texture = texture;
        pictureChanged();
    }
    Rect getTextureRect() const { return m_rect; }
    // Sets the content size too.
    void setTextureRect(Rect rect);
    void setDisplayFrame(const SpriteFrame* frame);
    // Shows only the largest square in the middle of the rectangle.
    void cropToSquare();
    // What it draws in its own space: the bounds of the pixels of its rectangle that show, less the clear margins
    // round them. All of its rectangle without a texture.
    Rect drawnBox() const;

    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }
    void setFlipX(bool flip) {
        m_flipX = flip;
        pictureChanged();
    }
    void setFlipY(bool flip) {
        m_flipY = flip;
        pictureChanged();
    }
    Blend getBlend() const { return m_blend; }
    void setBlend(Blend blend) {
        m_blend = blend;
        m_quadKnown = false;
        tellKeeper();
    }

    // Hands the renderer the quad that it handed it last while the sprite looks the same under the same matrix and
    // scissor: most of a map's sprites stand still from one frame to the next.
    void draw() override;
    // What draw() hands the renderer, under its current matrix and scissor.
    void prepareQuad(PreparedQuad& into) const;

private:
    Rect drawnSource() const;  // the texture's rectangle, flipped as the sprite is
    void pictureChanged() {
        noteChange();
        m_quadKnown = false;
    }
    void drawAnew(Renderer& target);

    Ref<Texture> m_texture;
    Rect m_rect;
    bool m_flipX = false;
    bool m_flipY = false;
    Blend m_blend = Blend::Normal;
    // The quad last drawn holds while the texture, its rectangle, the flips and the blend stay as they were, and the
    // tint and the renderer's setting are those it was made under. What tells so stays on the line of the fields
    // above; the quad itself is made when the sprite is first drawn.
    bool m_quadKnown = false;
    Color m_quadTint;
    Placing::Stamp m_quadMatrix = Placing::kNone, m_quadScissor = Placing::kNone;
    std::unique_ptr<PreparedQuad> m_quad;
};

// The parent of sprites that share one texture, which the renderer then draws in one go. Its children are sprites
// that draw their pictures and nothing else, with no children of their own: a map's sheet of tiles, which stands still
// while a crowd walks over it. So the batch hands the renderer again what they handed it last, without visiting them,
// while none of them changes and the batch is drawn as it was then, under the same matrix and scissor.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(Texture* texture) : m_texture(texture) { keepDrawingOfChildren(); }
    // Autoreleased; null when the picture is missing.
    static SpriteBatch* fromFile(const std::string& name);

    Texture* getTexture() const { return m_texture; }

    void visit() override;

private:
    // What the kept drawing was made under; it holds for a visit under the same.
    struct Drawn {
        Placing::Stamp matrix = Placing::kNone, scissor = Placing::kNone;  // the batch's parent's, as Renderer::Setting
        bool rasterised = false;                          // a pass that does not rasterise hands nothing over
        std::uint32_t changes = 0, childListChanges = 0;  // the batch's own
        bool operator==(const Drawn&) const = default;
    };

    Ref<Texture> m_texture;
    Drawn m_drawnUnder;
    std::vector<PreparedQuad*> m_drawn;  // what the children handed over, in order
};

}  // namespace engine
