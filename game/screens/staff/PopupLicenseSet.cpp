/*
 * Announces the start or the completion of a licence set, with a different layout for each. Both
 * constructors draw at once; a completed set also shows its furniture, taken from the set or given
 * by id.
 */
#include "game/screens/staff/PopupLicenseSet.h"

#include "game/data/furniture/FurnituresManager.h"
#include "game/screens/staff/PopupTrainingLevelUp.h"

PopupLicenseSet::PopupLicenseSet(POPUP_LCSET_TYPE kind, const LicenseSetData* set)
    : StaffNotice(GAME_POPUP_STATE::SystemMessage), m_kind(kind), m_set(set) {
    if (kind == POPUP_LCSET_TYPE::Started) setAcquiredSet();
    // The icon needs a loaded layout, and its id comes from the set, so a null set leaves only the
    // headline.
    if (kind == POPUP_LCSET_TYPE::Completed && setRewardSet() && set) initIconFurniture(set->RewardFurniture);
}

// m_set stays null here, so confirming this popup announces no rank.
PopupLicenseSet::PopupLicenseSet(POPUP_LCSET_TYPE kind, int furnitureId)
    : StaffNotice(GAME_POPUP_STATE::SystemMessage), m_kind(kind) {
    if (kind == POPUP_LCSET_TYPE::Completed && setRewardSet()) initIconFurniture(furnitureId);
}

void PopupLicenseSet::setAcquiredSet() {
    if (!loadCentered("UI_Resources/popup_L.xml") || !m_set) return;
    addBurst();
    addHeadline("恭喜獲得新的組合！");
    createDefaultTTF("開放全新美容雜誌頁！", {265, 172}, 12, color::kWalnut);
    createDefaultTTF("開放募集新的打工！", {266, 136}, 12, color::kWalnut);
    createDefaultTTF(m_set->SetName, {210, 287}, 12, kNoticeAccent);
}

bool PopupLicenseSet::setRewardSet() {
    if (!loadCentered("UI_Resources/popup_S8.xml")) return false;
    addBurst();
    createDefaultTTF("セット報酬アイテムをゲットしました！", {480, 17}, Align::Center, {-200, 250}, 14, color::kWalnut);
    return true;
}

void PopupLicenseSet::initIconFurniture(int furnitureId) {
    constexpr float kIconHeight = 48;
    const FurnitureData* piece = FurnituresManager::getInstance()->getItemByID(furnitureId);
    if (!piece) return;
    addFurnitureIcon(this, piece->ImgNum, {140, 95}, [](Sprite& picture) {
        // Shrinks tall pictures to a height of 48 but enlarges none: a height of 96 gives 0.5, and
        // 32 stays at 1.
        picture.setScale(std::min(1.0f, kIconHeight / picture.getContentSize().height));
    });
    createDefaultTTF(piece->Name, {480, 15}, Align::Center, {-200, 115}, 11, color::kWalnut);
}

void PopupLicenseSet::onSelectYes() {
    close();
    // The rank follows only over the licence screen and after a completed set, once this popup has
    // been closed.
    if (m_stateBelow == GAME_POPUP_STATE::License && m_kind == POPUP_LCSET_TYPE::Completed && m_set) {
        PopupTrainingLevelUp::announceRank(m_set->SetNum);
    }
}
