/*
 * Draws one mission row and works out how far the player has come with it. loadSprite creates the
 * controls and ends in refresh, which turns progress() into a counter text, a percentage, a
 * cropped gauge and the choice of which button to show. The progress comes either from a counter
 * kept per challenge set or from what the player has at the moment. The claim button has no
 * handler of its own: poll returns its tap to the owner of the list, which sends the claim.
 */
#include "game/screens/quest/PopupAchievementDP.h"

#include <algorithm>

#include "game/data/furniture/FurnitureInven.h"
#include "game/data/items/MtrlInven.h"
#include "game/data/quest/QuestSchedules.h"
#include "game/data/staff/NpcInven.h"
#include "game/furniture/deco/DecoPop.h"
#include "game/net/friends/cFriendManager.h"
#include "game/scene/GameScene.h"
#include "game/ui/PopupClever.h"

namespace {
// The values are the numbers found in a mission's Kind, starting at 1 and rising by one to 18 for
// WeeklyMissions. A new kind belongs at the end, since one put in between would shift the meaning
// of those after it.
enum class Counted {
    Furniture = 1,
    Cleanings,
    Visits,
    Hearts,
    Gold,
    Materials,
    Level,
    Clerks,
    Pets,
    RecycleGames,
    BoxGames,
    Friends,
    MysteryBoxes,
    Popularity,
    WorkLevel,
    HomeRooms,
    SalonRooms,
    WeeklyMissions
};

// Kinds listed here are read from a counter of the mission's own set, so the same kind can stand
// at different values in the daily challenges' tab and the weekly one.
constexpr std::pair<Counted, ChallengeCounter> kCounters[] = {
    {Counted::Cleanings, ChallengeCounter::Clean},
    {Counted::Visits, ChallengeCounter::FriendVisit},
    {Counted::RecycleGames, ChallengeCounter::RecycleComplete},
    {Counted::BoxGames, ChallengeCounter::BoxStackComplete},
    {Counted::MysteryBoxes, ChallengeCounter::MysteryBoxOpen}};

constexpr int kComplete = 100;  // percent
constexpr int kThousand = 1000;

constexpr float kFontSize = 12;
constexpr Point kTextPosition{76.5, 46.5};
constexpr Point kCountPosition{258, 46.5};
constexpr Point kPercentPosition{167.25, 17};
constexpr Point kIconPosition{11.5, 4.5};
constexpr float kTextWidth = 122;

// What the player has or is, as against what a counter has counted.
std::int64_t standingOf(Counted what) {
    const ZamGameData& player = *ZamGameData::sharedData();
    switch (what) {
        case Counted::Furniture: return FurnitureInven::getInstance()->getHaveFurnitureCount();
        case Counted::Hearts: return player.m_socialHeart;
        case Counted::Gold: return player.getM_gold();
        case Counted::Materials: return MtrlInven::getInstance()->getMtrlCount();
        case Counted::Level: return player.getM_level();
        case Counted::Clerks: return NpcInven::getInstance()->getNpcInvenCount();
        case Counted::Pets: return FurnitureInven::getInstance()->getHavePetCount();
        case Counted::Friends: return cFriendManager::GetInstance()->GetFaFriendCount();
        case Counted::Popularity: return ZamUtility::getGameScenePtr()->getDecoPop()->getCurrentPopPoint();
        case Counted::WorkLevel: return player.getM_WorkLevel();
        case Counted::HomeRooms: return player.getM_recentOpenRoom(Place::Home);
        case Counted::SalonRooms: return player.getM_recentOpenRoom(Place::Salon);
        // Kinds that have a counter, and unknown numbers, have no standing value and give 0.
        default: return 0;
    }
}
}  // namespace

PopupAchievementDP::PopupAchievementDP(const ChallengeQuestData& mission, ChallengeSet set)
    : m_mission(mission), m_set(set) {
    loadSprite();
}

void PopupAchievementDP::loadSprite() {
    // Keeps the controls from being created twice when loading is asked for again.
    if (!beginLoading()) return;
    load("CH_UI_Resources/Xml/mission_popup_1list.xml");
    shrinkToWidth(addLabel(this, m_mission.Quest_Text, {kFontSize, kBlack, kAnchorLeft}, kTextPosition), kTextWidth);
    m_controls.count = addLabel(this, {}, {kFontSize, kBlack, kAnchorRight}, kCountPosition);
    m_controls.percent = addLabel(this, {}, {kFontSize, kBlack}, kPercentPosition);
    addImage(this, format("CH_UI_Resources/Image_Achievement/%s", m_mission.Icon_Img), kIconPosition,
             kAnchorBottomLeft);
    // Must come last, as it writes to the labels and controls made above.
    refresh();
}

void PopupAchievementDP::removeSprites() {
    // The pointers are dropped before the base class removes the sprites, so none is left pointing
    // to a removed one. loadSprite fills them again.
    m_controls = {};
    cUIScrollitem::removeSprites();
}

void PopupAchievementDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_on") m_controls.claim = addButton(*resource);
    if (id == "btn_off") m_controls.notYet = addButton(*resource, &PopupAchievementDP::showReward);
    if (id == "btn_off_2") m_controls.claimed = addSprite(*resource);
    // The full size is noted before the first crop, because refresh computes each crop from it and
    // not from the gauge's current size.
    if (id == "gauge" && (m_controls.gauge = addSprite(*resource)))
        m_controls.fullGauge = m_controls.gauge->getContentSize();
}

std::int64_t PopupAchievementDP::progress() const {
    ZamGameData& player = *ZamGameData::sharedData();
    const auto what = static_cast<Counted>(m_mission.Kind);
    // The counters are searched first, for both sets. Only a kind without a counter goes on to the
    // lines below.
    for (const auto& [counted, counter] : kCounters) {
        if (counted == what) return player.challengeCount(m_set, counter);
    }
    if (m_set == ChallengeSet::Challenge) return standingOf(what);
    // Apart from the counters, a weekly mission can only measure how many weekly missions have
    // been rewarded. Another kind in the weekly set stays at 0.
    return what == Counted::WeeklyMissions ? std::ssize(player.rewardedChallenges(m_set)) : 0;
}

int PopupAchievementDP::percentOf(std::int64_t progress, int target) {
    // Rounds down, so 100 appears only once the target is reached: 299 of 300 gives 29900 / 300 =
    // 99. Negative progress counts as 0, and the divisor is at least 1, so a target of 0 cannot
    // cause a division by zero. The product is computed in 64 bits.
    return progress >= target ? kComplete
                              : static_cast<int>(std::max<std::int64_t>(progress, 0) * kComplete / std::max(target, 1));
}

void PopupAchievementDP::refresh() {
    const bool rewarded =
        std::ranges::count(ZamGameData::sharedData()->rewardedChallenges(m_set), m_mission.Number) > 0;
    // A rewarded mission is shown as full whatever the player has now. Gold, for instance, may
    // have been spent since, and the row would otherwise fall back below its target.
    const long long done = rewarded ? m_mission.Count : progress();
    const int percent = percentOf(done, m_mission.Count);
    const bool inThousands = static_cast<Counted>(m_mission.Kind) == Counted::Gold;

    // Gold is shown in whole thousands, but the percentage uses the exact amounts: 12500 of 50000
    // reads [12K/50K] and 25%.
    setText(m_controls.count, inThousands ? format("[%qiK/%dK]", done / kThousand, m_mission.Count / kThousand)
                                          : format("[%qi/%d]", done, m_mission.Count));
    setText(m_controls.percent, format("%d%%", percent));
    if (m_controls.gauge) {
        // Cuts the gauge from the right: at 25 percent a gauge 200 wide shows its left 50.
        m_controls.gauge->setTextureRect(
            {0, 0, m_controls.fullGauge.width * percent / kComplete, m_controls.fullGauge.height});
    }
    // Just one of the three is shown. A rewarded mission has its full count as progress, hence 100
    // percent, which hides the other two.
    setShown(m_controls.claim, !rewarded && percent == kComplete);
    setShown(m_controls.notYet, percent < kComplete);
    setShown(m_controls.claimed, rewarded);
}

bool PopupAchievementDP::poll(bool listening) {
    // Taps are cleared before the polling below, which therefore finds nothing to act on.
    if (!listening) unselectButtons({m_controls.claim, m_controls.notYet});
    // Polled apart from the claim button, so that a tap which only shows the reward is not
    // returned as a claim.
    pollButtons({m_controls.notYet});
    return pollButtons({m_controls.claim});
}

const char* PopupAchievementDP::currencyName(int rewardKind) {
    switch (static_cast<eBUY_TYPE>(rewardKind)) {
        case eBUY_TYPE::Gold: return "金幣";
        case eBUY_TYPE::Cash: return "寶石";
        case eBUY_TYPE::Heart: return "愛心";
        default: return "";
    }
}

void PopupAchievementDP::showReward() {
    const std::string currency = currencyName(m_mission.Reward_Kind);
    PopupClever::showMessage(currency.empty() ? "" : format("可獲得獎勵 : %s %d", currency, m_mission.Reward),
                             zorder::kAnimation);
}
