/*
 * Shows the quest of one slot with its two conditions, and lets the player claim the reward,
 * finish a condition for gems or by an advertisement, or follow a shortcut. Loading creates the
 * controls, after which initQuest and initTemp add the labels and Renewal sets the counters and
 * what is visible. The quest is looked up in the quest book at each use, so the window follows
 * changes there once Renewal runs. Both ways of closing pass through closePopup and move the slot
 * to its next state; the destructor then brings the game's own display up to date.
 */
#include "game/screens/quest/PopupQuest.h"

#include <algorithm>

#include "game/app/kakao/QmKakaoMain.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/quest/QuestSchedules.h"
#include "game/furniture/deco/DecoPop.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/quest/QuestPictures.h"
#include "game/ui/PopupClever.h"
#include "game/ui/PopupTwoButton.h"

namespace {

constexpr Color kShadow{0, 0, 0, 128};
constexpr int kCloseTouchSize = 60;
constexpr Point kPicturePosition{50, 80};
constexpr float kPictureScale = 0.6f;
constexpr Point kStoryTitleLift{0, 21};
constexpr int kFirstQuestTrackingEvent = 5;

constexpr TextStyle kHeadingText{12, kWhite, kAnchorBottomLeft};
constexpr TextStyle kSubheadingText{12, kBlack, kAnchorBottomLeft};
constexpr TextStyle kConditionText{11, kWhite, kAnchorBottomLeft};
constexpr TextStyle kCounterText{11, kWhite, kAnchorBottom};
constexpr TextStyle kPriceText{11, {160, 21, 39}, kAnchorBottom};
constexpr TextStyle kSecondPriceText{11, {160, 1, 39}, kAnchorBottom};
constexpr TextStyle kValueText{10, kWhite, kAnchorBottom};
constexpr TextStyle kRewardText{14, {255, 244, 92}, {1, 0}};

constexpr Point kHeadingPosition{28, 10}, kStoryTitlePosition{150, 176}, kEndDatePosition{155, 174};
constexpr Point kConditionPosition{10, 12}, kCounterPosition{14, 1}, kPricePosition{31, 18.5};
constexpr Point kTargetPosition{30, 1}, kValuePosition{30, 14}, kRewardPosition{100, 1};

QuestBook& book() { return *QuestBook::getInstance(); }

int popularity() {
    // Without a decoration object the popularity counts as 0.
    const DecoPop* decoration = ZamUtility::getGameScenePtr()->getDecoPop();
    return decoration ? decoration->getCurrentPopPoint() : 0;
}

bool showsValue(const QuestCondition& condition) { return PopupQuest::showsValueBox(condition.kind); }

// Gold, experience and popularity are read live from the game; the other kinds use the sum stored
// with the condition.
std::int64_t currentValueOf(const QuestCondition& condition) {
    // The quest book keeps no running value for a gold threshold, so the box would read 0 without this.
    if (condition.kind == QUEST_KIND::HoldGold) return ZamGameData::sharedData()->getM_gold();
    if (condition.kind == QUEST_KIND::HoldExp) return ZamGameData::sharedData()->getM_Exp();
    return condition.kind == QUEST_KIND::ReachPopularity ? popularity() : condition.sum;
}

// Only event and daily quests have a schedule, the daily one chosen by the day of the week. For
// other slots the result is null and no end date is shown.
const ScheduledQuestInfo* scheduleOf(int slot) {
    if (slot == quest_slot::kEvent) return EventQuestInfoManger::getInstance()->getItemByLevel(kEventScheduleLevel, 1);
    if (slot != quest_slot::kDaily) return nullptr;
    return DailyQuestInfoManger::getInstance()->getItemByDayOfWeek(kDailyScheduleLevel, ZamGameData::get_DayOfWeek());
}

}  // namespace

bool PopupQuest::showsValueBox(QUEST_KIND kind) {
    // Hearts spent are summed like gold spent, but their box has no place in this window.
    return kind != QUEST_KIND::SpendHearts && (isSummed(kind) || isThreshold(kind));
}

PopupQuest::PopupQuest(int slot) : m_slot(slot) {
    // Runs before the window is built, so that a furniture condition already met appears as done
    // from the start.
    book().Check_Already_Complete(QUEST_KIND::BuyFurniture);
    playEffect(Sound::Open);
    m_shadow = make<ColorLayer>(kShadow);
    // The shadow hangs on the game layer and not on this window, so it does not go away with it.
    // closePopup has to discard it.
    ZamUtility::getGameLayer()->addChild(m_shadow, zorder::kBackdrop);
    takePanelTouches();
    loadCentered("UI_Resources/Xml/pop_quest.xml");
    for (int condition = 1; condition <= QuestData::kConditionCount; ++condition) {
        initQuest(condition);
        initTemp(condition);
    }
    // Comes after the loop because it fills the counter labels that initQuest creates empty.
    Renewal();
}

PopupQuest::~PopupQuest() {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    // The rest is only for a window closed through closePopup while the scene still exists. When
    // the scene itself is torn down there is no display to update.
    if (!m_closed || !scene) return;
    book().Change_Quest_Value(QUEST_KIND::ReachPopularity, popularity());
    scene->getGameUI()->LabelTTFWithGold();
    scene->getGameUI()->LabelTTFWithExp();
    goToByLink();
}

const QuestData& PopupQuest::quest() const { return *book().get_cur_quest(m_slot); }

bool PopupQuest::load(const std::string& path) {
    const bool loaded = UIBase::load(path);
    // The titles go on the speech bubble, which exists only after the base class has loaded the
    // layout. If it is missing, setTitleText returns early.
    setTitleText();
    return loaded;
}

// The layout holds a title picture for every type of quest; createControl adds only the one named
// here.
const char* PopupQuest::titleImageId() const {
    if (m_slot == quest_slot::kHomeStory) return "title_home";
    if (m_slot == quest_slot::kCompanyStory) return "title_company";
    if (m_slot == quest_slot::kEvent) return "title_event";
    return m_slot == quest_slot::kDaily ? "title_daily" : "title_extra";
}

void PopupQuest::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_reward") m_reward = addButton(*resource, &PopupQuest::onReward);
    if (id == "btn_not_reward") m_noReward = addSprite(*resource);
    if (id == "bg_bubble") m_bubble = addSprite(*resource);
    if (id == "title_line") m_titleLine = addSprite(*resource);
    if (id == titleImageId()) m_titleImage = addSprite(*resource);
    if (id == "dummy") initThumbnailIcon(addSprite(*resource));
    if (id == "bg_reward" || id == rewardIconId(quest().rewardType)) addSprite(*resource);
    if (id == "bg_reward_box")
        addLabel(addSprite(*resource), IntToStr(quest().shownReward()), kRewardText, kRewardPosition);
    if (id == "btn_close") {
        m_close = addButton(*resource, &PopupQuest::onClose);
        m_close->setMinTouchSize(kCloseTouchSize);
    }
    for (int condition = 1; condition <= QuestData::kConditionCount; ++condition) {
        // A quest may have fewer than two conditions. For an absent one, no row controls are
        // created.
        if (quest().condition(condition).exists()) createRowControl(*resource, condition);
    }
}

void PopupQuest::createRowControl(const UIResource& resource, int condition) {
    // The whole id is compared, so "bg_1" and "bg_box1" fall to different controls although they
    // share a beginning.
    const auto is = [&](const char* prefix) { return resource.id == prefix + IntToStr(condition); };
    Row& controls = row(condition);
    if (is("bg_")) controls.background = addSprite(resource);
    if (is("bg_box")) controls.counterBox = addSprite(resource);
    if (is("sp_progress_box_")) controls.valueBox = addSprite(resource);
    if (is("sp_complete_")) controls.stamp = addSprite(resource);
    if (is("btn_goto")) controls.goTo = addButton(resource, &PopupQuest::onShortcut);
    if (is("btn_now_"))
        controls.now = addButton(resource, condition == 1 ? &PopupQuest::onNow_1 : &PopupQuest::onNow_2);
    if (is("btn_ad_")) controls.advertisement = addButton(resource, &PopupQuest::onBtnAD);
}

void PopupQuest::initThumbnailIcon(Node* holder) {
    if (!holder) return;
    // The placeholder only lends its position and scale. It is made transparent, and the quest's
    // picture is added as its child.
    holder->setOpacity(0);
    holder->setPosition(kPicturePosition);
    holder->setScale(kPictureScale);
    addImage(holder, questPicture(quest().image), {}, kAnchorBottomLeft, zorder::kIcon);
}

void PopupQuest::setTitleText() {
    const QuestData& shown = quest();
    if (shown.place == Place::Both || !m_bubble) return;
    if (m_slot == quest_slot::kHomeStory || m_slot == quest_slot::kCompanyStory) {
        addLabel(m_bubble, format("%d. %s", shown.questNumber, shown.episodeTitle), kHeadingText, kHeadingPosition);
        addLabel(this, shown.title, kSubheadingText, kStoryTitlePosition);
        // Story quests leave here with two headings and no end date.
        return ajustPosition();
    }
    // A quest given on the map gets no numbered heading, but may still show its end date below.
    if (!shown.isGivenOnMap()) {
        addLabel(m_bubble, format("%d. %s", shown.questNumber, shown.title), kHeadingText, kHeadingPosition);
    }
    if (const auto* schedule = scheduleOf(m_slot)) addLabel(this, schedule->enddate, kSubheadingText, kEndDatePosition);
}

// Makes room for a story quest's second heading.
void PopupQuest::ajustPosition() {
    // The shift is relative to the present position, so this may run only once per window; a
    // second call would lift the parts another 21. The heading on the bubble moves along as its
    // child, while the second heading belongs to the window and stays.
    for (Node* part : std::initializer_list<Node*>{m_bubble, m_titleLine, m_titleImage, m_close}) {
        if (part) part->setPosition(part->getPosition() + kStoryTitleLift);
    }
}

void PopupQuest::initQuest(int condition) {
    const QuestCondition& shown = quest().condition(condition);
    Row& controls = row(condition);
    addLabel(controls.background, shown.title, kConditionText, kConditionPosition);
    controls.counter = addLabel(controls.counterBox, {}, kCounterText, kCounterPosition);
    // The first condition shows its price even when that is 0, the second only when it is above 0.
    if (condition == 1 || shown.gemPrice > 0)
        addLabel(controls.now, IntToStr(shown.gemPrice), condition == 1 ? kPriceText : kSecondPriceText,
                 kPricePosition);
}

void PopupQuest::initTemp(int condition) {
    const QuestCondition& shown = quest().condition(condition);
    if (!showsValue(shown)) return;
    // Capped at the target, so 1200 of 1000 reads 1000. The smaller value is taken in 64 bits
    // before the cast, so a large amount of gold cannot overflow the int.
    const auto reached = static_cast<int>(std::min<std::int64_t>(shown.target, currentValueOf(shown)));
    addLabel(row(condition).valueBox, IntToStr(shown.target), kValueText, kTargetPosition);
    addLabel(row(condition).valueBox, IntToStr(reached), kValueText, kValuePosition);
}

// Can be called again whenever progress changes. It rewrites the counters and the visibility, but
// the numbers in the value box are set once by initTemp and stay as they were.
void PopupQuest::Renewal() {
    for (int condition = 1; condition <= QuestData::kConditionCount; ++condition) {
        const QuestCondition& shown = quest().condition(condition);
        const Row& controls = row(condition);
        setText(controls.counter, getQuestValue(shown.progress, shown.count));
        setShown(controls.stamp, shown.done);
        setShown(controls.now, !shown.done);
        setShown(controls.advertisement, !shown.done);
        // The shortcut needs an unfinished condition and a link to go to.
        setShown(controls.goTo, !shown.done && shown.link > QuestLink::None);
        setShown(controls.valueBox, !shown.done && showsValue(shown));
    }
    setShown(m_reward, quest().isComplete());
    setShown(m_noReward, !quest().isComplete());
}

void PopupQuest::loopCheckTouched(float) {
    // The binding names exactly two rows, so a change in the number of conditions has to be made
    // here as well.
    const auto& [first, second] = m_rows;
    pollButtonsIn(GAME_POPUP_STATE::Quest, {m_close, m_reward, first.goTo, first.now, second.goTo, second.now,
                                            first.advertisement, second.advertisement});
}

void PopupQuest::finishForGems(int condition) {
    playEffect(Sound::Tap);
    const QuestCondition& wanted = quest().condition(condition);
    // Nothing is bought for a condition that is already done, nor while the slot waits for the
    // server, when a second purchase could cross the first.
    if (wanted.done || book().slotData(m_slot).state == QuestState::WaitForServer) return;
    // Having exactly the price is enough: 30 gems pay for 30, and 29 lead to the offer to buy
    // more. No gems are taken here, as the confirmation window comes first.
    if (ZamGameData::sharedData()->getM_cash() < wanted.gemPrice) return popCashPopup();
    PopupTwoButton::open(ConfirmPopup::FinishQuestForGems)->setQuestData(m_slot, condition);
}

void PopupQuest::popCashPopup() {
    PopupClever::askToChargeGems({this, &PopupQuest::onBtnCashPopup_Yes}, {this, &PopupQuest::onBtnCashPopup_No});
}

void PopupQuest::onBtnCashPopup_Yes() {
    // The quest window closes first and sets the state to Play; the shop is opened after that.
    onClose();
    ZamUtility::getGameScenePtr()->onStartAddCashGold(tCashShop::Gems);
}

void PopupQuest::onBtnCashPopup_No() {
    // Serves as the "no" of both the gem and the advertisement question, so it also forgets the
    // advertisement's target. Setting the state back to Quest lets loopCheckTouched act on the
    // buttons again.
    ZamGameData::sharedData()->setADQuestType(0);
    ZamGameData::sharedData()->setADQuestNum(0);
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Quest);
}

void PopupQuest::onBtnAD(cUIButtonAction* sender) {
    ZamGameData& player = *ZamGameData::sharedData();
    // The slot and condition are stored with the player because the answer handlers take no
    // arguments. Any sender other than the first row's button counts as condition 2.
    player.setADQuestType(m_slot);
    player.setADQuestNum(sender == row(1).advertisement ? 1 : 2);
    if (player.getQuestADCount() < 1) {
        PopupClever::showMessage("今日的廣告次數已經用完。", zorder::kPrompt);
        return;
    }
    PopupClever::showQuestion(format("觀看廣告，立即完成任務!\n剩餘次數 : %d/5 次", player.getQuestADCount()),
                              {this, &PopupQuest::onBtnAD_Yes}, {this, &PopupQuest::onBtnCashPopup_No});
}

void PopupQuest::onBtnAD_Yes() { QmKakaoMain::sharedQmKakaoMain()->ShowVideoAD(); }

void PopupQuest::onReward() {
    // Tracked for the very first story quest only. The test comes before Change_Quest_Now works on
    // the book, since quest() reads the book afresh.
    if (quest().storyNumber == 1 && quest().questNumber == 1) {
        ZMPManagerAndroid::getInstance()->AppsFlyerTracking(kFirstQuestTrackingEvent, 0);
    }
    // The window closes before the slot moves on to opening the reward. m_slot is still read
    // afterwards, so closeTo must not destroy this object on the spot.
    closePopup();
    book().Change_Quest_Now();
    book().slotData(m_slot).goTo(QuestState::OpenReward);
}

// The window goes first, so that the icon which the reading brings comes up in ordinary play.
void PopupQuest::onClose() {
    closePopup();
    // Leaving without the reward puts the slot back to Check, where onReward would move it to
    // OpenReward.
    book().slotData(m_slot).goTo(QuestState::Check);
    book().Change_Quest_Read(m_slot);
    playEffect(Sound::Close);
}

void PopupQuest::closePopup() {
    // Set before closing, because the destructor looks at it to decide whether to update the
    // game's display and follow a chosen link.
    m_closed = true;
    discard(m_shadow);
    closeTo(GAME_POPUP_STATE::Play);
}
