/*
 * Counts a clerk's task down once a second and prices finishing it at once. SprietTime draws the
 * time, the price and the gauge from m_secondsLeft, which timeTick lowers and syncWith replaces,
 * so code that changes it must redraw. The script's controls and the labels of setPop have to
 * exist before the first draw. onClose restores the popup state found at construction; onBuy
 * closes too, then opens PopupTaskNotice with the price of that moment.
 */
#include "game/screens/quest/PopupTask.h"

#include <algorithm>

#include "game/data/player/ZamRuleData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/TaskManager.h"
#include "game/data/staff/WorkInven.h"
#include "game/scene/GameScene.h"
#include "game/scene/Shorthands.h"
#include "game/screens/quest/PopupTaskNotice.h"
#include "game/screens/quest/TaskReward.h"
#include "game/screens/shop/ShopWidgets.h"

using namespace shorthand;

namespace {
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kHoursOnTheClock = 24;

constexpr TextStyle kNameText{12, {41, 41, 64}};
constexpr Point kNamePosition{306, 74.5};
constexpr TextStyle kTimeCaption{10};
constexpr Point kTimeCaptionPosition{208, 16.5};
constexpr TextStyle kTimeText{13, kWhite, kAnchorLeft};
constexpr Point kTimePosition{249.5, 16.5};
constexpr TextStyle kRewardCaption{11, color::kYellow};
constexpr Point kRewardCaptionPosition{232, 52};
constexpr TextStyle kRewardText{11, kWhite, kAnchorLeft};
constexpr Point kRewardPosition{275.5, 52};
constexpr TextStyle kPriceText{11, {160, 21, 39}, kAnchorBottomLeft};
constexpr Point kPricePosition{31, 8.5};
}  // namespace

PopupTask::PopupTask(int secondsLeft, int taskId, int clerkKey)
    : m_secondsLeft(secondsLeft),
      m_task(TaskManager::getInstance()->getTask(taskId)),
      m_clerkKey(clerkKey),
      m_stateBelow(stateBelow(GAME_POPUP_STATE::TaskPopup)) {
    // Without a task nothing is loaded or scheduled, since createControl, setPop and SprietTime
    // all read m_task.
    if (!m_task || !loadCentered("UI_Resources/Xml/task_popup.xml")) return;
    takePanelTouches();
    setPop();
    SprietTime();
    schedule(&PopupTask::timeTick, 1);

    if (quests().IsOnTutorial(tutorial::kStartSalonTask) || quests().IsOnTutorial(tutorial::kTapBusyClerk)) {
        quests().m_arrow_sub = tutorial::arrow::kFinishNowButton;
        quests().SetTutorialGuide(false);
    }
}

void PopupTask::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    // During the tutorial the close button is not made, and m_close stays null.
    if (id == "close" && !inTutorial()) {
        m_close = addButton(*resource, &PopupTask::onClose);
        m_close->setMinTouchSize(kCloseTouchSize);
    } else if (id == "buy") {
        m_buy = addButton(*resource, &PopupTask::onBuy);
        m_priceLabel = addLabel(m_buy, {}, kPriceText, kPricePosition);
    } else if (id == "time_gauge") {
        m_gauge = addSprite(*resource);
        // The uncut size is kept here, because SprietTime works out each width from it.
        if (m_gauge) m_fullGauge = m_gauge->getContentSize();
    } else if (id == "time_bg" || id == (m_task->reward_gold > 0 ? "icon_gold" : "icon_exp")) {
        addSprite(*resource);
    }
}

void PopupTask::setPop() {
    const int reward = expectedTaskReward(*m_task, NpcInven::getInstance()->getInvenCatUserKey(m_clerkKey));
    addLabel(this, m_task->name, kNameText, kNamePosition);
    addLabel(this, "剩餘時間", kTimeCaption, kTimeCaptionPosition);
    addLabel(this, "報酬", kRewardCaption, kRewardCaptionPosition);
    addLabel(this, IntToStr(reward), kRewardText, kRewardPosition);
    m_timeLabel = addLabel(this, {}, kTimeText, kTimePosition);
}

int PopupTask::priceToFinish(int secondsLeft, const std::array<int, 3>& rule) {
    const auto [minutesPerStep, gemsPerStep, lowest] = rule;
    // No time left, or a rule without a step length, costs the lowest price; the second test also
    // keeps a zero divisor out of the division below.
    if (secondsLeft <= 0 || minutesPerStep <= 0) return lowest;
    const int step = minutesPerStep * kMinute;
    // A step that has begun counts in full. With the rule {10, 2, 3}, 601 seconds are two steps of
    // 600 and cost 4 gems; 60 seconds are one step, and its 2 gems are raised to the lowest price,
    // 3.
    return std::max(lowest, gemsPerStep * ((secondsLeft + step - 1) / step));
}

int PopupTask::initInfoCashValue() const {
    return priceToFinish(m_secondsLeft, ZamRuleData::sharedData()->furniture_instant);
}

std::string PopupTask::timeText(int seconds) {
    // Hours wrap after a day: 3725 seconds read 01:02:05, and 90000 seconds, 25 hours, read
    // 01:00:00.
    return format("%02d:%02d:%02d", seconds / kHour % kHoursOnTheClock, seconds % kHour / kMinute, seconds % kMinute);
}

void PopupTask::SprietTime() {
    // Zero still reads 00:00:00; the word for done appears from -1.
    setText(m_timeLabel, m_secondsLeft < 0 ? "完成" : timeText(m_secondsLeft));
    setText(m_priceLabel, IntToStr(initInfoCashValue()));
    if (!m_gauge) return;
    // With a quarter of the task's time left, the left quarter of the gauge shows. The clamp holds
    // the share at 1 when more time is left than the task takes, and at 0 once the count is
    // negative.
    const float share = m_task->time > 0 ? std::clamp(1.f * m_secondsLeft / m_task->time, 0.f, 1.f) : 0;
    m_gauge->setTextureRect({0, 0, static_cast<int>(share * m_fullGauge.width), m_fullGauge.height});
}

void PopupTask::timeTick(float) {
    // While this holds, the count stands still and the popup does not close by itself.
    if (inKnownTutorial()) return;
    --m_secondsLeft;
    SprietTime();
    // Closing under another popup would leave that one to restore a state that has no screen.
    if (m_secondsLeft < 0 && ZamUtility::getGamePopupState() == GAME_POPUP_STATE::TaskPopup) onClose();
}

void PopupTask::syncWith(const WorkData& work) {
    // Only this clerk's work: another's time would give the countdown and the price of a task not shown.
    if (work.clerkKey != m_clerkKey) return;
    m_secondsLeft = static_cast<int>(work.timeLeft);
    SprietTime();
}

bool PopupTask::covers(Point screenPoint) const {
    return std::ranges::any_of(getChildren(),
                               [=](const Node* child) { return child->worldBox().contains(screenPoint); });
}

void PopupTask::loopCheckTouched(float) { pollButtonsIn(GAME_POPUP_STATE::TaskPopup, {m_close, m_buy}); }

void PopupTask::onClose() {
    closeTo(m_stateBelow);
    ZamUtility::getGameScenePtr()->zoomDefault();
}

void PopupTask::onBuy() {
    onClose();
    openScreen<PopupTaskNotice>(GAME_POPUP_STATE::TaskPopup, zorder::kPopup, Entrance::PopIn, m_clerkKey,
                                initInfoCashValue());
}
