/*
 * Builds the card on which both popups of a cat search put their own words. A derived constructor
 * calls build(), which stores the wording before it loads the layout, because createControl()
 * takes the picture's id and the button's text from it. The owner's line, the photo and the cat
 * are then laid over the loaded panel. A press of the button ends in the derived onNotify().
 */
#include "game/screens/family/cats/CatSearchCard.h"

#include "game/app/photo/UserPhotoManager.h"
#include "game/net/replies/CatSearchData.h"
#include "game/screens/family/FamilyWidgets.h"

namespace {
constexpr float kTextSize = 10;
constexpr TextStyle kNicknameText{kTextSize, {215, 51, 0}, kAnchorBottomLeft};
constexpr TextStyle kCatNameText = standing(kTextSize, {83, 183, 177});
constexpr TextStyle kButtonText{11, color::kNoCaption};
constexpr Point kNicknamePosition{54, 214};
constexpr Point kSecondLinePosition{54, 202};
constexpr Point kCatNamePosition{77, 93};
constexpr Point kPhotoPosition{23.5, 202};
constexpr int kPhotoWidth = 25;
constexpr Point kCatPosition{44, 117.5};
constexpr float kCatScale = 1.5f;
}  // namespace

void CatSearchCard::build(const CatSearchRewardData& search, const Wording& wording) {
    m_wording = wording;
    takePanelTouches();
    if (!loadCentered("CH_UI_Resources/Xml/cat_search_popup.xml")) return;
    initText_UserInfo(search.ownerNickname);
    initIcon_UserPhoto(search.ownerMemberNo);
    addLabel(this, search.catName, kCatNameText, kCatNamePosition);
    addFigure(this, catFigure(search.catId), kCatPosition, kCatScale);
}

void CatSearchCard::createControl(UIResource* resource) {
    if (resource->id == m_wording.pictureId) addSprite(*resource);
    if (resource->id == "bg_profile") addSprite(*resource, 1);
    if (resource->id == "btn_search")
        m_button = addButton(*resource, m_wording.button, kButtonText, &CatSearchCard::onNotify);
}

void CatSearchCard::initText_UserInfo(const std::string& nickname) {
    const TextStyle plain{kTextSize, kTextColour, kAnchorBottomLeft};
    const Label* name = addLabel(this, nickname, kNicknameText, kNicknamePosition);
    // The sentence goes on where the nickname ends: a name 40 wide puts the rest at x 54 + 40 =
    // 94, on the same baseline.
    addLabel(this, m_wording.afterNickname, plain, kNicknamePosition + Point(name->getContentSize().width, 0));
    addLabel(this, m_wording.secondLine, plain, kSecondLinePosition);
}

void CatSearchCard::initIcon_UserPhoto(const std::string& memberNo) {
    Sprite* photo = UserPhotoManager::getInstance()->getUserPhoto(memberNo, kPhotoWidth);
    // Without a photo the card keeps its empty frame.
    if (!photo) return;
    photo->setAnchorPoint(kAnchorBottomLeft);
    photo->setPosition(kPhotoPosition);
    addChild(photo);
}
