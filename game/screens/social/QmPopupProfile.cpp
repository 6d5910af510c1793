/*
 * Shows a profile card and runs its actions: editing one's own, visiting, favouring or deleting a
 * friend, adding a stranger. reflashProfile is the hub: it sets the mode, resets the working copy,
 * empties the card and loads the script, whose controls pass through createControl, where the mode
 * decides what is built. Changes to age, gender and diary go to m_edited until saveUserProfile
 * copies them into m_profile. The ways out go through BackToGamePlay, which picks the state to
 * return to.
 */
#include "game/screens/social/QmPopupProfile.h"

#include "game/app/platform/MobileZamImpl.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/screens/social/PopupRecentVisitor.h"
#include "game/screens/social/QmPopupGuestBook.h"
#include "game/screens/social/SocialWidgets.h"
#include "game/screens/social/UIFriendList.h"
#include "game/screens/social/UIFriendShop.h"
#include "game/screens/social/Visit.h"

namespace {

using State = GAME_POPUP_STATE;

// These values are stored in the profile's gender and passed on when it is saved, so their order
// matters: female is 0, male is 1.
enum Gender { kFemale, kMale };
constexpr int kOldestAge = 99;
constexpr int kDiaryLength = 58;

// By mode. A script that lacks a mode's own button has "btn_ok".
constexpr struct Confirmation {
    const char* id;
    const char* caption;
} kConfirmations[] = {
    {"btn_edit", "修改資訊"}, {"btn_move", "前往好友家"}, {"btn_fadd", "登錄好友"}, {"btn_done", "完成修改"}};

constexpr struct Counter {
    const char* name;
    // A pointer to member, so that one loop in addCounters can read a different field of the
    // profile for each line.
    int tUserProfile::*value;
} kCounters[] = {{"今日拜訪", &tUserProfile::visitsToday},
                 {"全部好友", &tUserProfile::friendCount},
                 {"互為好友", &tUserProfile::mutualFriendCount},
                 {"好友邀請", &tUserProfile::invitationCount}};
// Each line stands one step below the last: the four counters get y 54, 40, 26 and 12.
constexpr float kCounterNameX = 44, kCounterValueX = 149, kFirstCounterY = 54, kCounterStep = 14;

constexpr Color kInkColor{79, 78, 101};
constexpr TextStyle kDiaryText{.size = 9, .color = kInkColor, .box = {180, 80}};
constexpr TextStyle kTabText{9, kSteelBlue};
constexpr Point kDiaryPosition{156, 80}, kEditedDiaryPosition{156, 95};
constexpr Point kLastVisitTitlePosition{100, 116}, kLastVisitPosition{200, 116};
// Each on its own control.
constexpr Point kNicknamePosition{35, 15.5}, kAgePosition{70, 67.5}, kGuestBookCaption{19, 15}, kDeleteCaption{50, 12};
constexpr Point kGenderTitle{74, 69}, kAgeTitle{74, 18}, kEditedAgePosition{33, 0}, kDiaryCaptionShift{4, 0};
constexpr float kNicknameWidth = 64;

}  // namespace

void QmPopupProfile::open(PROFILE_TYPE mode) {
    const tUserProfile* profile = friends().GetUserProfile();
    // A card that is already open is left as it is. A new one gets the profile by value, so it
    // works on its own copy of the friend manager's record.
    if (profile && !ZamUtility::findScreen<QmPopupProfile>(State::Profile))
        openScreen<QmPopupProfile>(State::Profile, zorder::kPopup, Entrance::None, mode, *profile);
}

QmPopupProfile::QmPopupProfile(PROFILE_TYPE mode, tUserProfile profile) : m_mode(mode), m_profile(std::move(profile)) {
    takePanelTouches(PanelTouches::Swallow);
    reflashProfile(mode);
}

// Builds the whole card anew for a mode. Changing mode always goes this way, because the script's
// controls, the diary's place and the buttons all depend on it.
void QmPopupProfile::reflashProfile(PROFILE_TYPE mode) {
    m_mode = mode;
    // Each rebuild starts from the stored values and drops unsaved edits. That is why
    // saveUserProfile copies m_edited into m_profile before it calls this.
    m_edited = m_profile;
    // These are plain pointers to children of the card, so the list is emptied before the children
    // are removed.
    m_buttons.clear();
    removeAllChildren();
    loadCentered("UI_Resources/Xml/pop_friend_profile.xml");
    const bool isEditing = mode == PROFILE_TYPE::Editing;
    m_diary = addLabel(this, cutStr(m_profile.diary, kDiaryLength), kDiaryText,
                       isEditing ? kEditedDiaryPosition : kDiaryPosition);
    // Has to follow the load, which creates the age label and the check marks that
    // showEditedValues fills in.
    isEditing ? showEditedValues() : addLastVisit();
}

// The card opens over screens of higher states, whose buttons would otherwise be asked first.
cUIButton* QmPopupProfile::addCardButton(const UIResource& resource, Handler handler, const std::string& text,
                                         const TextStyle& style) {
    cUIButton* button = createSpriteButtonActionNotAddChild(resource.id, text, style.size, style.color);
    button->setCallback(this, std::move(handler));
    button->takeTouchesFirst();
    ZamUtility::setCenterAnchorPoint(button);
    addChild(button);
    // loopCheckTouched polls this list, in the order in which the script's controls were created.
    m_buttons.push_back(button);
    return button;
}

void QmPopupProfile::createControl(UIResource* resource) {
    createCommonControl(*resource);
    m_mode == PROFILE_TYPE::Editing ? createEditControl(*resource) : createViewControl(*resource);
    if (m_mode == PROFILE_TYPE::GameFriend) createFriendControl(*resource);
}

void QmPopupProfile::createCommonControl(const UIResource& resource) {
    const std::string& id = resource.id;
    // The mode is the index, so the table must keep the order of PROFILE_TYPE.
    const Confirmation& confirmation = kConfirmations[static_cast<int>(m_mode)];
    if (id == (getScript()->find(confirmation.id) ? confirmation.id : "btn_ok"))
        addCardButton(resource, &QmPopupProfile::onBtnConfirm, confirmation.caption);
    if (id == "btn_cancel") addCardButton(resource, &QmPopupProfile::onBtnClose);
    if (id == "sp_profile_pic") m_photo = addFramedPhoto(*this, resource, m_profile.memberNo);
    if (id == "sp_profile_thumb")
        shrinkToWidth(addLabel(addSprite(resource), m_profile.nickname, {}, kNicknamePosition), kNicknameWidth);
    // Place 1 is the tens digit, any higher one the units. Level 37 passes 3 and then 37, which
    // levelDigitImage reduces to 7; level 5 shows 0 and 5.
    if (const int place = resource.indexIn("sp_level_%d_digit"); place > 0)
        addImage(this, levelDigitImage(place == 1 ? m_profile.level / 10 : m_profile.level), resource.position,
                 kAnchorBottomLeft);
    if (id == (m_mode == PROFILE_TYPE::GameFriend ? "sp_f_bubble" : "sp_m_bubble")) addSprite(resource);
}

void QmPopupProfile::createViewControl(const UIResource& resource) {
    const std::string& id = resource.id;
    if (id == "bg_profile_info") addCounters(addSprite(resource));
    if (id == "bg_final" || id == "icon_arrow_l" || id == (m_profile.gender == kMale ? "sp_f_male" : "sp_f_female"))
        addSprite(resource);
    // The mark for new messages appears on the player's own card only, and only while the social
    // record has the flag set.
    if (id == "new_mark" && m_mode == PROFILE_TYPE::Own && socialRecord().getNewGuestBook()) addSprite(resource);
    if (id == "tap_bbs")
        addCardButton(resource, &QmPopupProfile::onBtnGuestBook, "訪問記録", kTabText)
            ->setLabelPosition(kGuestBookCaption);
}

void QmPopupProfile::createFriendControl(const UIResource& resource) {
    const std::string& id = resource.id;
    if (id == "sp_f_favorite") addCardButton(resource, &QmPopupProfile::onBtnAddFavoriteFriend);
    if (id == "sp_f_del")
        addCardButton(resource, &QmPopupProfile::onBtnDelFriend, "刪除好友", {10, kInkColor})
            ->setLabelPosition(kDeleteCaption);
    if (id == "icon_del") addSprite(resource);
}

void QmPopupProfile::createEditControl(const UIResource& resource) {
    const std::string& id = resource.id;
    if (id == "edit_bg_sex") {
        Node* panel = addSprite(resource);
        addLabel(panel, "性別選擇", {}, kGenderTitle);
        addLabel(panel, "年齡修改", {}, kAgeTitle);
    }
    if (id == "sp_m_age_text")
        m_age = addLabel(addSprite(resource), {}, {11, kWhite, kAnchorBottom}, kEditedAgePosition);
    // A lambda, since the two gender buttons share one handler and differ in the value they give
    // it.
    if (id == "btn_m_rig_male") addCardButton(resource, [this] { onCheckTouch(kMale); });
    if (id == "btn_m_rig_female") addCardButton(resource, [this] { onCheckTouch(kFemale); });
    if (id == "btn_icon_male" || id == "btn_icon_female") addSprite(resource);
    if (id == "sp_m_male_check") m_maleCheck = addSprite(resource);
    if (id == "sp_m_female_check") m_femaleCheck = addSprite(resource);
    if (id == "btn_m_age_left") addCardButton(resource, &QmPopupProfile::onAgeLeft);
    if (id == "btn_m_age_right") addCardButton(resource, &QmPopupProfile::onAgeRight);
    if (id == "btn_m_edit_album") addCardButton(resource, &QmPopupProfile::onBtnEditPhoto, "Edit", kTabText);
    if (id == "btn_m_edit") {
        cUIButton* button = addCardButton(resource, &QmPopupProfile::onEditDiary, "修改塗鴉牆", kTabText);
        // Centres the caption on the button and then moves it 4 to the right.
        button->setLabelPosition(button->getContentSize().center() + kDiaryCaptionShift);
    }
}

void QmPopupProfile::addCounters(Node* panel) {
    addLabel(panel, format("%d歲", m_profile.age), {11}, kAgePosition);
    for (float y = kFirstCounterY; const Counter& counter : kCounters) {
        addLabel(panel, counter.name, {10, kWhite, kAnchorLeft}, {kCounterNameX, y});
        addLabel(panel, IntToStr(m_profile.*counter.value), {10, kWhite, kAnchorRight}, {kCounterValueX, y});
        y -= kCounterStep;
    }
}

void QmPopupProfile::addLastVisit() {
    // The first six characters are used in pairs after a fixed "20": "abcdef" would show as
    // "20ab.cd.ef". A shorter string, such as an empty one, leaves the title standing alone.
    const std::string& date = m_profile.lastVisit;
    addLabel(this, "最近拜訪", {}, kLastVisitTitlePosition);
    if (date.size() < kDateLength) return;
    addLabel(this, format("20%c%c.%c%c.%c%c", date[0], date[1], date[2], date[3], date[4], date[5]), {},
             kLastVisitPosition);
}

void QmPopupProfile::showEditedValues() {
    setText(m_age, IntToStr(m_edited.age));
    setShown(m_maleCheck, m_edited.gender == kMale);
    setShown(m_femaleCheck, m_edited.gender == kFemale);
}

// A copy, since a button may rebuild the card.
void QmPopupProfile::loopCheckTouched(float) { pollButtonsIn(State::Profile, std::vector(m_buttons)); }

// One button serves four modes. On the player's own card it only switches to editing; the second
// press, in editing mode, saves.
void QmPopupProfile::onBtnConfirm() {
    playEffect(Sound::Tap);
    switch (m_mode) {
        case PROFILE_TYPE::Own: return reflashProfile(PROFILE_TYPE::Editing);
        case PROFILE_TYPE::Editing: return saveUserProfile();
        case PROFILE_TYPE::GameFriend: return goToFriend();
        case PROFILE_TYPE::Stranger: ZamSendDataSocial::callAddFriend(m_profile.memberNo); return BackToGamePlay();
    }
}

void QmPopupProfile::saveUserProfile() {
    platform().CloseKeyBoard();
    // The edited copy becomes the card's profile first, since the calls below read m_profile and
    // the rebuild resets m_edited from it.
    m_profile = m_edited;
    friends().AddUserProfile(m_profile);
    ZamSendDataSocial::callSaveUserProfile(m_profile.age, m_profile.gender, m_profile.diary, m_profile.level);
    reflashProfile(PROFILE_TYPE::Own);
    // Comes after the rebuild, which has made a new m_photo; a picture set earlier would be lost
    // with the old one. The exchange empties m_newPhoto, so a later save without a new choice does
    // not send the photo again.
    if (const Ref<Texture> photo = std::exchange(m_newPhoto, nullptr)) {
        replacePhoto(m_photo, photo);
        ZamUtility::userPhotoSendSocial("myPic.jpg", false);
    }
}

void QmPopupProfile::goToFriend() {
    BackToGamePlay();
    // Read after the card has closed: if a level-up is showing then, the visit does not start.
    if (ZamUtility::getGamePopupState() == State::LevelUp) return;
    if (auto* visitors = ZamUtility::findScreen<PopupRecentVisitor>(State::RecentVisitors)) visitors->onClose();
    // With the user id too: the host's orders are asked for by it, and would otherwise be the previous host's.
    visitFriend(m_profile.memberNo, m_profile.userId);
}

// While editing, this button cancels the edit instead of closing the card: the chosen photo is
// dropped and the rebuild brings back the stored values.
void QmPopupProfile::onBtnClose() {
    playEffect(Sound::Close);
    if (m_mode != PROFILE_TYPE::Editing) return BackToGamePlay();
    platform().CloseKeyBoard();
    m_newPhoto = nullptr;
    reflashProfile(PROFILE_TYPE::Own);
}

void QmPopupProfile::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    if (UIFriendList* list = friendListWindow()) list->endProfileWait();
    // During a visit the card returns to the visit, whatever state it was opened over.
    closeTo(ZamSendData::isVisitingFriend() ? State::Visiting : m_stateBelow);
}

void QmPopupProfile::onBtnGuestBook() {
    // A stranger's card has the tab too, but pressing it does nothing.
    if (m_mode == PROFILE_TYPE::Stranger) return;
    playEffect(Sound::Tap);
    BackToGamePlay();
    QmPopupGuestBook::open(m_profile.userId);
    // m_mode and m_profile are still read after BackToGamePlay, so this relies on the card
    // outliving that call. The friend list may be closed, hence the null check.
    if (m_mode == PROFILE_TYPE::Own && friendListWindow()) friendListWindow()->setVisibleNewIcon(false);
}

void QmPopupProfile::onBtnAddFavoriteFriend() {
    // The card knows the player by member number while the shop wants a user id, so the friend is
    // looked up first. If there is no such friend, or it is a favourite already, the card just
    // closes.
    const tFriendInfo* other = friends().GetFaFriendInfoBySocialID(m_profile.memberNo);
    if (other && !other->bFavorite && UIFriendShop::sInstance)
        UIFriendShop::sInstance->setAddFavoriteFriend(other->nUserID);
    BackToGamePlay();
}

// The friend on this card goes, not the host: the card may be a carer's, opened from a balloon during the visit.
void QmPopupProfile::onBtnDelFriend() {
    const tFriendInfo* other = friends().GetFaFriendInfoBySocialID(m_profile.memberNo);
    if (other && UIFriendShop::sInstance) UIFriendShop::sInstance->setDelFriend(other->nUserID);
    BackToGamePlay();
}

void QmPopupProfile::onCheckTouch(int gender) {
    playEffect(Sound::Tap);
    // Only the working copy changes; nothing is stored or sent before the confirm button is
    // pressed.
    m_edited.gender = gender;
    showEditedValues();
}

void QmPopupProfile::changeAge(int years) {
    playEffect(Sound::Tap);
    // The age stops at both ends: 0 minus 1 stays 0, and 99 plus 1 stays 99.
    m_edited.age = std::clamp(m_edited.age + years, 0, kOldestAge);
    showEditedValues();
}

void QmPopupProfile::onEditDiary() {
    playEffect(Sound::Tap);
    // Tells the platform what the typing is for, before the keyboard opens.
    platform().setEditStep(eEDIT_STEP_DIARY);
    platform().velora()->OpenKeyBoardMyDiary();
}

void QmPopupProfile::SetDiaryMent(const std::string& text) {
    // The full text is kept for saving, while the label gets it through cutStr with a limit of 58.
    m_edited.diary = text;
    setText(m_diary, cutStr(text, kDiaryLength));
}

void QmPopupProfile::onBtnEditPhoto() { platform().velora()->OpenPhotoAlbum(); }

// The picture is shown at once, but only in editing mode is it remembered for saveUserProfile to
// send. Without a photo on the card nothing is kept.
void QmPopupProfile::resetMyProfilePic(Texture* photo) {
    replacePhoto(m_photo, photo);
    if (m_photo && m_mode == PROFILE_TYPE::Editing) m_newPhoto = photo;
}
