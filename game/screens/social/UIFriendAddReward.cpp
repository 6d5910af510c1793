/*
 * Builds the tooltip on friend rewards, in a fuller form over the friend list than over the
 * add-friend window. The host given at construction picks the XML, the position, and whether
 * counts and tier buttons are added. A tier button carries its claim state in its tag: a press
 * sends the claim and clears the tag. Closing unlocks the host window and clears its tooltip flag,
 * so it has to go through BackToGamePlay.
 */
#include "game/screens/social/UIFriendAddReward.h"

#include "game/screens/social/SocialWidgets.h"
#include "game/screens/social/UIFriendAdd.h"
#include "game/screens/social/UIFriendList.h"

namespace {

constexpr int kTiers = 3;
constexpr int kFriendsPerTier = 20;
// Tiers count from 1, so 0 can't be mistaken for one.
constexpr int kUnclaimable = 0;  // the tag of a tier button; otherwise its tier

constexpr Point kOverFriendList{329.5, 53}, kOverFriendAdd{290, 135};
constexpr TextStyle kTitleText{10, kMenuTitleColor};
constexpr TextStyle kRewardText{10, {255, 238, 2}};
constexpr TextStyle kNoteText{8, {102, 38, 25}};
constexpr TextStyle kNumberText{8, {229, 0, 79}};
constexpr Point kFirstTierName{32.5, 45.5}, kFirstTierReward{80, 45.5}, kFirstTierButton{112, 46};
constexpr float kTierTextStep = 17.5f;
constexpr int kTierButtonStep = 18;

enum class TierLook { Claimed = 1, Claimable, Locked };
std::string imageOf(TierLook look) {
    // The enum's numbers are part of the file names: Claimable gives btn_friend_reward2.png.
    return format("%sbtn_friend_reward%d.png", kFriendImages, static_cast<int>(look));
}

struct Line {
    std::string text;
    TextStyle style;
    Point position;
};
void addLines(Node* panel, std::initializer_list<Line> lines) {
    for (const Line& line : lines) addLabel(panel, line.text, line.style, line.position);
}

}  // namespace

void UIFriendAddReward::open(Host host) {
    openScreen<UIFriendAddReward>(GAME_POPUP_STATE::FriendBonus, zorder::kPanel, Entrance::None, host);
}

UIFriendAddReward::UIFriendAddReward(Host host) : m_host(host) {
    const bool overList = host == Host::FriendList;
    takePanelTouches();
    load(overList ? "UI_Resources/Xml/tooltip_friend_reward.xml" : "UI_Resources/Xml/tooltip_friendadd_reward.xml");
    setPosition(overList ? kOverFriendList : kOverFriendAdd);
    startPolling();
}

void UIFriendAddReward::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_close") m_buttons.push_back(addButton(*resource, &UIFriendAddReward::onBtnClose));
    if (id == "main_bg")
        addLines(addSprite(*resource),
                 {{"新增好友獎勵", kTitleText, {83, 129.5}}, {"推薦碼招待獎勵", kTitleText, {225, 129.5}}});
    if (id == "sub1") addTiers(addSprite(*resource));
    if (id == "sub2") addCodeReward(addSprite(*resource));
}

void UIFriendAddReward::addTiers(Node* panel) {
    for (int tier = 1; tier <= kTiers; ++tier) {
        // Rows go downwards by subtraction: tier 3 stands 35 lower than tier 1 and reads 60
        // friends for +3.
        const Point drop{0, kTierTextStep * static_cast<float>(tier - 1)};
        addLabel(panel, format("好友 %d人＝", tier * kFriendsPerTier), {}, kFirstTierName - drop);
        addLabel(panel, format("+%d", tier), kRewardText, kFirstTierReward - drop);
        // addTierButton adds to the panel without testing it, so a null panel must be stopped
        // here.
        if (panel && m_host == Host::FriendList) addTierButton(panel, tier);
    }
    if (m_host != Host::FriendList) return;
    addLines(panel, {{"現在好友", kNoteText, {62, 77.5}},
                     {format("%d人", friends().m_nFaFriendCount), kNumberText, {88.5, 77.5}},
                     {"距離獲得下個獎勵還剩", kNoteText, {59.5, 66}},
                     {format("%d人", friends().RestAddFcnt()), kNumberText, {117, 66}}});
}

void UIFriendAddReward::addTierButton(Node* panel, int tier) {
    // A taken reward is tested first, so it stays Claimed whatever the friend count is now. With
    // 45 friends and nothing taken, tiers 1 and 2 (20 and 40) are Claimable and tier 3 (60) is
    // Locked.
    const TierLook look = friends().isFriendRewardTaken(tier)                    ? TierLook::Claimed
                          : friends().m_nFaFriendCount >= tier * kFriendsPerTier ? TierLook::Claimable
                                                                                 : TierLook::Locked;
    cUIButton* button = cUIButtonAction::createButton(imageOf(look));
    button->setMinTouchSize(kTierButtonStep);
    button->setPosition(kFirstTierButton - Point(0, kTierButtonStep * (tier - 1)));
    // Locked and Claimed buttons have the callback too; the tag makes onBtnBonus ignore them.
    button->setTag(look == TierLook::Claimable ? tier : kUnclaimable);
    button->setCallback(this, &UIFriendAddReward::onBtnBonus);
    panel->addChild(button);
    m_buttons.push_back(button);
}

void UIFriendAddReward::addCodeReward(Node* panel) {
    addLines(panel, {{"+2", kRewardText, {77.5, 28}}});
    if (m_host != Host::FriendList) return;
    addLines(panel, {{"成功透過推薦碼加入好友可以獲得", {8}, {67, 48}},
                     {"邀請碼尚可兌換獎勵次數", kNoteText, {64.5, 71}},
                     {format("%d次", playerRecord().getfriendinvitationcnt()), kNumberText, {119, 71}}});
}

void UIFriendAddReward::onBtnBonus(cUIButton* button) {
    if (button->getTag() == kUnclaimable) return;
    ZamSendDataSocial::callSetFriendReward(button->getTag());
    // Cleared at once, without waiting for the server, so that another press does not send the
    // claim again.
    button->setTag(kUnclaimable);
    button->setBtnSprite(imageOf(TierLook::Claimed));
}

void UIFriendAddReward::onBtnClose() {
    playEffect(Sound::Close);
    BackToGamePlay();
}

void UIFriendAddReward::BackToGamePlay() {
    // Generic because the two host windows are different classes; a host that is not found is
    // skipped.
    const auto release = [](auto* window) {
        if (!window) return;
        window->setControlEnable(true);
        window->setM_bonusBubble(false);
    };
    // The base version is named because an unqualified call would come back to this override.
    ZamBaseLayer::BackToGamePlay();
    m_host == Host::FriendList ? release(friendListWindow()) : release(friendAddWindow());
    closeTo(m_stateBelow);
}
