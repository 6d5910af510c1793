/*
 * Gives the friend screens their common helpers: finding each other's open windows, placing photos
 * and level digits, and switching the HUD. The HUD pair chooses by whether a visit is going on,
 * and during one does without the shop's part if there is no shop.
 */
#include "game/screens/social/SocialWidgets.h"

#include "game/app/photo/UserPhotoManager.h"
#include "game/screens/social/UIFriendAdd.h"
#include "game/screens/social/UIFriendList.h"
#include "game/screens/social/UIFriendShop.h"

UIFriendList* friendListWindow() { return ZamUtility::findScreen<UIFriendList>(GAME_POPUP_STATE::FriendList); }

UIFriendAdd* friendAddWindow() { return ZamUtility::findScreen<UIFriendAdd>(GAME_POPUP_STATE::FriendAdd); }

cZamSprite* addPhoto(Node* parent, const std::string& memberNo, int width, Point corner, int z) {
    cZamSprite* photo = parent ? UserPhotoManager::getInstance()->getUserPhoto(memberNo, width) : nullptr;
    if (!photo) return nullptr;
    photo->setAnchorPoint(kAnchorBottomLeft);
    photo->setPosition(corner);
    parent->addChild(photo, z);
    return photo;
}

cZamSprite* addFramedPhoto(UIBase& panel, const UIResource& frame, const std::string& memberNo, int width, int z) {
    cZamSprite* photo = addPhoto(&panel, memberNo, width, frame.position, z);
    // Added second at the same z, so that the frame is drawn over the photo.
    panel.addSprite(frame, z);
    return photo;
}

void replacePhoto(cZamSprite* photo, Texture* texture) {
    if (!photo || !texture) return;
    // Measured before the new texture replaces the old size.
    const float width = photo->boundingBox().width;
    if (!photo->initWithTexture(texture)) return;
    photo->setScaleByWidth(width);
}

std::string levelDigitImage(int digit) {
    // Only the last digit counts, without its sign: 37 gives the image for 7. Callers can
    // therefore pass a whole level for the units.
    return format("UI_Resources/Image_Main/text_main_%d.png", std::abs(digit) % 10);
}

void addLevelDigits(Node* card, int level) {
    constexpr Point kOnlyDigit{56, 30}, kTens{54, 30}, kUnits{61, 30};
    const bool hasTens = level >= 10;
    if (hasTens) addImage(card, levelDigitImage(level / 10), kTens);
    // Level 8 is one digit in the middle; level 37 puts 3 at x 54 and 7 at x 61.
    addImage(card, levelDigitImage(level), hasTens ? kUnits : kOnlyDigit);
}

void hideHudForWindow() {
    if (!ZamSendData::isVisitingFriend()) return redraw(&GameSceneUI::hideTopUI);
    if (UIFriendShop::sInstance) UIFriendShop::sInstance->hideUI();
}

void showHudAfterWindow() {
    if (!ZamSendData::isVisitingFriend()) return redraw(&GameSceneUI::showMainUI);
    if (UIFriendShop::sInstance) UIFriendShop::sInstance->showUI();
    redraw(&GameSceneUI::showFriendListQuick);
}
