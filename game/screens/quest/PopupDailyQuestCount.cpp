/*
 * Shows the run of finished daily quests as a card of stickers, with a reward button for each
 * seven days. The day count is taken once, when the window is made, and decides which stickers and
 * buttons createControl adds. A tap on a reward button either asks the server for that step's
 * reward or opens the message window with the reason why not.
 */
#include "game/screens/quest/PopupDailyQuestCount.h"

#include "game/data/player/QmSocialUserData.h"
#include "game/net/requests/ZamSendDataQuest.h"
#include "game/scene/Screens.h"
#include "game/screens/quest/PopupDailyQuestReward.h"

namespace {

constexpr int kDaysPerStep = 7;
constexpr int kLastStep = QmSocialUserData::kDailyQuestRewardSteps;
constexpr int kDaysOnCard = kDaysPerStep * kLastStep;

// Mirrors the numbers that the player's record returns for a step; the value for a claimed reward
// is taken from there.
enum class StepState { NotEarned = 0, Ready = 1, Claimed = QmSocialUserData::kDailyQuestRewardReceived };

const QmSocialUserData& record() { return *QmSocialUserData::sharedQmSocialUserData(); }

void explain(ComboMessage reason) { PopupDailyQuestCount::showRewardPopup(static_cast<int>(reason), 0, 0); }

}  // namespace

void PopupDailyQuestCount::open() { tryOpenPopup<PopupDailyQuestCount>(GAME_POPUP_STATE::DailyCombo); }

void PopupDailyQuestCount::showRewardPopup(int kind, int value, int step) {
    tryOpenPopup<PopupDailyQuestReward>(GAME_POPUP_STATE::DailyComboMessage, static_cast<ComboMessage>(kind), value,
                                        step);
}

// A run longer than the card counts as a full card, and a negative one as 0. The value has to be
// set before loading, since createControl reads it.
PopupDailyQuestCount::PopupDailyQuestCount() : m_days(std::clamp(record().getDailyQuestComboCount(), 0, kDaysOnCard)) {
    playEffect(Sound::Tap);
    takePanelTouches();
    loadCentered("UI_Resources/Xml/dailyquest.xml");
}

void PopupDailyQuestCount::createControl(UIResource* resource) {
    if (resource->id == "btn_ok") m_buttons.push_back(addButton(*resource, &PopupDailyQuestCount::onSelectYes));
    // The last step has two pictures, one for an unfinished card and one for a full one. Only the
    // fitting one is added, and it is visible from the start.
    if (resource->id == (m_days < kDaysOnCard ? "btn_reward_28" : "btn_reward_on")) {
        addRewardButton(*resource, kLastStep, true);
    }
    // The upper bound leaves out the last step, which was handled above. Day 14 gives 14 / 7 =
    // step 2, and its button shows once 14 days are reached.
    if (const int day = resource->indexIn("btn_reward_%d"); day > 0 && day < kDaysOnCard) {
        addRewardButton(*resource, day / kDaysPerStep, m_days >= day);
    }
    const int reached = resource->indexIn("day%d_on");
    // After 9 days this adds day9_on and day10_off but neither day9_off nor day10_on. m_days is at
    // least 0, so an index of 0 or less passes neither test.
    if ((reached > 0 && reached <= m_days) || resource->indexIn("day%d_off") > m_days) addSprite(*resource);
}

void PopupDailyQuestCount::addRewardButton(const UIResource& resource, int step, bool shown) {
    ZamSpriteTouch* button = m_buttons.emplace_back(addButton(resource, &PopupDailyQuestCount::onBtnGetReward));
    // The tag counts from 0 and the step from 1; onBtnGetReward adds the one back.
    button->setTag(step - 1);
    button->setVisible(shown);
}

void PopupDailyQuestCount::onBtnGetReward(Node* button) {
    const int step = button->getTag() + 1;
    // The last step is exempt from the test on the earlier reward; the others must pass it before
    // their own state is looked at.
    if (step != kLastStep && !record().getPrevRewardGetState(step)) return explain(ComboMessage::EarlierOneFirst);
    switch (static_cast<StepState>(record().getDailyQuestRewardState(step))) {
        case StepState::NotEarned: return explain(ComboMessage::NotEarned);
        case StepState::Ready: return ZamSendDataQuest::callGetDailyQuestComboReward(step);
        case StepState::Claimed: return explain(ComboMessage::AlreadyClaimed);
    }
}

void PopupDailyQuestCount::BackToGamePlay() {
    playEffect(Sound::Close);
    closeTo(GAME_POPUP_STATE::Play);
}
