/*
 * Draws one row of the task list and holds the buttons the panel reacts to. initDPBox stores the
 * task and clerk and loads the layout; createControl gathers the pieces in m_controls, and
 * setDPBox fills them in from the state of the task's furniture. That state decides between the
 * start and the shop button and shapes the icon, the colours and the state text. The row itself
 * polls just its question button and the bubble, while the start, shop and baby buttons are polled
 * by UITask::pollRow.
 */
#include "game/screens/quest/UITaskDP.h"

#include "game/character/balloon/CStateBalloon.h"
#include "game/data/family/BabyManager.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/NpcManager.h"
#include "game/data/staff/TaskManager.h"
#include "game/data/staff/WorkPointDataManager.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/FurnitureFunc.h"
#include "game/scene/Shorthands.h"
#include "game/screens/quest/TaskReward.h"

using namespace shorthand;

namespace {
using enum TaskFurnitureState;

constexpr const char* kCashBackground = "UI_Resources/Image_Task/bk_task_list_cash.png";
constexpr const char* kBabyPicker = "UI_Resources/Image_Task/bk_task_list_baby.png";
constexpr const char* kBabyButton = "UI_Resources/Image_Task/btn_task_baby.png";

constexpr Point kIconPosition{37, 32};
constexpr float kIconScale = 0.55f;

constexpr Color kTitleColor{94, 23, 15};
constexpr Color kRestingTitleColor{167, 168, 199};
constexpr Color kRestingValueColor{173, 183, 203};
constexpr float kTitleSize = 11;
constexpr float kValueSize = 11.5f;
constexpr Point kTitlePosition{77.5, 40};
constexpr Point kRewardCaptionPosition{106.5, 10.5};
constexpr Point kRewardPosition{135, 10.5};
constexpr Point kDurationPosition{195, 10.5};

constexpr TextStyle kStateText{10, {119, 120, 151}};
constexpr float kStateWidth = 68;
constexpr Point kStateAboveButton{279, 40.5};
constexpr Point kStateAlone{279, 27.5};

constexpr TextStyle kLockText{14, kWhite, kAnchorBottomLeft};
constexpr Point kLockPosition{115.5, 22.5};
constexpr TextStyle kBadgeText{9, {203, 60, 140}};
constexpr float kBadgeTextY = 6.5f;

constexpr TextStyle kBaseRewardText{13, {83, 71, 59}};
constexpr Point kBaseGoldPosition{75.5, 17.5};
constexpr Point kBaseExpPosition{128, 17.5};

constexpr TextStyle kBonusText{9, kWhite, kAnchorBottom};
constexpr TextStyle kBonusTotalText{9, {252, 255, 0}, kAnchorBottom};
constexpr Point kBonusTotalPosition{258.5, 7};
constexpr int kFormBonus[] = {0, 0, 10, 15, 20};  // percent, by the clerk's form number

constexpr Point kBabyPickerPosition{2.5, -0.5};
// Filled from the right: the first baby gets x 221, the third x 90. The number of entries also
// limits how many buttons setMultiBaby makes.
constexpr Point kBabyButtonPositions[] = {{221, 2}, {155.5, 2}, {90, 2}};
constexpr TextStyle kBabyName{11, {148, 81, 72}};
constexpr Point kBabyNamePosition{31.5, 7};

// In characters: a longer state text leaves less room.
int titleLength(TaskFurnitureState state) { return state == Idle ? 13 : state == WorkPending ? 11 : 8; }
}  // namespace

// The fields are set before loadSprite, because building the row already reads the task, the
// reward level and the clerk.
void UITaskDP::initDPBox(const TaskData* task, Point position, int rewardLevel, const InvenNpcInfo* clerk) {
    m_task = task;
    m_rewardLevel = rewardLevel;
    m_clerk = clerk;
    setPosition(position);
    loadSprite();
}

// With an open level of 5, a player at level 4 sees the lock, at 5 the row is usable and carries
// the new mark, and from 6 on it shows neither.
bool UITaskDP::isLocked() const { return playerLevel() < m_task->open_level; }

bool UITaskDP::isBabyTask() const { return m_task->growthStep() >= 1 && m_task->growthStep() <= kLastGrowingStep; }

// The controls must exist before setDPBox fills them, and polling starts once they are complete. A
// row whose loading is refused or fails gets neither.
void UITaskDP::loadSprite() {
    if (!beginLoading() || !load("UI_Resources/Xml/task_list_info.xml")) return;
    setDPBox();
    startPolling();
}

// Polling stops and the pointers are dropped before the base class removes the nodes they point
// to.
void UITaskDP::removeSprites() {
    stopPolling();
    m_controls = {};
    cUIScrollitem::removeSprites();
}

void UITaskDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "bg_box") m_controls.background = addSprite(*resource);
    if (id == "icon_bonus") m_controls.bonusBadge = addSprite(*resource, zorder::kLabel - 1);
    if (id == "icon_text") m_controls.bonusCaption = addSprite(*resource, zorder::kLabel - 1);
    if (id == "gold") m_controls.goldIcon = addSprite(*resource);
    if (id == "exp") m_controls.expIcon = addSprite(*resource);
    if (id == "clock") addSprite(*resource);
    if (id == "reward_bg") addBaseRewards(addSprite(*resource));
    if (id == "btn_action") m_controls.start = addButton(*resource);
    if (id == "btn_unable") m_controls.shop = addButton(*resource);
    if (id == "btn_question") m_controls.question = addButton(*resource, &UITaskDP::onBtnQuestion);
    if (id == "reward_info") {
        m_controls.info = addPlainButton(*resource, &UITaskDP::closeInfoBubble);
        reorderChild(m_controls.info, zorder::kLabel);
    }
    if (id == "bg_box_lockBG" && isLocked()) {
        addLabel(addSprite(*resource, zorder::kIcon), format("Lv %d 時可使用", m_task->open_level), kLockText,
                 kLockPosition);
    }
    if (id == "bg_box_new" && playerLevel() == m_task->open_level) addSprite(*resource, zorder::kOverIcon);
    if (id == "bg_stroke") m_controls.outline = addSprite(*resource, zorder::kIcon);
}

void UITaskDP::addBaseRewards(Node* holder) const {
    // A percentage of 10 gives a factor of 1.1, so a reward of 50 is shown as 55. The clerk plays
    // no part here, unlike in the figure that addTexts writes.
    const double factor = 1 + ZamUtility::getPerTaskReward(m_rewardLevel) / 100.0;
    addLabel(holder, format("%.0f", m_task->reward_gold * factor), kBaseRewardText, kBaseGoldPosition);
    addLabel(holder, format("%.0f", m_task->reward_xp * factor), kBaseRewardText, kBaseExpPosition);
}

void UITaskDP::setDPBox() {
    const FurnitureKind kind = m_task->furniture_kind;
    const TaskFurnitureState state = CFurnitureMng::sharedMng()->getTaskFurKind(kind, m_task->Tier);
    initIcon(state);
    addTexts(state);
    setTaskInfoBubbleText();

    // Start and shop exclude each other: an unlocked row has start when the furniture is idle and
    // otherwise shop, apart from the kinds that get no shop button. A locked row has neither, and
    // no question button.
    setShown(m_controls.start, state == Idle && !isLocked());
    setShown(m_controls.shop, state != Idle && !isLocked() && !isOutTaskFur(kind) && kind != FurnitureKind::BabyBox);
    setShown(m_controls.question, !isLocked());
    setShown(m_controls.goldIcon, m_task->reward_gold > 0);
    setShown(m_controls.expIcon, m_task->reward_gold <= 0 && m_task->paysExp());
    setShown(m_controls.outline, false);
    closeInfoBubble();

    const bool ownsFurniture = FurnitureInven::getInstance()->getFurnitureByKind(kind);
    setShown(m_controls.bonusBadge, ownsFurniture);
    setShown(m_controls.bonusCaption, ownsFurniture);
    if (Node* badge = m_controls.bonusBadge) {
        addLabel(badge, format("+%d%%", furnitureBonus()), kBadgeText,
                 {badge->getContentSize().width / 2, kBadgeTextY});
    }
}

// Chooses the piece whose picture stands for the task. When the furniture is idle, this is the
// placed piece found for the task, or null if there is none, and initIcon then leaves the row
// without an icon. In the other states it is a catalogue piece: up to tier 1 the one sold for
// gold, above that the one of the task's tier.
const FurnitureData* UITaskDP::shownFurniture(TaskFurnitureState state) const {
    const FurnituresManager& catalogue = *FurnituresManager::getInstance();
    if (state != Idle) {
        return m_task->Tier <= 1 ? catalogue.getItemByKindAndBuyType(m_task->furniture_kind, eBUY_TYPE::Gold)
                                 : catalogue.getItemByKindAndTier(m_task->furniture_kind, m_task->Tier);
    }
    FurnitureInven::getInstance()->clearDatas();
    const CFurnitureMng& placed = *CFurnitureMng::sharedMng();
    const Furniture* piece =
        isBabyTask() ? placed.getBabyFurnitureForAI(m_task->growthStep())
                     : placed.getFurnitureForAI(m_task->furniture_kind, m_task->Tier, m_task->furniture_eff > 0);
    return piece ? catalogue.getItemByIDWithTier(piece->getType(), m_task->Tier) : nullptr;
}

// After the newborn's icon come two for each later step, a girl's and a boy's.
int UITaskDP::babyBoxIconNumber(int itemId) const {
    const int step = m_task->growthStep();
    if (step <= 1) return itemId;
    const auto* box = dynamic_cast<const CFurnitureBaby*>(CFurnitureMng::sharedMng()->getBabyFurnitureForAI(step));
    // With item 100, step 2 gives 101 or 102 and step 3 gives 103 or 104, the higher number of
    // each pair for look 1. A missing box or a negative look counts as look 0.
    return itemId + 2 * (step - 1) - 1 + (box ? std::max(box->m_babyLook, 0) : 0);
}

void UITaskDP::initIcon(TaskFurnitureState state) {
    const FurnitureData* item = shownFurniture(state);
    if (!item || item->ObjectNum == kNoId) return;
    const FurnituresManager& catalogue = *FurnituresManager::getInstance();
    const bool paysMore = catalogue.haveToChangeBgSprite(item->ObjectNum) || catalogue.isCashFurniture(item->ObjectNum);
    // The cash background needs three things at once: idle furniture, a task with furniture_eff
    // above 0, and a piece that the catalogue singles out.
    if (state == Idle && m_task->furniture_eff > 0 && paysMore && m_controls.background) {
        m_controls.background->setTexture(ZamUtility::initTexture(kCashBackground));
    }
    const bool isBabyBox = m_task->furniture_kind == FurnitureKind::BabyBox;
    addFurnitureIcon(this, isBabyBox ? babyBoxIconNumber(item->ObjectNum) : item->ImgNum, kIconPosition, kIconScale);
}

// Rounds down to one whole unit: 59 stays in seconds, 150 becomes 2 minutes and 7200 becomes 2
// hours.
std::string UITaskDP::durationText(int seconds) {
    constexpr int kMinute = 60, kHour = 60 * kMinute;
    if (seconds < kMinute) return format("%d秒", seconds);
    return seconds < kHour ? format("%d分", seconds / kMinute) : format("%d小時", seconds / kHour);
}

void UITaskDP::addTexts(TaskFurnitureState state) {
    const bool usable = state == Idle;
    const TextStyle value{kValueSize, usable ? kWhite : kRestingValueColor, kAnchorLeft};
    addLabel(this, "報酬", {kValueSize}, kRewardCaptionPosition);
    addLabel(this, durationText(m_task->time), value, kDurationPosition);
    if (m_task->reward_gold > 0 || m_task->paysExp()) {
        addLabel(this, IntToStr(expectedTaskReward(*m_task, m_clerk)), value, kRewardPosition);
    }
    if (isLocked()) return;  // the lock's own text lies there

    const TextStyle title{kTitleSize, usable ? kTitleColor : kRestingTitleColor, kAnchorLeft};
    addLabel(this, cutStr(m_task->name, titleLength(state)), title, kTitlePosition);
    if (usable) return;
    // setDPBox hides the shop button for kinds that pass isOutTaskFur, so their text stands alone
    // at y 27.5; otherwise it moves up to 40.5, above the button's place.
    const Point position = isOutTaskFur(m_task->furniture_kind) ? kStateAlone : kStateAboveButton;
    shrinkToWidth(addLabel(this, stateText(state), kStateText, position), kStateWidth);
}

std::string UITaskDP::stateText(TaskFurnitureState state) const {
    const FurnitureKind kind = m_task->furniture_kind;
    switch (state) {
        case Busy:
            if (isOutTaskFur(kind)) return "使用中";
            return kind == FurnitureKind::BabyBox || isPetFur(kind) ? "お世話中" : "家具使用中";
        case BabyBoxBlocked: return "設置中です。";
        case WorkPending: return getRepairMent();
        // Stands for furniture that has not been bought. Idle does not get this far, because
        // addTexts returns before asking for a state text.
        default: return isPetFur(kind) ? "尚未購買此寵物" : "尚未購買此家具";
    }
}

std::string UITaskDP::getRepairMent() const {
    const Furniture* piece = CFurnitureMng::sharedMng()->getTaskFurniture(m_task->furniture_kind, true);
    // A missing piece, or one without a balloon, counts as kind 0, which must differ from the
    // three repair kinds for the general text to be chosen.
    switch (piece && piece->getBalloon() ? piece->getBalloon()->getKind() : 0) {
        case balloon::kRepair1: return "請幫我修理吧！";
        case balloon::kRepair2: return "堵塞了！";
        case balloon::kRepair3: return "太髒了！";
        default: return "家具の修理が必要";
    }
}

int UITaskDP::furnitureBonus() const {
    const InvenFurnitureInfo* owned = FurnitureInven::getInstance()->getFurnitureByKind(m_task->furniture_kind);
    return owned ? FurnitureInven::getBonusByLevel(owned->level) : 0;
}

// The remainder of the id divided by its category is the form number: id 103 in category 100 is
// form 3 and gives 15 percent. A category of 0 or less skips the division, and a form outside the
// table gives 0.
int UITaskDP::formBonus(int npcId, eNPC_CATEGORY category) {
    const int form = category > 0 ? npcId % category : 0;
    return form >= 0 && form < std::ssize(kFormBonus) ? kFormBonus[form] : 0;
}

// Writes four bonuses and their sum into the bubble. The percentages are added, not compounded:
// 10, 5, 3 and 0 give 18. The clerk's share has two sources: the upgrade bonus of the owned clerk
// the task names, which is 0 at level 1 and grows with each further level, and the form bonus of
// the clerk the panel was opened for or switched to.
void UITaskDP::setTaskInfoBubbleText() {
    const InvenNpcInfo* master = NpcInven::getInstance()->getInvenCatId(m_task->NPC);
    const int clerkBonus = (master ? master->data->upgrade_bonus * (master->level - 1) : 0) +
                           (m_clerk ? formBonus(m_clerk->key, m_clerk->data->npc_category) : 0);
    const ZamGameData& player = *ZamGameData::sharedData();
    const int careerBonus = player.m_place == Place::Salon
                                ? WorkPointDataManager::getInstance()->getBuffRateByMyLevel(player.getM_level())
                                : 0;

    const std::pair<int, Point> bonuses[] = {{clerkBonus, {122, 40.5}},
                                             {player.getTaskBonusByDecoPopPoint(), {252, 40.5}},
                                             {furnitureBonus(), {122, 23.5}},
                                             {careerBonus, {252, 23.5}}};
    int total = 0;
    for (const auto& [percent, position] : bonuses) {
        addLabel(m_controls.info, format("+%d%%", percent), kBonusText, position);
        total += percent;
    }
    addLabel(m_controls.info, format("+%d%%", total), kBonusTotalText, kBonusTotalPosition);
}

void UITaskDP::loopCheckTouched(float) {
    pollButtonsIn(GAME_POPUP_STATE::Task, {m_controls.question, m_controls.info});
}

void UITaskDP::showBgStroke() { setShown(m_controls.outline, true); }

// Returns true once the picker is open. With fewer than two babies there is no choice to make, so
// it returns false and UITask::onStartPressed goes on to start the task directly.
bool UITaskDP::setMultiBaby() {
    const std::vector<babyCharacterData*> babies = BabyManager::instance()->getCanUseBabyList(m_task->task_type);
    if (babies.size() < 2) return false;
    // A second press on start would otherwise lay another picker over the first.
    enableBabyUI();
    m_controls.babyPicker = addImage(this, kBabyPicker, kBabyPickerPosition, kAnchorBottomLeft, zorder::kWindowPart);
    if (!m_controls.babyPicker) return false;

    for (std::size_t index = 0; index < std::min(babies.size(), std::size(kBabyButtonPositions)); ++index) {
        cUIButton* button = cUIButton::createButton(kBabyButton, babies[index]->name, kBabyName.size, kBabyName.color);
        button->setAnchorPoint(kAnchorBottomLeft);
        button->setPosition(kBabyButtonPositions[index]);
        button->setLabelPosition(kBabyNamePosition, kAnchorBottom);
        // The furniture key travels as the button's tag, which UITask::pollRow reads to find the
        // baby's box.
        m_controls.babyPicker->addChild(button, 0, babies[index]->furnitureKey);
        m_controls.babies.push_back(button);
    }
    return true;
}

// Takes the picker down. The buttons are its children and go with it, so the list of pointers to
// them is emptied first. UITask calls this on the other rows when one row opens its picker.
void UITaskDP::enableBabyUI() {
    m_controls.babies.clear();
    discard(m_controls.babyPicker);
}
