/*
 * Shows the page of one growing child: its figure, the countdown to the next step, a comment and
 * three attribute gauges with milestone rewards. The constructor loads the layout once;
 * switchBabyAtIndex then picks the child by m_index, sets the reward buttons and marks, and has
 * buildPage remake what belongs to that child. A timer lowers the countdown each second and asks
 * the server for stats when the last step runs out. Stepping beyond the owned slots leads to an
 * offer to buy one, and an empty slot shows a button towards the pet shop.
 */
#include "game/screens/family/PopupBabynote.h"

#include <algorithm>

#include "game/character/CzamCharacter.h"
#include "game/data/family/BabyManager.h"
#include "game/data/family/CommManager.h"
#include "game/data/player/ZamRuleData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/shop/UIPetShop.h"
#include "game/net/requests/ZamSendDataBaby.h"
#include "game/scene/GameScene.h"
#include "game/screens/family/FamilyWidgets.h"
#include "game/screens/family/PopupBabyGuide.h"
#include "game/ui/PopupClever.h"
#include "game/ui/UITabControl.h"

namespace {

using Baby = babyCharacterData;

// Ties a gauge to the field it shows and to the number the server knows that attribute by, which
// can differ from the gauge index: gauge 0 shows con and is sent as 2.
struct Attribute {
    int Baby::*value;
    int serverKind;
};
// In the order of the gauges.
constexpr Attribute kAttributes[] = {{&Baby::con, 2}, {&Baby::intelligence, 1}, {&Baby::sens, 3}};

constexpr int kMilestone = 50;  // a reward at each multiple
constexpr int kMilestones = 3;
constexpr int kFullAttribute = kMilestone * kMilestones;
constexpr int kRewardWindow = 10;  // how far past an early milestone its reward still waits
// A reward state the server has not told yet; switchBabyAtIndex asks for it.
constexpr int kUnreported = -1;
constexpr int kMostSlots = 3;
constexpr int kMoods = 2;
constexpr float kPromptTextSize = 11;

constexpr TextStyle kNameText{12};
constexpr TextStyle kStageText = standing(10, color::kDusk);
constexpr TextStyle kCountdownText{9, color::kDusk};
constexpr TextStyle kCommentText{11, color::kDusk, kAnchorTopLeft, {200, 120}};
constexpr Point kNamePosition{244, 195};
constexpr Point kStagePosition{70, 15};
constexpr Point kCommentPosition{127, 218};
constexpr Point kBuyNowPosition{72, 40};
constexpr float kCountdownX = 72;
constexpr float kCountdownHeightShare = 0.58f;
constexpr Point kFigureShift{-48, -36};
constexpr float kFigureHeightShare = 1 / 4.5f;

BabyManager& babies() { return *BabyManager::instance(); }

int nextSlotPrice() {
    const ZamRuleData& rules = *ZamRuleData::sharedData();
    return BabyManager::getBabySlotCount() <= 1 ? rules.grownote_1 : rules.grownote_2;
}

int idleMotion(int step) {
    const auto& motions = step >= kLastGrowingStep ? anim::kToddler : step > 1 ? anim::kCrawler : anim::kNewborn;
    return motions[Random::below(std::ssize(motions))];
}

}  // namespace

PopupBabynote::PopupBabynote()
    : BabyNotePage(GAME_POPUP_STATE::BabyNote), m_mood(Random::below(kMoods)), m_tabs(makeRef<UITabControl>()) {
    if (!loadCentered("UI_Resources/Xml/baby2.xml")) return;
    m_tabs->addTab(createSpriteTabButton("tab_profile"), this, [] {});
    m_tabs->addTab(createSpriteTabButton("tab_stamp"), this, &PopupBabynote::turnToStamps);
    m_tabs->addTab(createSpriteTabButton("tab_album"), this, &PopupBabynote::turnToAlbum);
    m_tabs->initTab(0);

    m_buyNow = cUIButtonAction::createButton("UI_Resources/Image_Baby/btn_baby.png");
    m_buyNow->setName("btn_baby");
    m_buyNow->setAnchorPoint(kAnchorCenter);
    m_buyNow->setPosition(kBuyNowPosition);
    m_buyNow->setCallback(this, &PopupBabynote::onBtnBuyNow);
    addChild(m_buyNow);

    // The switch runs buildPage, which shows or hides m_buyNow, so the button is made first.
    switchBabyAtIndex(0);
    schedule(&PopupBabynote::timeTick, 1);
}

// Leaving after the countdown has run out makes the scene check growth now. The scene pointer can
// be null, hence the test.
PopupBabynote::~PopupBabynote() {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (scene && m_secondsLeft <= 0) scene->setBabyGrowTimeCheckNow();
}

PopupBabynote* PopupBabynote::instance() { return ZamUtility::findScreen<PopupBabynote>(GAME_POPUP_STATE::BabyNote); }

void PopupBabynote::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "exitBtn") m_close = addButton(*resource, &PopupBabynote::BackToGamePlay);
    if (id == "btn_question") m_help = addButton(*resource, &PopupBabynote::onBtnHelp);
    if (id == "btn_arrowBoxL") m_left = addTurnButton(*resource, "嬰兒", &PopupBabynote::onBtnLeft);
    if (id == "btn_arrowBoxR") m_right = addTurnButton(*resource, "嬰兒", &PopupBabynote::onBtnRight);
    if (id == "arrowL" || id == "arrowR") addTurnArrow(*resource, id == "arrowR");
    if (id == "border") addSprite(*resource);
    if (id == "back_panel") m_backPanel = addSprite(*resource);
    if (id == "figure_panel") m_figurePanel = addSprite(*resource);
    if (id == "name_plate") m_babyOnlyPicture = addSprite(*resource);
    if (id == "rewardBtnOff") m_inactiveRewardImage = resource->img;
    if (resource->indexIn("emotion_%d") == m_mood) m_moodPicture = addSprite(*resource);
    for (int index = 0; index < kGauges; ++index) createGaugeControl(*resource, index);
}

// Called for each resource with every gauge index; the number in the id decides which gauge takes
// it, so statGauge1 goes to gauge 1 alone.
void PopupBabynote::createGaugeControl(const UIResource& resource, int index) {
    Gauge& gauge = m_gauges[index];
    const auto is = [&](const char* pattern) { return resource.indexIn(pattern) == index; };
    if (is("statBack%d") || is("sym%d")) addSprite(resource);
    // The uncropped rectangle is kept because updateGauges cuts the bar down from it each time.
    if (is("statGauge%d") && (gauge.bar = addSprite(resource))) gauge.fullBar = gauge.bar->getTextureRect();
    if (is("gaugePos%d")) gauge.marker = addSprite(resource);
    if (is("rewardBtn%d")) {
        gauge.rewardButton = addPlainButton(resource, [this, index] { onBtnReward(index); });
        m_activeRewardImage = resource.img;
    }
    for (int mark = 0; mark < std::ssize(gauge.pointMarks); ++mark) {
        if (resource.id == format("point%d_%d", index, mark)) gauge.pointMarks[mark] = hidden(addSprite(resource));
    }
}

void PopupBabynote::loopCheckTouched(float) {
    m_tabs->setEnable(isListening());
    // When the tab control reports a selection the buttons are skipped, so that one touch does not
    // act on both.
    if (ZamUtility::isNetworkLocked() || (isListening() && m_tabs->isSelected())) return;
    pollButtonsIn(GAME_POPUP_STATE::BabyNote, {m_gauges[0].rewardButton, m_gauges[1].rewardButton,
                                               m_gauges[2].rewardButton, m_close, m_right, m_left, m_buyNow, m_help});
}

// ---- The page

const Baby* PopupBabynote::shownBaby() const { return babies().getGrowingBabyByIndex(m_index); }

void PopupBabynote::switchBaby(int furnitureKey) {
    switchBabyAtIndex(babies().getGrowingBabyIndexByFurnKey(furnitureKey));
}

// Index 0 is let through even with no slot, and a negative index becomes 0. Beyond that the index
// must lie under the number of owned slots, capped at three: with one slot, index 1 offers
// another, while index 3 brings the notice that the limit is reached. A refused switch leaves the
// page as it was.
bool PopupBabynote::switchBabyAtIndex(int index) {
    if (index > 0 && index >= std::min(BabyManager::getBabySlotCount(), kMostSlots)) {
        popupBuyNewSlot(index >= kMostSlots);
        return false;
    }
    m_index = std::max(index, 0);
    const Baby* baby = shownBaby();
    // One unreported state is enough to ask the server, and the rewards are not judged until all
    // are known.
    const bool isKnown = baby && std::ranges::count(baby->rewardStates, kUnreported) == 0;
    if (baby && !isKnown) ZamSendDataBaby::callZamSendDataCheckBabyReward(baby->babyNumber);

    // Passed instead of null, since null makes both methods below fall back to the shown child,
    // whose states are not known yet.
    const Baby nobody;
    initRewardState(isKnown ? baby : &nobody);
    initPointMark(isKnown ? baby : &nobody);
    buildPage();
    return baby != nullptr;
}

void PopupBabynote::buildPage() {
    // The label belongs to the old page, so the pointer is cleared before the page goes; timeTick
    // stops at null.
    m_countdown = nullptr;
    discard(m_page);
    addChild(m_page = make<Node>());

    const Baby* baby = shownBaby();
    const bool isGrowing = baby && baby->growthStep > 0;
    setShown(m_buyNow, !isGrowing);
    setShown(m_moodPicture, isGrowing);
    setShown(m_babyOnlyPicture, isGrowing);
    setm_NoteComment(isGrowing ? babies().judgeBaby(m_index) : "沒有嬰兒。請將他帶回來吧!");
    addLabel(m_page, getm_NoteComment(), kCommentText, kCommentPosition);
    if (isGrowing) {
        describe(*baby);
        placeFigure(*baby);
    }
    updateGauges();
}

void PopupBabynote::describe(const Baby& baby) {
    const long long age = ZamUtility::getCurrentTimeSecond() - ZamUtility::calcTotalSec(baby.growthStart);
    // The step counts from 1, hence the -1, and buildPage calls this only for steps above 0. The
    // time is measured from growthStart: a limit of 3600 at an age of 600 leaves 3000 seconds.
    m_secondsLeft = baby.stepTimes[std::min(baby.growthStep, kLastGrowingStep) - 1] - age;
    m_askedForStats = false;
    m_countdown = addLabel(m_page, "", kCountdownText, {kCountdownX, getContentSize().height * kCountdownHeightShare});
    showCountdown();
    addLabel(m_page, baby.name, kNameText, kNamePosition);
    addLabel(m_page, format("成長段階 : %d(%s)", baby.growthStep, baby.sex == Baby::kBoy ? "男孩" : "女孩"), kStageText,
             kStagePosition);
}

void PopupBabynote::placeFigure(const Baby& baby) {
    if (!m_figurePanel || !CommManager::getInstance()->getItemByBabyType(baby.growthStep)) return;
    const Point position = m_figurePanel->getPosition() + pointOf(m_figurePanel, kAnchorBottom) +
                           pointOf(m_backPanel, {0, kFigureHeightShare}) + kFigureShift;
    addFigure(m_page, babyFigure(baby.sex, baby.growthStep, idleMotion(baby.growthStep)), position, kBabyFigureScale);
}

void PopupBabynote::updateGauges() {
    const Baby* baby = shownBaby();
    for (int index = 0; index < kGauges; ++index) {
        const Gauge& gauge = m_gauges[index];
        if (!gauge.bar || !gauge.marker || !gauge.rewardButton) continue;
        // Values are held between 0 and 150, so 75 fills half the bar and anything past 150 cannot
        // stretch it.
        const int value = std::clamp(baby ? baby->*kAttributes[index].value : 0, 0, kFullAttribute);
        Rect filled = gauge.fullBar;
        filled.width *= static_cast<float>(value) / kFullAttribute;
        gauge.bar->setTextureRect(filled);
        gauge.marker->setVisible(value < kFullAttribute);
        // The marker moves with the fill, measured back from the reward button: the unfilled width
        // shifts it left by the same amount, and its own width is taken off too.
        gauge.marker->setPositionX(gauge.rewardButton->getPosition().x + filled.width - gauge.fullBar.width -
                                   gauge.marker->getContentSize().width);
    }
}

void PopupBabynote::timeTick() {
    if (!m_countdown) return;
    const bool isGrownUp = --m_secondsLeft < 1 && babies().getGrowthStepAtIndex(m_index) == kLastGrowingStep;
    // The exchange is reached only once the child is grown up, so the flag lets a single request
    // through although the count stays below 1 on later ticks.
    if (isGrownUp && !std::exchange(m_askedForStats, true)) ZamSendDataBaby::callZamSendDataGetBabyStat();
    showCountdown();
}

void PopupBabynote::showCountdown() {
    m_countdown->setString(format("距離下次成長還有\n%s！", TimeLeft(m_secondsLeft).inWords()));
}

// ---- Rewards

bool PopupBabynote::activateCheckRewardBtn(int attribute, int taken) {
    if (attribute >= kFullAttribute) return taken < kMilestones;
    const int reached = attribute / kMilestone;
    return reached > 0 && taken < reached && attribute % kMilestone <= kRewardWindow;
}

void PopupBabynote::initRewardState(const Baby* baby) {
    if (!baby && !(baby = shownBaby())) return;
    for (int index = 0; index < kGauges; ++index) {
        Gauge& gauge = m_gauges[index];
        gauge.hasReward = activateCheckRewardBtn(baby->*kAttributes[index].value, baby->rewardStates[index]);
        if (!gauge.rewardButton) continue;
        gauge.rewardButton->setBtnSprite(gauge.hasReward ? m_activeRewardImage : m_inactiveRewardImage);
        gauge.rewardButton->setAnchorPoint(kAnchorBottomLeft);
    }
}

// Each mark follows from the value and the rewards taken alone, so that none of the child shown before stays.
void PopupBabynote::initPointMark(const Baby* baby) {
    if (!baby && !(baby = shownBaby())) return;
    for (int index = 0; index < kGauges; ++index) {
        // With a value of 120 and one reward taken, two milestones are reached; mark 0 is hidden
        // and mark 1 is shown.
        const int reached = baby->*kAttributes[index].value / kMilestone;
        const auto& marks = m_gauges[index].pointMarks;
        for (int mark = 0; mark < std::ssize(marks); ++mark)
            setShown(marks[mark], mark < reached && mark >= baby->rewardStates[index]);
    }
}

void PopupBabynote::updatePointMark(int gauge, int count) {
    if (gauge < 0 || gauge >= kGauges) return;
    const auto& marks = m_gauges[gauge].pointMarks;
    for (int mark = 0; mark < std::min<int>(count, std::ssize(marks)); ++mark) setShown(marks[mark], false);
}

// The record in BabyManager is changed first, since initRewardState reads the shown child from
// there again. The marks are left to updatePointMark.
void PopupBabynote::setRewardState(int gauge, int state) {
    babies().setRewardState(m_index, gauge, state);
    initRewardState();
}

void PopupBabynote::showRewardPopup() { PopupClever::showMessage("報酬を獲得しました！", zorder::kOverPopup); }

void PopupBabynote::onBtnReward(int gauge) {
    const Baby* baby = shownBaby();
    // The flag is the last result of initRewardState, so a press on an inactive button sends
    // nothing.
    if (baby && m_gauges[gauge].hasReward)
        ZamSendDataBaby::callZamSendDataUpdateBabyReward(kAttributes[gauge].serverKind, baby->babyNumber);
}

// ---- Slots

void PopupBabynote::onBtnLeft() {
    if (m_index > 0) switchBabyAtIndex(m_index - 1);
}

void PopupBabynote::onBtnRight() { switchBabyAtIndex(m_index + 1); }

void PopupBabynote::onBtnBuyNow() {
    const int cribs = CFurnitureMng::sharedMng()->getBabyFurnitureCount();
    // With as many cribs as slots, another crib would have no slot, so a slot is offered first;
    // otherwise the pet shop opens on its baby tab.
    if (cribs >= BabyManager::getBabySlotCount()) return popupBuyNewSlot(cribs >= kMostSlots);
    BackToGamePlay();
    UIPetShop::startingTab = tPetShop::Baby;
    openScreen<UIPetShop>(GAME_POPUP_STATE::PetShop, zorder::kPanel, Entrance::FromRight);
}

void PopupBabynote::popupBuyNewSlot(bool atLimit) {
    auto* prompt = atLimit ? make<PopupClever>("可同時養育3名小孩。", POPUP_BTN_CNT::One)
                           : make<PopupClever>("已沒有空間養育小孩, 想再養育更多小孩的話\n請使用寶石增加養育空間。",
                                               POPUP_BTN_CNT::Two, CleverLayout::Purchase);
    prompt->setMentFontSize(kPromptTextSize);
    if (!atLimit) {
        prompt->setCost(nextSlotPrice());
        prompt->setPopBgSize(CleverSize::Large);
        prompt->setYesSelector(this, &PopupBabynote::onBtnBuyNewSlot);
    }
    prompt->open();
}

void PopupBabynote::onBtnBuyNewSlot() {
    // The price is worked out again on confirming, from the slots owned at that moment.
    if (canAffordGems(nextSlotPrice())) return ZamSendDataBaby::callZamSendDataBuyBabySlot();
    offerGemsInsteadOf(this, {this, &PopupBabynote::BackToGamePlay});
}

void PopupBabynote::onBtnHelp() {
    openScreen<PopupBabyGuide>(GAME_POPUP_STATE::Help, zorder::kOverPopup, Entrance::None,
                               PopupBabyGuide::Mode::Babies);
}
