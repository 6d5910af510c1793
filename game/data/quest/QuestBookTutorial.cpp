// The tutorial: what it locks, what its guide says at each step and where its arrow points.
#include <algorithm>

#include "game/character/GCharacterManager.h"
#include "game/core/ZamSpriteMap.h"
#include "game/core/ZamUtility.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/quest/TutorialDataManager.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/NpcManager.h"
#include "game/data/staff/WorkInven.h"
#include "game/map/CIsometricMap.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/UIMain.h"
#include "game/screens/quest/UIArrowAni.h"
#include "game/screens/quest/UITutorialGuide.h"

using namespace tutorial;

namespace {

// Runs the tutorial from two tables. SetTutorialGuide finds the row for the current quest and
// m_tuto_sub_step in kGuideSteps, sets the text and carries out the row's follow-up, which often
// is SetArrowPosition. That looks up the quest and m_arrow_sub in kArrowSpots, so both counters
// have to fit the same moment. The Hold functions answer true for a menu, list or button that is
// locked at this stage, and tutorialGatesApply lifts these locks from level 10. openTutorialQuest
// shows the first page, or after a restart reports what the player has already done.
constexpr int kLevelWithoutGates = 10;

// Whether a step's text comes up when the guide itself asks for it, having just closed the text before.
enum class Asker { Anyone, NotTheGuide, OnlyTheGuide };
// HideArrow ends the step. The two Offer values may show the travel button and then point the
// arrow, as PointArrow does.
enum class FollowUp { Nothing, PointArrow, HideArrow, OfferSalonButton, OfferHomeButton };

struct GuideStep {
    TutorialStep at;
    // Index into the texts of the current quest, so it starts again at 0 for each quest.
    int text;
    Asker asker;
    FollowUp followUp;
    // False sets the text but leaves the guide hidden; the follow-up still runs.
    bool shown = true;
};

using enum Asker;
using enum FollowUp;
// The first matching row is used, and a step without a row shows nothing. In the gem quest, text 0
// may come from an ordinary call, while text 1 has to wait until the guide asks again, as its row
// says OnlyTheGuide.
constexpr GuideStep kGuideSteps[] = {
    {{kFurnishQuest, 0}, 0, Anyone, Nothing},
    {{kFurnishQuest, 1}, 1, Anyone, HideArrow},
    {kOpenMenu, 2, NotTheGuide, PointArrow},
    {kOpenShop, 3, NotTheGuide, PointArrow},
    {kChooseFurniture, 4, NotTheGuide, Nothing},
    {kPlaceFurniture, 5, NotTheGuide, Nothing, false},

    {{kSalonQuest, 0}, 0, Anyone, Nothing},
    {kShowSalonButton, 1, Anyone, OfferSalonButton},
    {kGoToSalon, 2, NotTheGuide, PointArrow},
    {kArriveAtSalon, 3, NotTheGuide, HideArrow},
    {kTapSalonClerk, 4, NotTheGuide, PointArrow},
    {kStartSalonTask, 5, NotTheGuide, OfferHomeButton, false},
    {kSalonTaskStarted, 5, NotTheGuide, OfferHomeButton},

    {kHomeTaskGreeting, 0, Anyone, PointArrow},
    {{kHomeTaskQuest, 1}, 1, Anyone, PointArrow},
    {kTapHomeClerk, 2, NotTheGuide, PointArrow},
    {kStartHomeTask, 3, NotTheGuide, PointArrow},
    {kHomeTaskStarted, 3, NotTheGuide, PointArrow},
    {kAnswerCallForHelp, 5, NotTheGuide, PointArrow},

    {{kGemFinishQuest, 0}, 0, Anyone, PointArrow},
    {{kGemFinishQuest, 1}, 1, OnlyTheGuide, PointArrow},
    {kTapBusyClerk, 2, NotTheGuide, PointArrow},
    {kPressFinishNow, 3, NotTheGuide, PointArrow},
    {{kGemFinishQuest, 4}, 4, NotTheGuide, PointArrow},
    {{kGemFinishQuest, 5}, 5, NotTheGuide, PointArrow},
};

constexpr int kNoClerk = 0;

// The arrow points at a fixed spot of the screen. For a clerk, the map is moved to bring the clerk to that spot.
struct ArrowSpot {
    int quest;
    int arrowStep;
    Point point;
    int clerk = kNoClerk;
};

constexpr Point kFirstTaskButton{610, 185};
constexpr Point kCentredClerk{320, 240};
// Takes the place of kCentredClerk in pointArrow while the salon clerk has a live task: 240
// becomes 165, 75 units less in y.
constexpr Point kCentredWorkingClerk{320, 165};
constexpr Point kCornerButton{590, 25};
// A quest and arrow step without a row here make pointArrow return false, which hides the arrow.
constexpr ArrowSpot kArrowSpots[] = {
    {kFurnishQuest, arrow::kMenuButton, {600, 40}},
    {kFurnishQuest, arrow::kShopButton, {100, 40}},
    {kFurnishQuest, arrow::kShopItem, {170, 150}},
    {kFurnishQuest, arrow::kConfirmPlacement, {383, 200}},
    {kFurnishQuest, arrow::kLeaveDecoration, kCornerButton},
    {kSalonQuest, arrow::kSalonButton, {600, 90}},
    {kSalonQuest, arrow::kSalonClerk, kCentredClerk, kSalonClerk},
    {kSalonQuest, arrow::kSalonTask, kFirstTaskButton},
    {kSalonQuest, arrow::kHomeButton, {600, 85}},
    {kHomeTaskQuest, arrow::kHomeClerk, kCentredClerk, kHomeClerk},
    {kHomeTaskQuest, arrow::kHomeTask, kFirstTaskButton},
    {kHomeTaskQuest, arrow::kStaffList, {170, 140}},
    {kHomeTaskQuest, arrow::kStaffClose, kCornerButton},
    {kGemFinishQuest, arrow::kBusyClerk, {330, 190}, kHomeClerk},
    {kGemFinishQuest, arrow::kFinishNowButton, {360, 60}},
    {kGemFinishQuest, arrow::kPayButton, {295, 140}},
};

// Brings an idle clerk's balloon, and a working clerk's body, under the arrow.
constexpr Point kClerkScrollOffset{0, -24};
constexpr float kClerkScrollSeconds = 0.6f;

Place currentPlace() { return ZamGameData::sharedData()->m_place; }

bool isTutorialNumber(int number) { return number >= kFurnishQuest && number <= kLastQuest; }

// The salon button is offered at home and the home button in the salon; at any other place nothing
// happens. Any value but OfferSalonButton is treated as OfferHomeButton, so pass just these two.
void offerWayOut(FollowUp followUp) {
    if (currentPlace() != (followUp == OfferSalonButton ? Place::Home : Place::Salon)) return;
    ZamUtility::getGameScenePtr()->getGameUI()->getMainMenu()->showTravelButton();
}

}  // namespace

bool QuestBook::IsTutorialQuest() const {
    return isQuestDataReceived() && isTutorialNumber(tutorialQuestNumber()) && !slotData(quest_slot::kTutorial).retired;
}

bool QuestBook::IsOnTutorial(int quest, int step) const {
    const QuestData* record = get_cur_quest(quest_slot::kTutorial);
    const int number = tutorialQuestNumber();
    if (!record || !isTutorialNumber(number)) return false;
    // Asks whether the tutorial is running at all. It ends with the last quest read and its first
    // condition done, although the record still exists. A call that names a quest or step skips
    // this test.
    if (quest == kAny && step == kAny) return !(number == kLastQuest && record->isRead() && record->condition(1).done);
    return (quest == kAny || quest == number) && (step == kAny || step == m_tuto_sub_step);
}

bool QuestBook::isEqualTutorialArrowStep(int quest, int arrowStep) const {
    return quest == tutorialQuestNumber() && (arrowStep == kAny || arrowStep == m_arrow_sub);
}

bool QuestBook::tutorialGatesApply() const {
    return ZamGameData::sharedData()->getM_level() < kLevelWithoutGates && isQuestDataReceived() &&
           !slotData(quest_slot::kTutorial).retired;
}

bool QuestBook::HoldSubMenuForTutorial(int menu) const {
    // Each of these two menus is open during one quest.
    constexpr int kGemQuestMenu = 2, kHomeTaskQuestMenu = 3;
    const int number = tutorialQuestNumber();
    if (!tutorialGatesApply() || !isTutorialNumber(number)) return false;
    // True means locked, so menu 2 opens during kGemFinishQuest and stays shut during the other
    // tutorial quests.
    if (menu == kGemQuestMenu) return number != kGemFinishQuest;
    if (menu == kHomeTaskQuestMenu) return number != kHomeTaskQuest;
    return true;
}

// Lists and tabs are numbered after the quest that holds them.
bool QuestBook::HoldTabForQuest(int tab) const {
    return tutorialGatesApply() && IsQuest(quest_slot::kTutorial) && tab <= kLegacyMenuQuest &&
           tab == tutorialQuestNumber();
}

bool QuestBook::HoldScrollForQuest(int list, int /*unused*/) const { return HoldTabForQuest(list); }

// The list numbered kGemFinishQuest is held during kHomeTaskQuest and not during its own quest;
// other lists go to HoldTabForQuest unchanged.
bool QuestBook::HoldVScrollForQuest(int list) const {
    return HoldTabForQuest(list == kGemFinishQuest ? kHomeTaskQuest : list);
}

bool QuestBook::HoldMenuInBtnForQuest(int type, int button) const {
    constexpr int kFirstButton = 1, kThirdButton = 3, kFourthButton = 4;
    if (!tutorialGatesApply() || type != tutorialQuestNumber()) return false;
    // Once the quest's goal is met, just the third and fourth buttons of the legacy menu are held.
    if (IsQuestOK(quest_slot::kTutorial)) {
        return type == kLegacyMenuQuest && (button == kThirdButton || button == kFourthButton);
    }
    // Before that, one button stays free: the fourth in the gem quest, the first in the legacy
    // menu quest.
    return (type == kGemFinishQuest && button != kFourthButton) || (type == kLegacyMenuQuest && button != kFirstButton);
}

void QuestBook::openTutorialQuest(int slot) {
    Change_Quest_Now();
    if (!get_cur_quest(slot)->isRead()) return OpenTutorial(slot);
    // After a restart. The clerks are the last of the account to arrive.
    if (NpcInven::getInstance()->getCount() == 0) return;
    // Without clerks the method has returned with the state unchanged, so a later call can try
    // again.
    slotData(slot).goTo(QuestState::Check);
    catchUpWithTutorial();
}

// The steps start again from the first, but what the player has already done cannot be done a second time.
void QuestBook::catchUpWithTutorial() {
    // One branch at most runs, and it reports the missing progress through Change_Quest_Value as
    // if the action had just happened.
    const WorkInven& works = *WorkInven::getInstance();
    if (IsOnTutorial(kFurnishQuest) && FurnitureInven::getInstance()->get(kFurnitureObject)) {
        Change_Quest_Value(QUEST_KIND::BuyFurniture, kTutorialQuestTarget);
    } else if (IsOnTutorial(kSalonQuest) && works.work_get(kSalonClerk)) {
        Change_Quest_Value(QUEST_KIND::StartClerkTask, clerkCategoryOf(kSalonClerk));
        Change_Quest_Value(QUEST_KIND::EnterMap, static_cast<int>(currentPlace()));
    } else if (IsOnTutorial(kGemFinishQuest) && !works.work_get(kHomeClerk)) {
        // The gem quest counts on a running task of the home clerk; if there is none, it is taken
        // as finished.
        Change_Quest_Value(QUEST_KIND::FinishTaskWithGems, kTutorialQuestTarget);
    }
}

void QuestBook::prepareGuide() {
    if (m_guide) return;
    m_guide = make<UITutorialGuide>();
    // Hidden at first, because SetTutorialGuide returns early when the guide is visible.
    m_guide->setVisible(false);
    ZamUtility::getGameLayer()->addChild(m_guide, zorder::kTutorialGuide, tag::kTutorialGuide);
}

void QuestBook::SetTutorialGuide(bool again) {
    if (!IsTutorialQuest() || !slotData(quest_slot::kTutorial).live || !ZamUtility::getGameScenePtr()) return;
    prepareGuide();
    logLine("m_quest_state[0].s_cur_quest_num : %d", tutorialQuestNumber());
    logLine("m_tuto_sub_step : %d", m_tuto_sub_step);

    const auto* step = std::ranges::find_if(kGuideSteps, [this](const GuideStep& row) { return IsOnTutorial(row.at); });
    if (step == std::end(kGuideSteps) || m_guide->isVisible()) return;
    // When the guide asks again, NotTheGuide rows such as kOpenMenu are skipped; any other caller
    // skips the OnlyTheGuide rows.
    if (step->asker == (again ? NotTheGuide : OnlyTheGuide)) return;
    const TutorialData* texts = TutorialDataManager::getInstance()->getItemByStoryNo(tutorialQuestNumber());
    if (!texts) return;

    m_guide->setSpriteWithText(texts->ment.at(step->text), TUTO_GUIDE_POPUP_POS::Centre);
    m_guide->setVisible(step->shown);
    if (step->followUp == Nothing) return;
    if (step->followUp == HideArrow) return HideArrowPositon();
    if (step->followUp != PointArrow) offerWayOut(step->followUp);
    SetArrowPosition();
}

// Sends the player back to tapping the clerk, with both counters set together so that guide and
// arrow agree. A key other than kSalonClerk is treated as the home clerk.
void QuestBook::repeatTutorialTask(int clerkKey) {
    const bool inSalon = clerkKey == kSalonClerk;
    if (!IsOnTutorial(inSalon ? kSalonQuest : kHomeTaskQuest)) return;
    if (m_guide) m_guide->setVisible(false);
    set_tuto_sub_step(inSalon ? kTapSalonClerk : kTapHomeClerk);
    m_arrow_sub = inSalon ? arrow::kSalonClerk : arrow::kHomeClerk;
    SetArrowPosition();
}

void QuestBook::SetArrowPosition() {
    logLine("IN SetArrowPosition");
    logLine("화살표 스텝; m_arrow_sub : %d", m_arrow_sub);
    const QuestStateData& data = slotData(quest_slot::kTutorial);
    if (!data.quest || !data.live || data.retired || !data.quest->isRead() || !ZamUtility::getGameScenePtr()) return;
    if (data.quest->isComplete() && m_arrow_sub == 0) return;

    if (!m_arrow) {
        m_arrow = make<UIArrowAni>();
        m_arrow->AddSprite();
    }
    if (!pointArrow()) return HideArrowPositon();
    // Added after pointArrow has placed it, so it does not appear at its former spot.
    if (!m_arrow->getParent()) {
        ZamUtility::getGameLayer()->addChild(m_arrow, zorder::kTutorialPointer, tag::kTutorialPointer);
    }
}

bool QuestBook::pointArrow() {
    const auto* spot = std::ranges::find_if(
        kArrowSpots, [this](const ArrowSpot& row) { return isEqualTutorialArrowStep(row.quest, row.arrowStep); });
    if (spot == std::end(kArrowSpots)) return false;

    Point point = spot->point;
    if (spot->clerk != kNoClerk) {
        if (spot->clerk == kHomeClerk && currentPlace() != Place::Home) return false;
        GameScene* scene = ZamUtility::getGameScenePtr();
        const std::optional<TilePos> tile = scene->getM_charManager()->GetPosClerk(spot->clerk);
        // A tile with 0 in either coordinate counts as no position, and the arrow is hidden.
        if (!tile || tile->x == 0 || tile->y == 0) return false;
        if (spot->clerk == kSalonClerk && WorkInven::getInstance()->work_get_live(kSalonClerk)) {
            point = kCentredWorkingClerk;
        }
        scene->moveMapAtMapObject(CIsometricMap::sharedMap()->getTileSprite(*tile), kClerkScrollOffset.x,
                                  kClerkScrollOffset.y, kClerkScrollSeconds);
    }
    m_arrow->stopAni();
    m_arrow->setMoveAni(tUiMove::TouchCircle, point, {});
    return true;
}

void QuestBook::HideArrowPositon() {
    if (!m_arrow || !m_arrow->getParent()) return;
    m_arrow->stopAni();
    // m_arrow keeps the removed arrow, and SetArrowPosition adds the same one again.
    m_arrow->removeFromParent(false);
}
