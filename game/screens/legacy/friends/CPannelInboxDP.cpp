/*
 * Draws one letter and reads its reward out of the letter's own row. The owner places the cell
 * with initBox and hands it the row with setLetter; nothing is drawn until loadSprite, which
 * builds the box and then adds the reward and the photo to it. The reward is not stored: kind and
 * value are parsed from the `msg` field whenever they are asked for, so what the cell shows and
 * what the panel pays come from the same text.
 */
#include "game/screens/legacy/friends/CPannelInboxDP.h"

#include "game/app/photo/UserPhotoManager.h"
#include "game/data/older/CmtrlItem.h"
#include "game/net/friends/cFriendManager.h"
#include "game/screens/legacy/HandBuilt.h"

namespace {

// Compared as text with the letter's `wid`; this member gets a bundled picture instead of a photo
// from UserPhotoManager.
constexpr const char* kNpcFriend = "1004";
constexpr const char* kPhone = "Image_UI/phone/";
constexpr const char* kInbox = "Image_UI_Inbox/";

constexpr Point kCleaning{38, 106};
constexpr Point kConfirm{77, 21};
constexpr Point kNickname{82, 221};
constexpr Point kMessage{15, 45};
constexpr Point kPlus{41, 68};
constexpr Point kGoldIcon{57, 67};
constexpr Point kExpIcon{57, 68};
constexpr Point kMaterialIcon{30, 67};
constexpr float kDigitX = 78;
constexpr float kDigitStep = 12;
constexpr float kDigitY = 69;
constexpr float kPlusBeforeMaterial = 15;
constexpr float kMaterialNameGap = 22;
constexpr float kMaterialNameY = 75;
constexpr Point kPhotoFrame{5, 180};
constexpr float kPhotoWidth = 42;

constexpr TextStyle kConfirmText{11};
constexpr TextStyle kNicknameText{9, kWhite, kAnchorLeft};
constexpr TextStyle kMessageText{10, color::kPlum, kAnchorLeft};
constexpr TextStyle kMaterialText{11, {191, 92, 101}, kAnchorLeft};

std::string image(const char* folder, const char* name) { return std::string(folder) + name; }

}  // namespace

// The kind is the text before the first comma, or the whole message when there is none. It must
// match exactly, so an empty message or "EXP,30" falls through to gold.
LetterReward CPannelInboxDP::rewardTypeOf(const std::string& message) {
    const std::string kind = message.substr(0, message.find(','));
    if (kind == "exp") return LetterReward::Exp;
    if (kind == "mtrl") return LetterReward::Material;
    return LetterReward::Gold;
}

// Reads the number after the first comma: "gold,120" gives 120. A message without a comma is worth
// 0, so a bare "gold" is a gold reward of nothing.
int CPannelInboxDP::rewardValueOf(const std::string& message) {
    const std::size_t comma = message.find(',');
    return comma == std::string::npos ? 0 : leadingInt(std::string_view(message).substr(comma + 1));
}

// A missing key reads as an empty string, so a letter with gaps still makes a cell, with an empty
// nickname for example.
std::string CPannelInboxDP::field(const char* key) const {
    const auto found = m_letter.find(key);
    return found == m_letter.end() ? std::string() : found->second;
}

int CPannelInboxDP::getLetterIdx() const { return leadingInt(field("idx")); }

// The parent may be null when, as in the letters panel, a scroll list adopts the cell later.
void CPannelInboxDP::initBox(Node* parent, Point position, int index) {
    m_index = index;
    setPosition(position);
    if (parent) parent->addChild(this);
    m_box = m_confirm = nullptr;
}

void CPannelInboxDP::loadSprite() {
    // The list may ask for the same cell's art again, as the panel's setDPList does; a refusal
    // from beginLoading keeps a second set of sprites from being added.
    if (!beginLoading()) return;
    m_box = addImage(this, image(kPhone, "box_normal"), {}, kAnchorBottomLeft);
    // All the other parts hang on the box, so without it there is nothing more to build.
    if (!m_box) return;
    addImage(m_box, image(kInbox, "clean_equipment"), kCleaning);
    m_confirm = addImage(m_box, image(kPhone, "btn_normal_l"), kConfirm);
    if (m_confirm) {
        m_confirm->setName("btn_letter_ok");
        addLabel(m_confirm, "進行確認", kConfirmText, m_confirm->getContentSize().center() + Point(0, 2));
    }
    addLabel(m_box, field("nickname"), kNicknameText, kNickname);
    addLabel(m_box, "好友已幫我打掃商店了！", kMessageText, kMessage);
    addReward();
    // Outside the letters popup the cell is drawn without photo or frame.
    if (ZamUtility::getGamePopupState() == GAME_POPUP_STATE::Letters) addPhoto();
}

void CPannelInboxDP::addReward() {
    Sprite* plus = addImage(m_box, image(kPhone, "plus"), kPlus);
    const int value = getRewardValue();
    switch (getRewardType()) {
        case LetterReward::Gold:
            addImage(m_box, image(kPhone, "gold"), kGoldIcon);
            hand_built::addDigits(m_box, image(kPhone, "gold_"), value, {kDigitX, kDigitY}, kDigitStep);
            break;
        case LetterReward::Exp:
            addImage(m_box, image(kPhone, "xp"), kExpIcon);
            hand_built::addDigits(m_box, image(kPhone, "xp_"), value, {kDigitX, kDigitY}, kDigitStep);
            break;
        case LetterReward::Material: {
            Sprite* icon = addImage(m_box, image(kInbox, "icon_mtrl_big"), kMaterialIcon);
            // The material icon stands further left than the coin, at x 30, so the plus moves from
            // 41 to 15 to stay in front of it.
            if (plus && icon) plus->setPositionX(icon->getPosition().x - kPlusBeforeMaterial);
            CmtrlItem::getData();
            // An id without a name gives null, which becomes an empty label.
            const std::string* name = CmtrlItem::getName(value);
            addLabel(m_box, name ? *name : std::string(), kMaterialText,
                     {kMaterialIcon.x + kMaterialNameGap, kMaterialNameY});
            break;
        }
    }
}

void CPannelInboxDP::addPhoto() {
    Sprite* frame = addImage(m_box, image(kPhone, "top_pic"), kPhotoFrame, kAnchorBottomLeft);
    if (!frame) return;
    const std::string member = getLetterMemberNo();
    // The older layout put the photo 9 points into a frame of 60; ours is smaller, and at that inset the photo stood
    // half out of it over the sender's name strip. It sits in the middle of the frame.
    const Size frameSize = frame->getContentSize();
    // The photo is a child of the box and not of the frame, so the frame's own corner is added to
    // the inset. A frame 50 by 50 leaves an inset of 4, which puts the corner at 9, 184.
    const Point corner = kPhotoFrame + Point((frameSize.width - kPhotoWidth) / 2, (frameSize.height - kPhotoWidth) / 2);
    if (member == kNpcFriend) {
        // The bundled picture is scaled to the same 42 points that are asked of UserPhotoManager.
        // When the manager has no photo to give, the frame stays empty.
        if (cZamSprite* photo = addImage(m_box, image(kPhone, "Pic_39x39/pic_npc_1_32"), corner, kAnchorBottomLeft)) {
            photo->setScaleByWidth(kPhotoWidth);
        }
    } else if (cZamSprite* photo =
                   UserPhotoManager::getInstance()->getUserPhoto(member, static_cast<int>(kPhotoWidth))) {
        photo->setPosition(corner);
        m_box->addChild(photo);
    }
}

void CPannelInboxDP::removeSprites() {
    // Both pointers are cleared before the base class removes the sprites, so that none is left
    // pointing at a removed one.
    m_box = m_confirm = nullptr;
    cUIScrollitem::removeSprites();
}

// Only the confirm button counts as a hit; a tap elsewhere on the cell does nothing.
bool CPannelInboxDP::touchEndedWithLocation(Point point) { return ZamUtility::PtInRectToSpace(m_confirm, point); }
