/*
 * Announces that a child has grown, with its name and a picture for its sex and step. The
 * constructor loads the layout, which fills m_picture through createControl(), and then swaps the
 * texture if the script's picture does not fit. Closing the popup also removes the crying balloon
 * from the game scene and reports the child to the server by its number.
 */
#include "game/screens/family/PopupBabyGrowing.h"

#include "game/data/family/BabyManager.h"
#include "game/net/requests/ZamSendDataBaby.h"
#include "game/scene/GameScene.h"
#include "game/screens/family/FamilyWidgets.h"

namespace {

constexpr TextStyle kNameText{10};
constexpr TextStyle kTitleText{12.5, color::kNight};
constexpr Point kNamePosition{156, 234};
constexpr Point kTitlePosition{144.5, 24.5};

// Null where the script's own picture fits.
const char* pictureOf(const babyCharacterData& baby) {
    const bool isBoy = baby.sex == babyCharacterData::kBoy;
    if (baby.growthStep == 1 && !isBoy) return "UI_Resources/Image_Baby/img_baby_pop2.png";
    if (baby.growthStep != 2) return nullptr;
    return isBoy ? "UI_Resources/Image_Baby/img_baby_pop3.png" : "UI_Resources/Image_Baby/img_baby_pop4.png";
}

}  // namespace

PopupBabyGrowing::PopupBabyGrowing(int growingBabyIndex) {
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::BabyGrowth);
    takePanelTouches();
    const babyCharacterData* baby = BabyManager::instance()->getGrowingBabyByIndex(growingBabyIndex);
    // The layout is loaded before the child is checked, so an unknown index still shows a popup
    // that can be closed, just without name, title or number.
    if (!loadCentered("UI_Resources/Xml/baby_grow_pop.xml") || !baby) return;
    m_babyNumber = baby->babyNumber;
    addLabel(this, baby->name, kNameText, kNamePosition);
    addLabel(this, "我們的孩子已經長這麼大了!", kTitleText, kTitlePosition);
    if (const char* picture = pictureOf(*baby); picture && m_picture)
        m_picture->setTexture(ZamUtility::initTexture(picture));
}

void PopupBabyGrowing::createControl(UIResource* resource) {
    if (resource->id == "bg_back") addSprite(*resource);
    if (resource->id == "baby_picture") m_picture = addSprite(*resource);
    if (resource->id == "closeBtn") m_close = addButton(*resource, &PopupBabyGrowing::onBtnClose);
}

void PopupBabyGrowing::onBtnClose() {
    closeTo(GAME_POPUP_STATE::Play);
    // The balloon goes whether or not a child was found; the request below needs the number that
    // the constructor stored.
    ZamUtility::getGameScenePtr()->deleteBabyCryingBalloon();
    if (m_babyNumber) ZamSendDataBaby::callZamSendDataUpdateBabyInfo(*m_babyNumber);
}
