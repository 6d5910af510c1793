#include "game/ui/CPopupEffectSprite.h"

#include "engine/Renderer.h"
#include "game/core/ZamUtility.h"
#include "game/ui/Widgets.h"

namespace {

constexpr int kFrames = 5;
constexpr float kFrameDelay = 0.15f;
constexpr float kScale = 5;
// The burst is drawn in bands, each a point nearer the body and each over the ones further out, so that it fades
// outwards evenly rather than in steps or at a hard edge: nearest the body it shows nine tenths as strong as it is.
constexpr int kBands = static_cast<int>(CPopupEffectSprite::kReach);
constexpr float kBandStrength = 0.135f;

Rect grown(Rect box, float by) { return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by}; }

}  // namespace

void CPopupEffectSprite::CreateBgSprite() {
    removeEffect();
    m_effect = addImage(this, "UI_Resources/Image_Quest/quest_sprite.png", ZamUtility::getPointCenterOfWindow());
    if (!m_effect) return;
    m_effect->setScale(kScale);
    ZamUtility::loopFrames(m_effect, kFrames, kFrameDelay);
}

void CPopupEffectSprite::removeEffect() { discard(m_effect); }

Rect CPopupEffectSprite::haloOf(const Node& window, const Node* burst) {
    const Size screen = ZamUtility::getScreenSize();
    const Transform toWorld = window.nodeToWorld();
    Rect body{};
    for (const Ref<Node>& child : window.getChildren()) {
        if (child.get() == burst || !child->isVisible() || !dynamic_cast<const Sprite*>(child.get())) continue;
        const Rect drawn = toWorld.apply(child->boundingBox());
        const bool coversTheScreen = drawn.width >= screen.width && drawn.height >= screen.height;
        if (!coversTheScreen && drawn.width * drawn.height > body.width * body.height) body = drawn;
    }
    return body.empty() ? Rect{} : grown(body, kReach);
}

void CPopupEffectSprite::visit() {
    const Node* window = getParent();
    if (!isVisible() || !window || !m_effect) return;
    const Rect halo = haloOf(*window, this);
    if (halo.empty()) return;
    const int opacity = m_effect->getOpacity();
    m_effect->setOpacity(static_cast<int>(static_cast<float>(opacity) * kBandStrength));
    for (int band = 0; band < kBands; ++band) {
        renderer().pushScissor(grown(halo, -kReach * static_cast<float>(band) / kBands) * kContentScale);
        Node::visit();
        renderer().popScissor();
    }
    m_effect->setOpacity(opacity);
}
