/*
 * Builds the achievements window from its XML, fills a scrolling list with one row per mission of
 * the open tab, and polls the buttons and rows on each tick. A row only reports that its reward
 * was tapped; the window then sends the claim and keeps the mission in m_claimed until
 * onClaimAnswered clears it. While m_claimed is set no row listens, so one claim is under way at a
 * time. A granted claim opens the small reward notice, whose closing returns to this window.
 */
#include "game/screens/quest/PopupAchievement.h"

#include "game/data/quest/QuestSchedules.h"
#include "game/net/requests/ZamSendDataQuest.h"
#include "game/screens/quest/PopupAchievementDP.h"
#include "game/ui/VerticalLists.h"

namespace {
// Indexed by the value of ChallengeSet, as createControl and setDPList cast the index straight to
// that type. The order here must follow the enum.
constexpr const char* kTabIds[kChallengeSetCount] = {"ch_btn", "we_btn"};
constexpr int kRowsInView = 3;
constexpr Rect kListView{154, 80, 340, kRowsInView* PopupAchievementDP::kHeight};

constexpr TextStyle kNoticeText{12, kBlack};
constexpr Point kNoticePosition{320.5, 192};

std::vector<const ChallengeQuestData*> missionsOf(ChallengeSet set) {
    const ChallengeQuestDataManager& table = *ChallengeQuestDataManager::getInstance();
    const bool weekly = set == ChallengeSet::Weekly;
    std::vector<const ChallengeQuestData*> missions;
    // Mission numbers start at 1 and run up to and including the count. A number with no entry in
    // the table is skipped, so the list may be shorter than the count.
    for (int number = 1; number <= (weekly ? table.WgetQuestCount() : table.CgetQuestCount()); ++number) {
        if (const auto* mission = weekly ? table.WgetItemByIndex(number) : table.CgetItemByIndex(number))
            missions.push_back(mission);
    }
    return missions;
}
}  // namespace

PopupAchievement::PopupAchievement() {
    // If the layout fails to load, the list is not made and polling does not start, so
    // loopCheckTouched is not set going without a list.
    if (!load("CH_UI_Resources/Xml/mission_popup_1.xml")) return;
    m_list = make<cUITextScroll>(static_cast<int>(kListView.width), static_cast<int>(kListView.height));
    m_list->initScroll(PopupAchievementDP::kHeight, kRowsInView, 0, 1);
    m_list->setPosition({kListView.x, kListView.top()});
    // The visit position takes the same corner multiplied by kContentScale, while setPosition and
    // the touch rectangle use the unscaled layout units. A change to kListView reaches all three.
    m_list->SetVisitPosition(kListView.x * kContentScale, kListView.y * kContentScale);
    m_list->setTouchRect(kListView);
    addChild(m_list);
    setDPList();
    startPolling();
}

void PopupAchievement::createControl(UIResource* resource) {
    if (resource->id == "bg") addSprite(*resource);
    if (resource->id == "btn_close") m_close = addButton(*resource, &PopupAchievement::onBtnClose);
    for (int tab = 0; tab < kChallengeSetCount; ++tab) {
        if (resource->id != kTabIds[tab]) continue;
        m_tabs[tab] = addPlainButton(*resource, [this, tab] { onBtnTab(static_cast<ChallengeSet>(tab)); });
    }
}

void PopupAchievement::setDPList() {
    // Both tab buttons stay in place and touchable; the one that is not open is merely made
    // transparent.
    for (int tab = 0; tab < kChallengeSetCount; ++tab) {
        if (m_tabs[tab]) m_tabs[tab]->setOpacity(static_cast<ChallengeSet>(tab) == m_tab ? kOpaque : 0);
    }
    const auto missions = missionsOf(m_tab);
    m_list->resizeScroll(std::ssize(missions));
    for (const ChallengeQuestData* mission : missions) {
        auto* row = make<PopupAchievementDP>(*mission, m_tab);
        // getItemCount is read before the row is added. In an empty list the first row goes to
        // -60, the second to -120, and so on downwards.
        row->setPosition({0, -PopupAchievementDP::kHeight * (m_list->getItemCount() + 1)});
        m_list->addItem(row);
    }
}

void PopupAchievement::onBtnTab(ChallengeSet tab) {
    // A tap on the tab already open changes nothing, so the list is not rebuilt.
    if (std::exchange(m_tab, tab) != tab) setDPList();
}

void PopupAchievement::setControlEnable(bool enabled) { m_list->setEnable(enabled); }

void PopupAchievement::loopCheckTouched(float) {
    const bool onTop = ZamUtility::getGamePopupState() == GAME_POPUP_STATE::Achievements;
    setControlEnable(onTop);
    // A handled button ends the tick here, before the rows are polled.
    if (pollButtonsIn(GAME_POPUP_STATE::Achievements, {m_close, m_tabs[0], m_tabs[1]})) return;
    for (PopupAchievementDP* row : m_list->getItems<PopupAchievementDP>()) {
        // Rows are polled even when another window is on top, with listening false, so that they
        // drop their pending taps. The condition is worked out anew for each row, so once one row
        // claims, the rows after it in the same pass no longer listen.
        if (row->poll(onTop && !m_claimed)) claim(row->mission());
    }
}

void PopupAchievement::claim(const ChallengeQuestData& mission) {
    m_claimed = &mission;
    ZamSendDataQuest::callRewardChallenge(mission.Number, mission.Reward_Kind, mission.Reward, m_tab);
}

void PopupAchievement::onClaimAnswered(bool granted) {
    // Cleared whether or not the claim was granted, so that the rows listen again after a refusal.
    // The old value is kept for the notice.
    const ChallengeQuestData* mission = std::exchange(m_claimed, nullptr);
    for (PopupAchievementDP* row : m_list->getItems<PopupAchievementDP>()) row->refresh();
    // The rows are refreshed in any case, but the notice opens only if the achievements are still
    // the top window when the answer comes.
    if (!granted || !mission || ZamUtility::getGamePopupState() != GAME_POPUP_STATE::Achievements) return;
    openScreen<PopupAchievementReward>(GAME_POPUP_STATE::SystemMessage, zorder::kAnimation, Entrance::None,
                                       mission->Reward_Kind, mission->Reward);
}

void PopupAchievement::onBtnClose() { closeTo(GAME_POPUP_STATE::Play); }

PopupAchievementReward::PopupAchievementReward(int kind, int amount) {
    loadCentered("CH_UI_Resources/Xml/mission_popup_2.xml");
    addLabel(this, format("%s %d", PopupAchievementDP::currencyName(kind), amount), kNoticeText, kNoticePosition);
}

void PopupAchievementReward::createControl(UIResource* resource) {
    if (resource->id == "btn_close")
        m_close = addButton(*resource, "確認", kNoticeText, &PopupAchievementReward::onBtnClose);
}

void PopupAchievementReward::loopCheckTouched(float) { pollButtonsIn(GAME_POPUP_STATE::SystemMessage, {m_close}); }
