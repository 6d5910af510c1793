/*
 * Announces the gold key in a two-coloured headline and sends the player on to the mystery shop.
 * The button does nothing but call BackToGamePlay, so leaving by that method always ends in the
 * shop as long as there is a game scene.
 */
#include "game/screens/shop/PopupGetGoldKey.h"

#include "game/scene/GameScene.h"
#include "game/screens/shop/ShopWidgets.h"

constexpr float kTextSize = 13;
constexpr Color kKeyColor{217, 62, 26};
constexpr Color kTextColor{71, 89, 99};
constexpr Point kHeadlineJoint{138.5f, 153.5f};  // where its two colours meet
constexpr Point kRemarkPosition{154.5f, 135};
constexpr Point kButtonTextPosition{64, 12};

PopupGetGoldKey::PopupGetGoldKey() {
    playEffect(Sound::Tap);
    takePanelTouches();
    loadCentered("CH_UI_Resources/Xml/popup_mysterybox_get.xml");
}

void PopupGetGoldKey::createControl(UIResource* resource) {
    if (resource->id == "bg") {
        Sprite* background = addSprite(*resource);
        // The first part ends at the joint and the second begins there, so the headline stays
        // closed up whatever the width of either text.
        addLabel(background, "ゴールドキー", {kTextSize, kKeyColor, {1, 0}}, kHeadlineJoint);
        addLabel(background, "を獲得しました！", {kTextSize, kTextColor, kAnchorBottomLeft}, kHeadlineJoint);
        addLabel(background, "１日１回しかゲットできない特別なアイテムです！", standing(kTextSize, kTextColor),
                 kRemarkPosition);
    }
    if (resource->id == "btn_yes") {
        m_yes = addButton(*resource, "查看神秘商店", {12, {117, 52, 4}}, &PopupGetGoldKey::onSelectYes);
        m_yes->setLabelPosition(kButtonTextPosition, kAnchorBottom);
    }
}

void PopupGetGoldKey::BackToGamePlay() {
    playEffect(Sound::Tap);
    ZamBaseLayer::BackToGamePlay();
    // The state returns to Play before the shop is started, so that the shop opens from the plain
    // game and not from this popup.
    closeTo(GAME_POPUP_STATE::Play);
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->onStartMysteryShop();
}
