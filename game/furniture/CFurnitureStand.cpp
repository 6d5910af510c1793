/*
 * Runs a stand that gives a reward after a set time and keeps an icon with it. init() takes the
 * reward's time and amount from the shop-item table and creates the icon for this object.
 * moveByTile() later finds the icon through the same object and moves it along.
 */
#include "game/furniture/CFurnitureStand.h"

#include "game/character/icon/CIconFurnitureStand.h"
#include "game/core/ZamSpriteMap.h"
#include "game/furniture/CFurnitureData.h"
#include "game/furniture/CFurnitureUtil.h"

bool CFurnitureStand::init(const FurnitureSetup& setup) {
    FurnitureSetup withRow = setup;
    // The row is requested whatever the caller's setup says, on a copy because the setup is const.
    withRow.loadDbRow = true;
    FurnitureFunc::init(withRow);
    m_key = m_tileX = m_tileY = kNoObject;
    m_timeLeft = 0;
    m_rewardTime = CFurnitureData::getRewardTimeForStand(setup.type);
    m_rewardValue = static_cast<int>(CFurnitureData::getRewardValueForStand(setup.type));
    CIconFurnitureStandMng::sharedMng()->createIconFurnitureStand(this,
                                                                  CFurnitureUtil::getScreenPosForFurniture(setup.tile));
    return true;
}

void CFurnitureStand::moveByTile(TilePos tile, bool moveLinked, bool selected) {
    // The base class moves first, so that the sprite position read below is the new one.
    FurnitureFunc::moveByTile(tile, moveLinked, selected);
    CIconFurnitureStand* bubble = CIconFurnitureStandMng::sharedMng()->getIconWithTargetFurniture(this);
    if (bubble && getM_sprite()) bubble->placeAt(getM_sprite()->getPosition());
}

std::array<int, 3> CFurnitureStand::getFormattedLeftTime() const {
    constexpr std::int64_t kHour = 3600, kMinute = 60;
    const std::int64_t left = getTimeForDB();
    // Hours, minutes and seconds: 3725 gives 1, 2 and 5. Hours are not wrapped into days, so 90000
    // gives 25, 0 and 0.
    return {static_cast<int>(left / kHour), static_cast<int>(left % kHour / kMinute), static_cast<int>(left % kMinute)};
}
