/*
 * Draws one cell of the class road, either the picture of a salon or a row of level blocks with
 * friends' photos and speech bubbles. The constructor settles the layout, and the width, the
 * background file, the number of blocks and the mark's position follow from it. loadSprite makes
 * the blocks, each of which picks its friends before it loads its own layout. addLevels then
 * places each block and moves its bubbles into the cell. Only after that does showInsideBubble
 * have bubbles to start.
 */
#include "game/screens/staff/UIShopClassDP.h"

#include <algorithm>

#include "game/app/photo/UserPhotoManager.h"
#include "game/data/player/ZamRuleData.h"
#include "game/data/shop/ShopClassManager.h"
#include "game/data/shop/ShopClassMentManager.h"
#include "game/net/friends/cFriendManager.h"
#include "game/scene/Shorthands.h"
#include "game/screens/shop/ShopWidgets.h"

using namespace shorthand;

namespace {
struct CellLayout {
    int width;
    float firstLevelX;
};
// The index is the number of levels less one, and entry 0 is the picture. A step from level 5 to 7
// has index 2, so it is 179 wide and uses class_bg3.xml.
constexpr CellLayout kLayouts[] = {{105, 0}, {122, 4}, {179, 2}, {234, 4}};
constexpr int kPictureLayout = 0;
// addLevels and markPosition share this step, which keeps the mark in line with its block.
constexpr float kLevelStep = 56;
constexpr float kLevelY = 11;
// The blocks count down from here (4, 3, 2, 1), so each lies over the next, and the bubbles at 5
// lie over them all.
constexpr int kFirstLevelZOrder = 4;
constexpr int kBubbleZOrder = 5;
constexpr Point kFirstMark{34, 195};

constexpr TextStyle kLevelText = standing(15, {127, 45, 0});
constexpr Point kLevelTextPosition{20, 9.5};
constexpr Point kPhotoPosition{5.5, 5.5};
constexpr float kFrameScale = 0.72f;  // three frames fit under the star
constexpr TextStyle kBubbleText{8, color::kDarkBrown};
// The bubble is as wide as its block, so that the outer blocks' bubbles stay inside the cell.
constexpr Point kBubbleTextPosition{28, 13};
constexpr float kBubbleWidth = 52;

// Seconds.
constexpr float kLongestPause = 6;
constexpr float kSpeaking = 2;
constexpr float kSilent = 1;
}  // namespace

// The cell keeps a reference to the step, which must outlive it. The difference of the levels is
// held to 1 to 3, the entries that stand for levels.
UIShopClassDP::UIShopClassDP(const ShopClassData& step, Shows shows)
    : m_step(step),
      m_layout(shows == Shows::Picture
                   ? kPictureLayout
                   : std::clamp<int>(step.endLevel - step.startLevel, 1, std::ssize(kLayouts) - 1)) {}

int UIShopClassDP::getItemWidth() { return kLayouts[m_layout].width; }

void UIShopClassDP::loadSprite() {
    if (!beginLoading() || !load(format("UI_Resources/Xml/class_bg%d.xml", m_layout + 1))) return;
    if (m_layout == kPictureLayout) {
        addImage(this, "UI_Resources/Image_Class/" + m_step.shopImage, {}, kAnchorBottomLeft);
    } else {
        addLevels();
    }
}

void UIShopClassDP::removeSprites() {
    // These are bare pointers to the blocks, so they are dropped before the base class removes the
    // sprites.
    m_vecInside.clear();
    cUIScrollitem::removeSprites();
}

// Light n marks the way to the step's level number n + 1.
void UIShopClassDP::createControl(UIResource* resource) {
    // In a step that starts at level 5, line_on1 needs player level 6 and line_on2 needs level 7.
    // A resource that is no light has a negative index and is added at any level.
    const int light = resource->indexIn("line_on%d");
    if (light < 0 || playerLevel() >= m_step.startLevel + light) addSprite(*resource);
}

int UIShopClassDP::countDP_cntFriendView() const {
    int friends = 0;
    for (int index = 0; index <= m_layout; ++index)
        friends += std::ssize(UIShopClassDPInside::friendsAt(m_step.startLevel + index));
    // friendsAt stops at three a level, so a cell of four levels counts 12 at most, however many
    // friends are there.
    return friends;
}

void UIShopClassDP::addLevels() {
    const int friends = countDP_cntFriendView();
    for (int index = 0; index <= m_layout; ++index) {
        auto* block = m_vecInside.emplace_back(make<UIShopClassDPInside>(m_step.startLevel + index, friends));
        block->setPosition({kLayouts[m_layout].firstLevelX + index * kLevelStep, kLevelY});
        addChild(block, kFirstLevelZOrder - index);
        // Needs the block's position and its parent, so it comes after setPosition and addChild.
        block->addBubble(kBubbleZOrder);
    }
}

std::optional<Point> UIShopClassDP::markPosition(int level) const {
    if (m_layout == kPictureLayout || level < m_step.startLevel || level > m_step.endLevel) return std::nullopt;
    // Level 7 of a step that starts at 5 is two blocks on, at x 34 + 112 = 146.
    return kFirstMark + Point{(level - m_step.startLevel) * kLevelStep, 0};
}

void UIShopClassDP::showInsideBubble() {
    for (UIShopClassDPInside* block : m_vecInside) block->showBubble();
}

// m_vecFriend is filled before load runs, because createControl decides by it which slots to
// build.
UIShopClassDPInside::UIShopClassDPInside(int level, int friendViewCount)
    : m_level(level), m_friendViewCount(friendViewCount), m_vecFriend(friendsAt(level)) {
    load("UI_Resources/Xml/class_list.xml");
}

std::vector<const tFriendInfo*> UIShopClassDPInside::friendsAt(int level) {
    std::vector<const tFriendInfo*> friends;
    for (const tFriendInfo* who : cFriendManager::GetInstance()->gameFriends()) {
        // The first three in the manager's order get the slots, and later friends at this level
        // are left out.
        if (who->nLevel == level && friends.size() < kSlots) friends.push_back(who);
    }
    return friends;
}

void UIShopClassDPInside::createControl(UIResource* resource) {
    if (resource->id == "sp_star") addLabel(addSprite(*resource), IntToStr(m_level), kLevelText, kLevelTextPosition);
    // Slots count from 0 and resource names from 1. With two friends, btn_friend_3 and bubble_3
    // are not added, and that slot's bubble stays null.
    for (int slot = 0; slot < std::ssize(m_vecFriend); ++slot) {
        if (resource->indexIn("btn_friend_%d") == slot + 1) addFriend(addSprite(*resource), *m_vecFriend[slot]);
        if (resource->indexIn("bubble_%d") == slot + 1) m_bubbles[slot].picture = addSprite(*resource);
    }
}

void UIShopClassDPInside::addFriend(Node* frame, const tFriendInfo& who) {
    if (!frame) return;
    ZamUtility::setCenterAnchorPoint(frame);
    // The photo becomes a child of the frame and shrinks with it, from a width of 43 to about 31.
    frame->setScale(kFrameScale);
    cZamSprite* photo = cFriendManager::isMemberNoForNPC(who.strMemberNo)
                            ? ZamUtility::initZamSprite("UI_Resources/Image_Friend/friend_list_thumb_pic-hd.png")
                            : UserPhotoManager::getInstance()->getUserPhoto(who.strMemberNo, kPhotoWidth);
    if (!photo) return;
    photo->setScaleByWidth(kPhotoWidth);
    photo->setAnchorPoint(kAnchorBottomLeft);
    photo->setPosition(kPhotoPosition);
    frame->addChild(photo);
}

void UIShopClassDPInside::addBubble(int z) {
    for (Bubble& bubble : m_bubbles) {
        if (!bubble.picture || !getParent()) continue;
        // The picture's place was relative to the block and must now be relative to the cell. A
        // block at x 58 and a bubble at x 10 give 68.
        bubble.picture->setPosition(getPosition() + bubble.picture->getPosition());
        bubble.picture->setVisible(false);
        bubble.text = addLabel(bubble.picture, {}, kBubbleText, kBubbleTextPosition);
        getParent()->addChild(bubble.picture, z);
    }
}

void UIShopClassDPInside::showBubble() {
    for (const Bubble& bubble : m_bubbles) {
        // Friends fill the slots from the front, so the first slot without a text ends the search.
        if (!bubble.text) return;
        // The pause is drawn once, when the sequence is built, and every round repeats it. A draw
        // of 0.5 gives 3 s of pause, 2 s of speech and 1 s of silence each time, so the friends
        // fall out of step with one another. The calls refer to this block's own m_bubbles, which
        // is why the block itself runs the action.
        runAction(act::forever(
            act::sequence({act::delay(Random::unit() * kLongestPause), act::call([this, &bubble] { speak(bubble); }),
                           act::delay(kSpeaking), act::call([&bubble] { bubble.picture->setVisible(false); }),
                           act::delay(kSilent)})));
    }
}

void UIShopClassDPInside::speak(const Bubble& bubble) const {
    // The value is the chance in percent of keeping quiet. At 30, a draw of 29 returns and a draw
    // of 30 speaks. The sequence in showBubble goes on either way.
    if (Random::below(100) < ZamRuleData::sharedData()->getM_waiting_level(m_friendViewCount)) return;
    using enum SHOPCLASS_MENT_TYPE;
    // The block's level against the player's picks the kind of line, but the line itself is looked
    // up for the player's level.
    const SHOPCLASS_MENT_TYPE type = m_level < playerLevel() ? Low : m_level == playerLevel() ? Normal : High;
    bubble.text->setString(ShopClassMentManager::getInstance()->getRandomMentByLevel(playerLevel(), type));
    // Undoes the shrinking done for the text before, so that the new one is measured at full size.
    bubble.text->setScale(1);
    shrinkToWidth(bubble.text, kBubbleWidth);
    bubble.picture->setVisible(true);
}
