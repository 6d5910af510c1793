/*
 * Builds one friend card from a layout and decides what a tap on it leads to. loadSprite() loads
 * the layout, createControl() picks from its resources the face, photo, level digits and marks
 * that suit the stored friend, and the nickname is added last. onBtnMainBox() then asks about a
 * deletion while the delete mark is visible, and otherwise goes on to a visit or a profile.
 */
#include "game/screens/social/UIFriendListDP.h"

#include "game/screens/social/SocialWidgets.h"
#include "game/screens/social/Visit.h"
#include "game/ui/PopupClever.h"

namespace {

// Indexed by FriendBox_TYPE, so the order must follow that enum; at() throws for a kind without an
// entry.
constexpr std::array kFaces{"normal", "favorite", "recommend"};
constexpr Point kNicknamePosition{35, 15.5};
constexpr int kNicknameColumns = 12;
constexpr Point kLoneDigitShift{-4, 0};

}  // namespace

void UIFriendListDP::loadSprite() {
    if (!beginLoading()) return;
    load("UI_Resources/Xml/friend_list_info.xml");
    addLabel(this, QmSocialUserData::cutHangle(m_info.strNickName, kNicknameColumns), {}, kNicknamePosition);
}

bool UIFriendListDP::hasMark(const std::string& id) const {
    const bool isRecommended = m_kind == FriendBox_TYPE::Recommended;
    // A friend counts as new while the last visit is empty or starts with '0', as a date of zeros
    // does.
    if (id == "mark_new")
        return !isRecommended && (m_info.strLastVisit.empty() || m_info.strLastVisit.starts_with('0'));
    if (id == "mark_recommend") return isRecommended;
    if (id == "mark_fb") return m_info.nSocialRelation == SocialRelation::MessengerPlayer;
    if (id == "mark_friend") return m_info.nBycrossFriend == 1;
    if (id == "mark_heart") return m_info.bHeart;
    // The heart wins over the home mark, so a friend with both bCare and bHeart shows only the
    // heart. Ids that are no marks also end here, as false.
    return id == "mark_home" && m_info.bCare && !m_info.bHeart;
}

void UIFriendListDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    const int level = m_info.nLevel;
    const bool hasTens = level >= 10;
    if (id == kFaces.at(static_cast<std::size_t>(m_kind))) m_face = addSprite(*resource);
    if (id == "pic_profile") addFramedPhoto(*this, *resource, m_info.strMemberNo);
    if (hasMark(id)) addSprite(*resource);
    if (id == "img_level10" && hasTens)
        addImage(this, levelDigitImage(level / 10), resource->position, kAnchorBottomLeft);
    // A level of 7 has no tens digit, so its single digit moves 4 units to the left; from 10 up
    // the digit keeps its place.
    if (id == "img_level1")
        addImage(this, levelDigitImage(level), resource->position + (hasTens ? Point() : kLoneDigitShift),
                 kAnchorBottomLeft);
    // Created hidden, for setFriendDpEdit() to show. Recommended cards and NPCs get no mark, so
    // onBtnMainBox() cannot take the delete branch for them.
    if (id == "mark_delete" && m_kind != FriendBox_TYPE::Recommended &&
        !cFriendManager::isMemberNoForNPC(m_info.strMemberNo))
        setShown(m_deleteMark = addSprite(*resource), false);
}

void UIFriendListDP::onBtnMainBox() {
    playEffect(Sound::Tap);
    // Tested before the delete mark, so the current host can be neither visited again nor deleted
    // from this card.
    if (m_info.strMemberNo == playerRecord().m_visitMemberNo) return;
    if (m_deleteMark && m_deleteMark->isVisible()) {
        auto* question = make<PopupClever>("友達を削除しますか？", POPUP_BTN_CNT::Two);
        question->setYesSelector(this, &UIFriendListDP::onSelectYesDeletePopup);
        return question->open(zorder::kPopup, Entrance::PopIn);
    }
    if (!visitOrShowProfile(m_info)) return;
    // Clears the heart on the record that ZamSendData hands out, because m_info is only this
    // card's copy.
    if (tFriendInfo* host = ZamSendData::visitedFriend()) host->bHeart = false;
}

void UIFriendListDP::onSelectYesDeletePopup() { ZamSendDataSocial::calldelfriend(m_info.nUserID); }
