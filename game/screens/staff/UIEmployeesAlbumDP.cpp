/*
 * Shows one clerk of the album in a form that depends on how the clerk can be had. The constructor
 * settles m_offer once, and the later steps read it: createControl picks pictures, price and
 * collection button by it, and setDPBox adds name, figure, rewards and lock text. A tap on m_base
 * fires the command that the employees screen has set, while the collection button is polled here
 * and leads through a question to the collection screen.
 */
#include "game/screens/staff/UIEmployeesAlbumDP.h"

#include "game/data/items/CollectionSetManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/staff/NpcInven.h"
#include "game/scene/GameScene.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/screens/staff/UIEmployees.h"
#include "game/ui/PopupClever.h"

namespace {
// Values of NpcData::gain_tp.
enum class Gain { ByLevel = 1, Hired = 3, FurnitureSet = 5, ClerkSet = 6 };

constexpr Point kFigurePosition{11, 90};
constexpr float kFigureScale = 2;

constexpr TextStyle kRewardText{12, kWhite, kAnchorBottomLeft};
constexpr Point kOnlyReward{56, 51};
constexpr Point kFirstReward{30, 51};
constexpr Point kSecondReward{80, 51};

constexpr float kPriceSize = 14;
constexpr Color kAffordable{50, 77, 94};
constexpr Color kTooDear{255, 17, 17};
constexpr Point kPricePosition{90, 8};
constexpr TextStyle kLockText = standing(13);
constexpr Point kLockTextPosition{60, 18};

bool isBelowItsLevel(const NpcData& clerk) { return ZamGameData::sharedData()->getM_level() < clerk.limit_level; }
}  // namespace

// The offer is not worked out again, so a clerk hired or a level gained later shows only in a
// newly made cell.
UIEmployeesAlbumDP::UIEmployeesAlbumDP(const NpcData& clerk) : UIEmployeesDP(clerk), m_offer(offerOf(clerk)) {}

UIEmployeesAlbumDP::Offer UIEmployeesAlbumDP::offerOf(const NpcData& clerk) {
    // Ownership comes first and overrides gain_tp, so an owned clerk is neither for sale nor
    // locked.
    if (NpcInven::getInstance()->getInvenNpcID(clerk.npc_id)) return Offer::Owned;
    switch (static_cast<Gain>(clerk.gain_tp)) {
        case Gain::ByLevel: return Offer::Locked;
        // With limit_level 10, a player at level 9 sees the clerk locked and one at level 10 sees
        // a price. ByLevel clerks stay locked at any level until they are owned, and an unlisted
        // gain_tp gives None.
        case Gain::Hired: return isBelowItsLevel(clerk) ? Offer::Locked : Offer::ForHire;
        case Gain::FurnitureSet:
        case Gain::ClerkSet: return Offer::FromCollection;
    }
    return Offer::None;
}

// Each id is paired with the condition for drawing it, and an id outside the table is not drawn
// from here. The reward pictures differ by number: set 1 serves a single reward, set 2 a clerk
// with both.
bool UIEmployeesAlbumDP::showsPicture(const std::string& id) const {
    const std::pair<const char*, bool> pictures[] = {
        {"bg_inner_1", m_offer != Offer::Owned},
        {"bg_inner_2", m_offer == Offer::Owned},
        {"bg_inner_4", m_offer == Offer::FromCollection},
        {"npc_complite", m_offer == Offer::Owned},
        {"npc_lock", m_offer == Offer::Locked && isBelowItsLevel(m_clerk)},
        {"sp_newfur", m_clerk.isNew == 1},
        {"task_rwd_bg", true},
        {"task_rwd_gold1", rewardKind() == RewardKind::Gold},
        {"task_rwd_exp1", rewardKind() == RewardKind::Exp},
        {"task_rwd_gold2", rewardKind() == RewardKind::Both},
        {"task_rwd_exp2", rewardKind() == RewardKind::Both},
    };
    return std::ranges::any_of(pictures, [&](const auto& picture) { return picture.second && id == picture.first; });
}

void UIEmployeesAlbumDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "base_bg") m_base = addSprite(*resource);
    if (showsPicture(id)) addSprite(*resource);
    // The price is attached to its currency icon, so only the icon that is drawn gets one. The
    // test on buy_gold must match the one in setCost, or the icon and the amount would disagree.
    if (m_offer == Offer::ForHire && id == (m_clerk.buy_gold > 0 ? "icon_gold" : "icon_cash"))
        setCost(addSprite(*resource));
    if (m_offer == Offer::FromCollection && id == "btn_open")
        m_open = addButton(*resource, &UIEmployeesAlbumDP::onBtnOpen);
}

void UIEmployeesAlbumDP::setDPBox() {
    labelSetName(m_clerk.npc_nm);
    showCharacter(kFigurePosition, kFigureScale);
    setTaskGoldExp();
    if (m_offer == Offer::Locked) setLockDP();
}

void UIEmployeesAlbumDP::setLockDP() {
    addLabel(this, format(" Lv%d解鎖", m_clerk.limit_level), kLockText, kLockTextPosition);
}

void UIEmployeesAlbumDP::setTaskGoldExp() {
    const bool both = rewardKind() == RewardKind::Both;
    const auto add = [this](int amount, Point position) {
        addLabel(this, format("+%d", amount), kRewardText, position);
    };
    // A single reward takes the middle position; two rewards share the row at x 30 and 80. With
    // RewardKind::None neither line adds a label.
    if (both || rewardKind() == RewardKind::Gold) add(m_clerk.task_gold, both ? kFirstReward : kOnlyReward);
    if (both || rewardKind() == RewardKind::Exp) add(m_clerk.task_xp, both ? kSecondReward : kOnlyReward);
}

void UIEmployeesAlbumDP::setCost(Node* priceBar) const {
    const bool inGold = m_clerk.buy_gold > 0;
    // With buy_gold 0 and buy_cash 30 the price is 30 gems. A negative amount is shown as 0.
    const int price = std::max(inGold ? m_clerk.buy_gold : m_clerk.buy_cash, 0);
    const bool affordable = inGold ? ZamGameData::sharedData()->getM_gold() >= price : canAffordGems(price);
    addLabel(priceBar, IntToStr(price), {kPriceSize, affordable ? kAffordable : kTooDear, {1, 0}}, kPricePosition);
}

void UIEmployeesAlbumDP::loopCheckTouched(float) {
    // m_open is null unless the clerk comes from a collection.
    if (pollButtonsIn(GAME_POPUP_STATE::Employees, {m_open})) playEffect(Sound::Tap);
}

void UIEmployeesAlbumDP::onBtnOpen() {
    PopupClever::showQuestion("要前往角色收集畫面嗎?", {this, &UIEmployeesAlbumDP::onBtnGradeYes}, {}, zorder::kPopup);
}

void UIEmployeesAlbumDP::onBtnGradeYes() {
    // The screen is looked up at this point and may not be found; the collection is opened either
    // way.
    if (auto* screen = ZamUtility::findScreen<UIEmployees>(GAME_POPUP_STATE::Employees)) screen->BackToGamePlay();
    ZamUtility::getGameScenePtr()->onStartCollectionSet(m_clerk.npc_id, static_cast<int>(eConditionType::Furniture),
                                                        true);
}
