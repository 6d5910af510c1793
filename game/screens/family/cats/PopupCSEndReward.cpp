/*
 * Thanks the player on the shared search card and, when its button is pressed, drops the gold or
 * experience on the map before the card closes.
 */
#include "game/screens/family/cats/PopupCSEndReward.h"

#include "game/character/effect/EffectManager.h"
#include "game/map/CIsometricMap.h"
#include "game/screens/family/FamilyWidgets.h"

namespace {
constexpr Point kFirstLine{78, 69.5};
constexpr Point kSecondLine{78, 54.5};
constexpr Point kDropOnScreen{250, 150};
}  // namespace

PopupCSEndReward::PopupCSEndReward(const CatSearchRewardData& search, TYPE_CS_END_REWARD kind, int amount)
    : m_kind(kind), m_amount(amount) {
    build(search, {"の", "ネコをみつけました！", "t2", "報酬をゲット"});
    const TextStyle style = standing(10, kTextColour);
    addLabel(this, "ネコ捜しを手伝って", style, kFirstLine);
    addLabel(this, "くれてありがとう", style, kSecondLine);
}

void PopupCSEndReward::onNotify() {
    // Any kind other than Gold drops experience.
    const auto drop =
        m_kind == TYPE_CS_END_REWARD::Gold ? &EffectManager::addEffectActionGold : &EffectManager::addEffectActionExp;
    // The effect wants a map position, so the fixed screen point is converted at the moment of the
    // press.
    const Point point = CIsometricMap::sharedMap()->getMapPosFromScrPos(kDropOnScreen);
    (EffectManager::sharedMng()->*drop)(ZamUtility::getGameLayer(), m_amount, point, {}, true);
    closePopup();
}
