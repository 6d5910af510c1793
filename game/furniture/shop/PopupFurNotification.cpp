#include "game/furniture/shop/PopupFurNotification.h"

#include "game/data/furniture/FurnituresManager.h"
#include "game/furniture/shop/PopupFurnUpgrade.h"

namespace {

constexpr Color kOrange{189, 81, 1};
// The title ends where the cheer begins, so that they read as one line.
constexpr TextStyle kTitleText{12, kOrange, {1, 0}};
constexpr Point kTitlePosition{153, 230.5};
constexpr float kTitleWidth = 141;
constexpr TextStyle kCheerText{12, color::kRosewood, kAnchorBottomLeft};
constexpr Point kCheerPosition{156.5, 230.5};
constexpr TextStyle kNameText{12, kOrange, kAnchorBottom};
constexpr Point kNamePosition{135, 100.5};
constexpr Point kIconPosition{136, 167.5};
constexpr float kIconScale = 1.2f;
constexpr Point kOkTextPosition{28, 12};
constexpr Point kLastDigitPosition{167, 74};
constexpr float kDigitStep = 10.5f;

}  // namespace

void PopupFurNotification::announceSetReward(int furnitureId) {
    openScreen<PopupFurNotification>(GAME_POPUP_STATE::FurnitureNotice, zorder::kOverPopup, Entrance::PopIn,
                                     furnitureId);
}

PopupFurNotification::PopupFurNotification(int furnitureId, POPUP_FUR_NOTI_STATE)
    : m_stateBelow(stateBelow(GAME_POPUP_STATE::FurnitureNotice)) {
    playEffect(Sound::Tap);
    loadCentered("CH_UI_Resources/Xml/upgrade_complete.xml");
    shrinkToWidth(addLabel(this, "スペシャル家具コレクション完成！", kTitleText, kTitlePosition), kTitleWidth);
    addLabel(this, "達成おめでとう！", kCheerText, kCheerPosition);
    if (const FurnitureData* reward = FurnituresManager::getInstance()->getItemByID(furnitureId)) {
        initPopNum(reward->POP);
        addFurnitureIcon(this, reward->ImgNum, kIconPosition, kIconScale);
        addLabel(this, reward->Name, kNameText, kNamePosition);
    }
}

void PopupFurNotification::createControl(UIResource* resource) {
    if (resource->id == "btn_ok") {
        m_ok = addButton(*resource, "確　認", {10, color::kYesCaption}, &PopupFurNotification::BackToGamePlay);
        m_ok->setLabelPosition(kOkTextPosition);
    }
    if (Sprite* icon = resource->id == "sp_ok_icon" && m_ok ? uiutil::SpriteZamWithResource(resource) : nullptr) {
        icon->setPosition(resource->position - m_ok->boundingBox().origin());
        m_ok->addChild(icon);
    }
}

void PopupFurNotification::initPopNum(int points) {
    if (points < 1) return;
    const std::string digits = IntToStr(points);
    Point position = kLastDigitPosition - Point((digits.size() - 1) * kDigitStep, 0);
    for (const char digit : digits) {
        addImage(this, format("CH_UI_Resources/Image_Common/bonus_num_%d-hd", digit - '0'), position,
                 kAnchorBottomLeft);
        position.x += kDigitStep;
    }
}

void PopupFurNotification::BackToGamePlay() {
    UIBase::BackToGamePlay();
    closeTo(m_stateBelow);
    if (auto* window = ZamUtility::findScreen<PopupFurnUpgrade>(GAME_POPUP_STATE::FurnitureSet)) window->callComplete();
    playEffect(Sound::Close);
}
