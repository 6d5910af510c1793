/*
 * Shows the week of attendance rewards and claims the current day's. The constructor picks the
 * streak of the place the player is in, loads the layout, whose controls createControl turns into
 * sprites and the claim button, then writes the amounts and lights the days reached. Pressing the
 * button opens a notice, and confirming that sends the claim, closes the panel and gives the
 * first-buy popup its turn.
 */
#include "game/screens/shop/CPannelDailyNew.h"

#include <algorithm>

#include "game/data/player/ZamGameData.h"
#include "game/data/shop/DailyRewardDataManger.h"
#include "game/net/requests/ZamSendDataQuest.h"
#include "game/screens/shop/PopupFirstBuyEvent.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/PopupClever.h"
#include "game/ui/PopupManager.h"

namespace {

constexpr int kGoldDays = 5;  // the days after these pay gems
// One text per day, with day 1 at index 0, so day 7 reads "3" at index 6.
constexpr std::array<const char*, CPannelDailyNew::kDays> daily_list_rewardNum{"200",  "1000", "2000", "3000",
                                                                               "4000", "1",    "3"};
// On the design canvas.
constexpr std::array<Point, CPannelDailyNew::kDays> kAmountPositions{
    {{240, 328}, {354, 328}, {468, 328}, {582, 328}, {289, 207}, {419, 207}, {533, 207}}};
constexpr float kAmountSize = 12;
constexpr Color kGoldAmountColor{108, 63, 19};
constexpr Color kGemAmountColor{229, 0, 79};

// At 0.9 the host's head rose over the HUD's heart and gem counters; at this size it stays under them.
constexpr float kHostScale = 0.8f;
constexpr Point kHomeHostPosition{353, 33.5f};
constexpr Point kSalonHostPosition{70, 33.5f};

constexpr Point kNoticeCaption{134, 92};
constexpr Point kNoticeAmount{142, 120};
constexpr Point kNoticeIcon{105, 115};

bool isAtHome() { return ZamGameData::sharedData()->m_place == Place::Home; }

int goldOfDay(int day) {
    const DailyRewardData* reward = DailyRewardDataManger::getInstance()->getItemByIndex(day);
    return reward ? reward->rewardForLevel(ZamGameData::sharedData()->getM_level()) : 0;
}

// The popup manager opens the panel too, as one of its own windows.
bool isInFront(const Node* panel) {
    const GAME_POPUP_STATE state = ZamUtility::getGamePopupState();
    return state == GAME_POPUP_STATE::DailyReward ||
           (state == GAME_POPUP_STATE::SystemMessage && PopupManager::sharedManager()->getCurrentPopupLayer() == panel);
}

}  // namespace

CPannelDailyNew::CPannelDailyNew() {
    const ZamGameData& player = *ZamGameData::sharedData();
    // Home and the other places keep separate streaks; the lights and the notice both work from
    // the one chosen here.
    m_day = isAtHome() ? player.getM_nDailyBonusCombo() : player.getM_nCDailyBonusCombo();
    load("UI_Resources/Xml/dailybonus.xml");
    DailySpritesUI();
    // m_lights holds nulls until createControl fills it, so the layout has to be loaded first.
    setViewCount(m_day);
    startPolling();
}

void CPannelDailyNew::createControl(UIResource* resource) {
    if (resource->id == "bg_home") {
        addSprite(*resource);
        Sprite* host =
            isAtHome()
                ? addImage(this, "UI_Resources/Image_Quest/ep_character2_01.png", kHomeHostPosition, kAnchorBottom)
                : addImage(this, "UI_Resources/Image_Quest/ep_character5_01.png", kSalonHostPosition, kAnchorBottom);
        if (host) host->setScale(kHostScale);
    }
    if (resource->id == "btn_now") m_claim = addButton(*resource, &CPannelDailyNew::onBtnOk);
    // The range check keeps the number found in the id inside the seven entries of m_lights.
    if (const int day = resource->indexIn("sp_day_light%d"); day >= 0 && day < kDays)
        m_lights[day] = addSprite(*resource);
}

void CPannelDailyNew::DailySpritesUI() {
    for (int i = 0; i < kDays; ++i) {
        const bool gold = i < kGoldDays;
        // i counts from 0 but the reward data from day 1: i = 0 asks for day 1, i = 4 for day 5.
        // The last two cells take their fixed texts.
        createDefaultTTF(gold ? IntToStr(goldOfDay(i + 1)) : daily_list_rewardNum[i], kAmountPositions[i], kAmountSize,
                         gold ? kGoldAmountColor : kGemAmountColor);
    }
}

void CPannelDailyNew::setViewCount(int count) {
    // A count of 3 lights indexes 0 to 2; a count of 0 or 8 puts out all seven.
    for (int i = 0; i < kDays; ++i) setShown(m_lights[i], i < count && count <= kDays);
}

void CPannelDailyNew::loopCheckTouched(float) {
    // A button held down when another window comes in front must not stay selected.
    if (!isInFront(this)) unselectButtons({m_claim});
    pollButtons({m_claim});
}

void CPannelDailyNew::DailySubPopup() {
    auto* notice = make<PopupClever>("", POPUP_BTN_CNT::One, CleverLayout::YellowOk);
    notice->setYesSelector(this, &CPannelDailyNew::onRewardDaily);
    notice->open(zorder::kPrompt);

    // A streak outside the week is drawn to its nearest end, 0 to 1 and 9 to 7, so that day - 1
    // stays a valid index.
    const int day = std::clamp(m_day, 1, kDays);
    addLabel(notice, "收到每日獎勵。", standing(12), kNoticeCaption);
    addLabel(notice, daily_list_rewardNum[day - 1], standing(13, color::kYellow), kNoticeAmount);
    addImage(notice,
             day > kGoldDays ? "UI_Resources/Image_Drop/main_cash_normal-hd.png"
                             : "UI_Resources/Image_Drop/main_gold_normal-hd.png",
             kNoticeIcon, kAnchorBottomLeft);
}

void CPannelDailyNew::onRewardDaily() {
    ZamSendDataQuest::callMyDailyBonus();
    BackToGamePlay();
}

void CPannelDailyNew::BackToGamePlay() {
    PopupManager& windows = *PopupManager::sharedManager();
    // The panel may also stand outside the manager's windows; popping unchecked would then take
    // down a different one.
    if (windows.getCurrentPopupLayer() == this) windows.popPopup();
    closeToPlay();
    PopupFirstBuyEvent::showIfDue();
}
