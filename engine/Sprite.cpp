/*
 * Cuts textures into named frames, shows them as sprites, and redraws what has not changed from
 * quads made earlier. `addSheet` fills the frame cache from a property list and its picture;
 * `find` then serves sprites, which hold the texture and a rectangle of it. Changes to the picture
 * clear a sprite's mark that its quad is known, and `draw` checks that mark, the renderer's
 * setting and the tint before it hands the old quad over again. A batch does the same one level
 * up, replaying its children's quads without visiting them.
 */
#include "engine/Sprite.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <filesystem>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/Renderer.h"

namespace engine {

std::vector<Ref<SpriteFrame>> SpriteFrame::grid(Texture* texture, int columns, int rows) {
    std::vector<Ref<SpriteFrame>> frames;
    if (!texture || columns <= 0 || rows <= 0) return frames;
    const Size cell{texture->getContentSize().width / columns, texture->getContentSize().height / rows};
    // Row by row from the top left: with 4 columns and 2 rows, i = 5 gives column 5 % 4 = 1 and
    // row 5 / 4 = 1. The row needs the whole-number division, done before the cell's height comes
    // in.
    for (int i = 0; i < columns * rows; ++i) {
        frames.push_back(
            makeRef<SpriteFrame>(texture, Rect{{i % columns * cell.width, i / columns * cell.height}, cell}));
    }
    return frames;
}

bool SpriteFrameCache::addSheet(const std::string& plistName) {
    const auto sheet = PropertyList::load(plistName);
    if (!sheet) return false;
    Texture* texture = textureCache().load(std::filesystem::path(plistName).replace_extension(".png"));
    if (!texture) return false;
    for (const auto& [name, frame] : (*sheet)["frames"].entries) {
        Rect pixels;
        // A space in the pattern matches any run of white space, or none. The closing braces after
        // the height are not looked at; an entry that yields fewer than four numbers is skipped,
        // and the sheet still counts as added.
        const int numbers = std::sscanf(frame["frame"].text.c_str(), " { { %f , %f } , { %f , %f", &pixels.x, &pixels.y,
                                        &pixels.width, &pixels.height);
        // A name already in the cache gets the new frame in place of the old one.
        if (numbers == 4) m_frames[name] = makeRef<SpriteFrame>(texture, pixels * (1 / kContentScale));
    }
    return true;
}

SpriteFrame* SpriteFrameCache::find(const std::string& frameName) const {
    const auto found = m_frames.find(frameName);
    if (found != m_frames.end()) return found->second;
    files().reportMissing(frameName);
    return nullptr;
}

// A sheet is in use for as long as anything but its own frames and the texture cache holds its picture.
void SpriteFrameCache::removeUnused() {
    std::map<const Texture*, int> frameCounts;
    for (const auto& [name, frame] : m_frames) ++frameCounts[frame->texture];
    // What stays in the map are the sheets to drop. Eight frames and the texture cache make nine
    // references, so a count of ten means that something else holds the picture and its frames
    // stay.
    std::erase_if(frameCounts, [](const auto& entry) {
        const auto& [texture, frames] = entry;
        return texture->referenceCount() > frames + (textureCache().find(texture->name()) == texture);
    });
    std::erase_if(m_frames, [&](const auto& entry) { return frameCounts.contains(entry.second->texture); });
}

SpriteFrameCache& spriteFrameCache() {
    // Never destroyed, so frames do not let go of their textures while the program's statics are
    // being torn down.
    static auto& instance = *new SpriteFrameCache;
    return instance;
}

Sprite::Sprite() { setAnchorPoint(kAnchorCenter); }

Sprite::~Sprite() = default;

Sprite::Sprite(Texture* texture) : Sprite() { Sprite::initWithTexture(texture); }

Sprite::Sprite(Texture* texture, Rect rect) : Sprite() {
    setTexture(texture);
    setTextureRect(rect);
}

Sprite::Sprite(const SpriteFrame* frame) : Sprite() { setDisplayFrame(frame); }

Sprite* Sprite::fromFile(const std::string& name) {
    Texture* texture = textureCache().load(name);
    return texture ? make<Sprite>(texture) : nullptr;
}

Sprite* Sprite::fromFrameName(const std::string& frameName) {
    const SpriteFrame* frame = spriteFrameCache().find(frameName);
    return frame ? make<Sprite>(frame) : nullptr;
}

bool Sprite::initWithFile(const std::string& name) {
    Texture* texture = textureCache().load(name);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!texture) return false;
    setTexture(texture);
    setTextureRect({{}, texture->getContentSize()});
    return true;
}

void Sprite::setTextureRect(Rect rect) {
    if (rect != m_rect) {
        m_rect = rect;
        pictureChanged();
    }
    // Outside the test, as the content size may have been set to something else while the
    // rectangle stayed the same.
    setContentSize(rect.size());
}

void Sprite::setDisplayFrame(const SpriteFrame* frame) {
    if (!frame) return;
    setTexture(frame->texture);
    setTextureRect(frame->rect);
}

void Sprite::cropToSquare() {
    const float side = std::min(m_rect.width, m_rect.height);
    const Size square{side, side};
    // A rectangle of 100 by 60 at the origin becomes 60 by 60 at x = 50 - 30 = 20, y = 0.
    setTextureRect({m_rect.center() - square.center(), square});
}

Rect Sprite::drawnBox() const {
    if (!m_texture) return {{}, getContentSize()};
    const Rect shown = m_texture->drawnRect().intersection(m_rect);
    if (shown.empty()) return {};
    // From the rectangle's top-left corner, y down, to the sprite's own space, y up.
    float left = shown.x - m_rect.x, bottom = m_rect.top() - shown.top();
    if (m_flipX) left = m_rect.width - left - shown.width;
    // In a rectangle 40 high, pixels showing from 5 to 25 below its top have their bottom at 40 -
    // 25 = 15; flipped, at 40 - 15 - 20 = 5.
    if (m_flipY) bottom = m_rect.height - bottom - shown.height;
    return {left, bottom, shown.width, shown.height};
}

Rect Sprite::drawnSource() const {
    Rect source = m_rect;
    // A flip starts at the far edge and runs backwards: x = 10 with width 30 becomes x = 40 with
    // width -30.
    if (m_flipX) source = {source.right(), source.y, -source.width, source.height};
    if (m_flipY) source = {source.x, source.top(), source.width, -source.height};
    return source;
}

void Sprite::draw() {
    Renderer& target = renderer();
    target.noteSpriteDrawing(this);
    // A pass that does not rasterise hands nothing over, so that there is nothing to look up or prepare for it.
    if (!target.isRasterising()) return;
    const Renderer::Setting setting = target.setting();
    // The tint is compared, not followed, as kinds of sprite set their colour and opacity their own ways.
    if (m_quadKnown && m_quadMatrix == setting.matrix && m_quadScissor == setting.scissor &&
        std::bit_cast<std::uint32_t>(m_quadTint) == std::bit_cast<std::uint32_t>(tint())) {
        target.drawKept(*m_quad);
        return;
    }
    drawAnew(target);
}

void Sprite::drawAnew(Renderer& target) {
    // Made once and then refilled in place, so that the pointers a batch keeps to its children's
    // quads stay good.
    if (!m_quad) m_quad = std::make_unique<PreparedQuad>();
    prepareQuad(*m_quad);
    m_quadKnown = true;
    m_quadTint = tint();
    const Renderer::Setting setting = target.setting();
    m_quadMatrix = setting.matrix;
    m_quadScissor = setting.scissor;
    target.drawKept(*m_quad);
}

void Sprite::prepareQuad(PreparedQuad& into) const {
    renderer().prepareQuad(m_texture, drawnSource(), {{}, m_rect.size()}, tint(), m_blend, into);
}

SpriteBatch* SpriteBatch::fromFile(const std::string& name) {
    Texture* texture = textureCache().load(name);
    return texture ? make<SpriteBatch>(texture) : nullptr;
}

void SpriteBatch::visit() {
    if (!isVisible()) return;
    Renderer& target = renderer();
    const Renderer::Setting setting = target.setting();
    // Taken before the children are visited, so that a change made during the visit shows as a
    // difference afterwards.
    const Drawn now{setting.matrix, setting.scissor, target.isRasterising(), changeCount(), childListChanges()};
    // A watcher is told of each node, and a batch inside one that is keeping is kept with it.
    const bool keeps = !target.isWatched() && !target.isKeeping();
    if (keeps && keptDrawingHolds() && now == m_drawnUnder) {
        for (PreparedQuad* quad : m_drawn) target.drawKept(*quad);
        return;
    }
    // A child that changes while it draws clears the mark again.
    holdKeptDrawing(keeps);
    if (keeps) target.keepDrawn(m_drawn);
    Node::visit();
    if (!keeps) return;
    // `stopKeeping` stands first so that it runs whatever the counts say.
    bool holds = target.stopKeeping() && changeCount() == now.changes && childListChanges() == now.childListChanges;
    // One visible child with children of its own is enough to have the next visit go through them
    // all again.
    forEachVisibleChild([&](const Node& child, std::size_t) { holds = holds && child.getChildren().empty(); });
    holdKeptDrawing(holds && keptDrawingHolds());
    // Stored even when the drawing does not hold, which does no harm, as the mark is tested along
    // with it.
    m_drawnUnder = now;
}

}  // namespace engine
