/*
 * Builds the event panel from the layout that belongs to the event number, and keeps a local
 * countdown of the time buff. Loading the layout passes its elements to createControl(), which
 * fills m_steps and m_buttons; only then can the constructor write amounts and cut gauges. Points
 * and limits come from the shared event data, while the buff time is copied and counted down here
 * once a second. Buying a buff goes through a question, and the request is sent from its answer.
 */
#include "game/screens/family/cats/CPannelCatEvent.h"

#include <algorithm>
#include <numeric>

#include "game/core/Saturating.h"
#include "game/data/notice/CatEventDataManager.h"
#include "game/net/ZamSendData.h"
#include "game/scene/UIAuxHelp.h"
#include "game/screens/family/FamilyWidgets.h"
#include "game/ui/PopupClever.h"

namespace {

// By event number, from 1.
constexpr const char* kScripts[] = {"UI_Resources/Xml/cat_event.xml", "UI_Resources/Xml/christ_event.xml",
                                    "UI_Resources/Xml/monkey_event.xml"};

struct Buff {
    const char* caption;
    int gems;
};
// By kind, from 1.
constexpr Buff kBuffs[] = {{"30分 購入", 8}, {"1時間 購入", 16}};

constexpr Color kFigureColour{51, 51, 80};
constexpr TextStyle kBuffButtonText{12, color::kCaramel};
constexpr TextStyle kPointsText{18, kWhite, {1, 0}};
constexpr Point kPointsPosition{80, 2};
constexpr Point kBuffTimePosition{455, 37.5};
constexpr Point kPeriodLift{0, 1.5};
constexpr Point kAmountLift{0, 1};

CatEventDataManager& event() { return *CatEventDataManager::getInstance(); }

// Of a time text, YYMMDDhhmmss.
std::string monthAndDay(const std::string& time) {
    // The offsets skip the two year digits, so the month starts at 2 and the day at 4. Printing
    // them as numbers drops a leading zero.
    constexpr std::size_t kMonth = 2, kDay = 4, kDigits = 2;
    return format("%d月 %d日", leadingInt(spliteStr(time, kMonth, kDigits)),
                  leadingInt(spliteStr(time, kDay, kDigits)));
}

}  // namespace

CPannelCatEvent::CPannelCatEvent() {
    playEffect(Sound::Tap);
    takePanelTouches();
    // An event without a script of its own still shows the time left of its buff.
    const int number = event().get_iEventNumber();
    // The range check comes first because the number indexes the table from 1. When it fails
    // nothing is loaded, and the steps below are skipped as well.
    const bool hasScript = number >= 1 && number <= std::ssize(kScripts) && loadCentered(kScripts[number - 1]);
    // Only this event has reward steps; the others leave m_steps without labels or cut gauges.
    for (int index = 0; hasScript && number == cat_event::kCats && index < kShownSteps; ++index) {
        const int amount = amountInStep(event().get_iEventPoint(), event().m_rewardMaxPoints, index);
        setAmountLabel(m_steps[index], amount, event().m_rewardMaxPoints[index]);
        setGaugeImg(m_steps[index], amount, event().m_rewardMaxPoints[index]);
    }
    m_buffTime = addLabel(this, "00:00:00", standing(14, kFigureColour), kBuffTimePosition);
    // Goes before resetBuffTime(), which copies m_buffSecondsLeft into the panel's own countdown.
    event().setBuffRemainTime();
    resetBuffTime();
    schedule(&CPannelCatEvent::timeTick, 1);
}

void CPannelCatEvent::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    // loopCheckTouched() polls just the buttons in m_buttons, so a button that is not added there
    // gets no presses from it.
    if (id == "btn_close") m_buttons.push_back(addButton(*resource, &CPannelCatEvent::onBtnX));
    if (id == "btn_help") m_buttons.push_back(addButton(*resource, &CPannelCatEvent::onBtnHelp));
    if (id == "main_box") setPeriodLabel(addSprite(*resource));
    if (id == "box_point")
        addLabel(addSprite(*resource), IntToStr(event().get_iEventPoint()), kPointsText, kPointsPosition);
    // The range check makes kind - 1 a valid index here and later in onBtnButTimeBuff().
    if (const int kind = resource->indexIn("btn_buff%d"); kind >= 1 && kind <= std::ssize(kBuffs))
        m_buttons.push_back(
            addButton(*resource, kBuffs[kind - 1].caption, kBuffButtonText, [this, kind] { onBtnButTimeBuff(kind); }));
    for (int index = 0; index < kShownSteps; ++index) createStepControl(*resource, index);
}

void CPannelCatEvent::createStepControl(const UIResource& resource, int index) {
    Step& step = m_steps[index];
    // Element names count from 1 and m_steps from 0, so "bg_2" belongs to index 1.
    const auto is = [&](const char* pattern) { return resource.indexIn(pattern) == index + 1; };
    if (is("bg_%d")) addSprite(resource);
    if (is("sp_%d")) step.gauge = addSprite(resource);
    if (is("lv%d_txtbox")) step.textBox = addSprite(resource);
    if (is("btn_done%d")) step.doneMark = addSprite(resource);
    if (is("btn_ready%d"))
        m_buttons.push_back(step.readyButton = hidden(addButton(resource, [this, index] { onBtnGetReward(index); })));
}

void CPannelCatEvent::setPeriodLabel(Node* box) {
    const std::string period = format("イベント期間 : %s ~ %s", monthAndDay(event().get_strEventStartTime()),
                                      monthAndDay(event().get_strEventEndTime()));
    addLabel(box, period, standing(11), pointOf(box, kAnchorBottom) + kPeriodLift);
}

int CPannelCatEvent::amountInStep(int points, std::span<const int> limits, int step) {
    // Sums the limits of the earlier steps. With limits 10, 20, 30 and 25 points, step 0 gets 10,
    // step 1 gets 15, and step 2 has 25 - 30 = -5 left, which becomes 0. The span must hold at
    // least step + 1 limits.
    const int before = std::accumulate(limits.begin(), limits.begin() + step, 0);
    return std::max(std::min(saturatingSubtract(points, before), limits[step]), 0);
}

void CPannelCatEvent::setAmountLabel(const Step& step, int amount, int limit) {
    addLabel(step.textBox, format("%d/%d", amount, limit), standing(11, kFigureColour),
             pointOf(step.textBox, kAnchorBottom) + kAmountLift);
}

void CPannelCatEvent::setGaugeImg(const Step& step, int amount, int limit) {
    // A limit of 0 makes amount and limit equal with nothing earned, so the amount has to be
    // positive too.
    setShown(step.doneMark, amount > 0 && amount == limit);
    setShown(step.gauge, amount > 0);
    // Past this point the amount is positive and, as amountInStep() caps it at the limit, the
    // division below cannot be by zero.
    if (!step.gauge || amount == 0) return;

    const Rect full = step.gauge->getTextureRect();
    // Takes the missing share off the top of the picture: 15 of 20 points at height 40 cuts 10 and
    // leaves 30. Rounding down keeps a sliver visible for small amounts; 1 of 1000 cuts 39 of 40.
    const float cut = std::floor(full.height * (1 - static_cast<float>(amount) / limit));
    step.gauge->setTextureRect({0, cut, full.width, full.height - cut});
}

void CPannelCatEvent::resetBuffTime() {
    m_buffSeconds = event().m_buffSecondsLeft;
    setText(m_buffTime, TimeLeft(m_buffSeconds).clock());
}

void CPannelCatEvent::timeTick() {
    // Counts the copy, not the event data, and stays at zero once it gets there.
    if (m_buffSeconds > 0) setText(m_buffTime, TimeLeft(--m_buffSeconds).clock());
}

void CPannelCatEvent::onBtnButTimeBuff(int kind) {
    // The answer captures the kind alone and not the panel, so it does not depend on the panel
    // still being open.
    PopupClever::showQuestion(format("%d ルビーが消費されます。", kBuffs[kind - 1].gems),
                              [kind] { ZamSendData::callBuyCatEventBuff(kind); });
}

void CPannelCatEvent::popCashPopup() { offerGemsInsteadOf(this); }

void CPannelCatEvent::onBtnGetReward(int index) {
    setShown(m_steps[index].readyButton, false);
    setShown(m_steps[index].doneMark, true);
}

void CPannelCatEvent::onBtnHelp() {
    auto* help = make<UIAuxHelp>();
    ZamUtility::setPopupAnimation(help);
    // Adding the number of siblings and both existing orders lifts the help above the panel that
    // opened it.
    getParent()->addChild(
        help, zorder::kIcon + getParent()->getZOrder() + std::ssize(getParent()->getChildren()) + getZOrder());
}

void CPannelCatEvent::onBtnX() {
    logLine("m_BtnX->isSelected");
    BackToGamePlay();
}

void CPannelCatEvent::BackToGamePlay() {
    closeToPlay();
    playEffect(Sound::Close);
}
