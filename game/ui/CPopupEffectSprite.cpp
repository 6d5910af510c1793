#include "game/ui/CPopupEffectSprite.h"

#include "game/core/ZamUtility.h"
#include "game/ui/Widgets.h"

namespace {

constexpr int kFrames = 5;
constexpr float kFrameDelay = 0.15f;
constexpr float kScale = 5;

}  // namespace

void CPopupEffectSprite::CreateBgSprite() {
    removeEffect();
    m_effect = addImage(this, "UI_Resources/Image_Quest/quest_sprite.png", ZamUtility::getPointCenterOfWindow());
    if (!m_effect) return;
    m_effect->setScale(kScale);
    ZamUtility::loopFrames(m_effect, kFrames, kFrameDelay);
}

void CPopupEffectSprite::removeEffect() { discard(m_effect); }
