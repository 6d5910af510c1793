/*
 * Offers the friends just before and after the visited one in the sorted list, and turns a tap on
 * either into the next visit. The layout of UIFriendQuick supplies the places and arrows, then
 * setDPList_Direct() looks up the host's index and makes a card for each neighbour it finds. Each
 * card loads a layout of its own, works from its own copy of the friend and reports its slot to
 * the HUD once visitOrShowProfile() returns true.
 */
#include "game/screens/social/UIFriendQuick.h"

#include "game/screens/social/SocialWidgets.h"
#include "game/screens/social/Visit.h"

namespace {

// The values index m_sides and are also what the HUD receives as the direction, so left has to
// stay 0.
enum Slot { kLeft, kRight };
constexpr int kThumbWidth = 33;
constexpr int kCardTouchSize = 60;  // the name below the picture counts too
constexpr TextStyle kNicknameText{9, kBlack, {0.5, 0.7}};

}  // namespace

UIFriendQuick::UIFriendQuick() {
    takePanelTouches();
    load("UI_Resources/Xml/friend_home_move.xml");
    // Must follow load(), because the cards are put at side.place, which createControl() fills
    // from the layout.
    setDPList_Direct();
}

void UIFriendQuick::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    Side& side = m_sides[id.ends_with("_left") ? kLeft : kRight];
    if (id.starts_with("base_")) side.place = resource->position;
    if (id.starts_with("arrow_")) setShown(side.arrow = addSprite(*resource, zorder::kLabel), false);
}

void UIFriendQuick::ShowFriendQuick() {
    for (const Side& side : m_sides) {
        setShown(side.card, true);
        // An arrow is shown only with its card, so the side past an end of the list stays bare.
        setShown(side.arrow, side.card);
    }
}

void UIFriendQuick::setDPList_Direct() {
    const int host = friends().GetAllFriendIndexSorted(playerRecord().m_visitMemberNo);
    // A host who is not in the list leaves the strip as it was. Going on with -1 would offer the
    // friend at index 0 as the right neighbour, though the two are not next to each other.
    if (host < 0) return;
    for (const Slot slot : {kLeft, kRight}) {
        Side& side = m_sides[slot];
        // A host at index 0 asks for -1 on the left; a null answer leaves that side without card
        // and arrow.
        const tFriendInfo* neighbour = friends().GetAllFriendInfoSorted(slot == kLeft ? host - 1 : host + 1);
        // Done before the null check, so a side that has lost its neighbour does not keep showing
        // the earlier friend.
        discard(side.card);
        setShown(side.arrow, neighbour);
        if (!neighbour) continue;
        side.card = make<UIFriendQuickDP>(*neighbour);
        side.card->initDPBox(slot, side.place);
        side.card->loadSprite();
        addChild(side.card);
    }
}

void UIFriendQuickDP::initDPBox(int slot, Point position) {
    m_slot = slot;
    setPosition(position);
}

void UIFriendQuickDP::loadSprite() {
    // m_button is made while the layout loads and so tells whether that has happened; a second
    // call only starts the polling.
    if (!m_button) load("CH_UI_Resources/Xml/friend_shop_thumb_list.xml");
    startPolling();
}

std::string UIFriendQuickDP::taskMark() const {
    // The first match wins: a friend not yet visited today gets img_shop even if bClean is set
    // too.
    if (!m_info.bVisitToday) return "img_shop";
    if (m_info.bClean) return "img_clean";
    // By the whole date, as the friend list reads it: the same day of an earlier month is no care today.
    return isServerToday(m_info.szLastCare) ? "" : "img_hear";
}

void UIFriendQuickDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "profile_img_dummy") addThumb(*resource);
    if (id == "img_mainbox") {
        m_button = addPlainButton(*resource, &UIFriendQuickDP::onBtnMainBox);
        ZamUtility::setCenterAnchorPoint(m_button);
        m_button->setMinTouchSize(kCardTouchSize);
        addLabel(m_button, m_info.strNickName, kNicknameText, {m_button->getContentSize().center().x, 0});
    }
    if (id == taskMark() || (id == "img_kakaoFnd" && m_info.nSocialRelation == SocialRelation::MessengerPlayer) ||
        (id == "img_bycrossFnd" && m_info.nBycrossFriend == 1)) {
        addSprite(*resource);
    }
}

void UIFriendQuickDP::addThumb(const UIResource& place) {
    cZamSprite* dummy = addSprite(place);
    cZamSprite* photo = addPhoto(this, m_info.strMemberNo, kThumbWidth, place.position);
    if (!dummy || !photo) return;
    // The dummy gives way only once there is a photo node; without one it stays as the picture.
    dummy->setVisible(false);
    // The shorter side of the dummy sets the width, so a 40 by 33 dummy gives a photo 33 wide.
    // This waits for a texture.
    if (photo->getTexture())
        photo->setScaleByWidth(std::min(dummy->getContentSize().width, dummy->getContentSize().height));
}

void UIFriendQuickDP::loopCheckTouched(float) {
    // Taps are polled for Play when that is the current state and for Visiting otherwise, so while
    // another popup state is current the two do not match.
    const bool inPlay = ZamUtility::getGamePopupState() == GAME_POPUP_STATE::Play;
    pollButtonsIn(inPlay ? GAME_POPUP_STATE::Play : GAME_POPUP_STATE::Visiting, {m_button});
}

void UIFriendQuickDP::onBtnMainBox() {
    if (!ZamSendData::isVisitingFriend()) return;
    playEffect(Sound::Tap);
    if (!visitOrShowProfile(m_info)) return;
    // Set only after visitOrShowProfile() has returned true, so a tap that came to nothing leaves
    // the last direction and the visit flag alone.
    gameHud()->setFriendQuickDir(m_slot);
    playerRecord().m_bVisitFriend = true;
}
