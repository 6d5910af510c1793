/*
 * Lets the player give a clerk a task, change the clerk's form, or go on to a shop or the employee
 * window. The constructor loads the layout first, because createControl fills the fields that the
 * strip and the list are attached to; then come the rows, the hold on the clerk and the outline,
 * which needs the rows. loopCheckTouched polls the panel's own buttons and then those of the rows,
 * whose presses lead to sendStart or goShopping. The ways out meet in BackToGamePlay, which lets
 * the held clerk go.
 */
#include "game/screens/quest/UITask.h"

#include "game/character/GCharacterManager.h"
#include "game/character/balloon/BalloonKind.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/NpcManager.h"
#include "game/data/staff/TaskManager.h"
#include "game/data/staff/WorkInven.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/FurnitureFunc.h"
#include "game/net/requests/ZamSendDataTask.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/Shorthands.h"
#include "game/scene/UIMain.h"
#include "game/screens/quest/UITaskDP.h"
#include "game/screens/quest/UITaskNpcDP.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/VerticalLists.h"
#include "game/ui/cUICustomScroll.h"

using namespace shorthand;

namespace {
constexpr int kRewardLevel = 1;
constexpr TextStyle kRewardText{12, {154, 52, 20}, kAnchorBottom};
constexpr Point kRewardPosition{67.5, 7};

constexpr int kRowsInView = 4;
constexpr Point kListPosition{21.5, 215};
// A list 217 high would run down to the window's bottom edge, through the panel's frame and out of its well;
// it stops at the well's bottom margin instead.
constexpr float kListBottom = 12;
constexpr int kListHeight = static_cast<int>(kListPosition.y - kListBottom);

constexpr int kStripWidth = 620;
constexpr int kStripHeight = 234;
constexpr Point kStripPosition{5, 5};
constexpr float kStripClipX = 690;  // pixels

GameScene& scene() { return *ZamUtility::getGameScenePtr(); }

// Moves the tutorial on when the task it waits for is started; outside those two steps it does
// nothing. The salon step gives the arrow a new target, so m_arrow_sub and the sub step are
// written before SetArrowPosition is called. The home step hides the arrow instead.
void advanceTutorial() {
    if (quests().IsOnTutorial(tutorial::kStartSalonTask)) {
        quests().m_arrow_sub = tutorial::arrow::kHomeButton;
        quests().set_tuto_sub_step(tutorial::kSalonTaskStarted);
        quests().SetArrowPosition();
        quests().SetTutorialGuide(false);
    } else if (quests().IsOnTutorial(tutorial::kStartHomeTask)) {
        quests().set_tuto_sub_step(tutorial::kHomeTaskStarted);
        quests().SetTutorialGuide(false);
        quests().HideArrowPositon();
    }
}
}  // namespace

UITask::UITask(int clerkKey, int task, bool babyCare)
    : m_clerk(NpcInven::getInstance()->getInvenCatUserKey(clerkKey)), m_babyCare(babyCare) {
    FurnitureInven::getInstance()->clearDatas();
    // An unknown clerk key or a layout that does not load ends the setup here; the steps below
    // read m_clerk without testing it.
    if (!m_clerk || !loadCentered("UI_Resources/Xml/task.xml")) return;
    takePanelTouches();
    buildClerkStrip();
    InitTaskScrollView();
    setDPList(babyCare);
    holdClerk();
    outline(task);
}

UITask::~UITask() = default;

void UITask::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "sp_background") m_background = addSprite(*resource);
    if (id == "sp_char_bg") m_stripBackground = addSprite(*resource);
    if (id == "pos_dummy") m_stripOrigin = resource->position;
    if (id == "btn_upgrade") m_upgrade = addButton(*resource, &UITask::onBtnUpgrade);
    if (id == "btn_close") {
        m_close = addButton(*resource, &UITask::onBtnX);
        m_close->setMinTouchSize(kCloseTouchSize);
    }
    if (id == "reward_bg") {
        addLabel(addSprite(*resource), format("獎勵增加 %d%% ", ZamUtility::getPerTaskReward(kRewardLevel)),
                 kRewardText, kRewardPosition);
    }
}

void UITask::buildClerkStrip() {
    if (!m_stripBackground) return;
    m_strip = make<cUICustomScroll>(kStripWidth, kStripHeight);
    m_strip->initScroll(1, 1, 1, m_stripOrigin);
    m_strip->setPosition(kStripPosition);
    // The x value is already in pixels, while the y value is in points and still has to be scaled.
    m_strip->SetVisitPosition(kStripClipX, m_stripOrigin.y * kContentScale);
    m_strip->setUseSubScroll(true, true);
    m_strip->setSubScrollVisible(false);
    m_stripBackground->addChild(m_strip);
    fillClerkStrip();
}

void UITask::fillClerkStrip() {
    // The strip offers the clerks of this clerk's category without asking who is owned;
    // onSelectNpcDP turns away a form the player does not have.
    const NpcManager::List forms = NpcManager::getInstance()->getNpcDataSameCategory(m_clerk->data->npc_category);
    m_strip->resizeScroll(std::ssize(forms));
    for (const NpcData* form : forms) {
        auto* cell = make<UITaskNpcDP>(*form);
        cell->setPosition({m_strip->getItemCount() * cell->getItemWidth(), 0});
        cell->setCommand(this, &UITask::onSelectNpcDP);
        m_strip->addItem(cell);
    }
}

// The panel comes to rest against the window's right edge.
void UITask::InitTaskScrollView() {
    const float width = getContentSize().width;
    const Rect view{kWindowSize.width - width, kListBottom, width, kListHeight};
    m_list = make<cUITextScroll>(static_cast<int>(width), kListHeight);
    m_list->initScroll(UITaskDP::kHeight, kRowsInView, 0, 1);
    m_list->setPosition(kListPosition);
    // The visit position is in pixels and the touch area below in points. Both are derived from
    // the same view, so a change of size or place belongs there.
    m_list->SetVisitPosition(view.x * kContentScale, view.y * kContentScale);
    m_list->setTouchRect(view);
    m_list->setScrollable(!quests().IsTutorialQuest());
    (m_background ? m_background : this)->addChild(m_list);
}

void UITask::setDPList(bool babyCare) {
    const TaskManager& catalogue = *TaskManager::getInstance();
    const TaskManager::List tasks =
        babyCare ? catalogue.getCommonBabyCareTask(m_clerk->key) : catalogue.getCurrentNpcTask_ver2(m_clerk->key);
    m_list->resizeScroll(std::ssize(tasks));
    for (const TaskData* task : tasks) {
        auto* row = make<UITaskDP>();
        // The count is read before the row is added, so rows run downward from the top: the first
        // gets -1 row height, the third -3.
        row->initDPBox(task, {0, -UITaskDP::kHeight * (m_list->getItemCount() + 1)}, kRewardLevel, m_clerk);
        m_list->addItem(row);
    }
}

// A quest's link may name a clerk who is at work; that one is left to it.
void UITask::holdClerk() {
    GCharacter* character = scene().getCharacterByNpcId(m_clerk->key);
    // Nobody is held during the tutorial, or when the clerk has no character in the scene.
    // m_heldCharacter then stays null, and onSelectNpcDP refuses to change the form.
    if (!character || quests().IsTutorialQuest()) return;
    scene().getM_charManager()->setTouchedCharacter(character);
    playEffect(Sound::Open);
    if (WorkInven::getInstance()->work_get(m_clerk->key)) return;
    character->setM_AIState(AIStep::Picked);
    m_heldCharacter = character;
}

void UITask::outline(int task) {
    const bool inTutorial = quests().IsTutorialQuest();
    for (UITaskDP* row : m_list->getItems<UITaskDP>()) {
        const int index = m_list->indexOfItem(row);
        if (row->task().task_num != task && !(inTutorial && index == 0)) continue;
        if (!inTutorial) m_list->setItem(index);
        row->showBgStroke();
    }
}

void UITask::loopCheckTouched(float) {
    // A true result ends this round at once: the handler may have closed the panel, and its rows
    // must not be polled after that. The loop below stops for the same reason.
    if (pollButtonsIn(GAME_POPUP_STATE::Task, {m_close, m_upgrade})) return;
    for (UITaskDP* row : m_list->getItems<UITaskDP>()) {
        if (pollRow(*row)) return;
    }
}

// Handles at most one press in a row and returns true when it took one. In any other popup state
// it releases the row's buttons and returns false, so nothing in the list reacts while another
// window is in front.
bool UITask::pollRow(UITaskDP& row) {
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::Task) {
        unselectButtons({row.startButton(), row.shopButton()});
        unselectButtons(row.babyButtons());
        return false;
    }
    if (pollButtons({row.startButton()})) {
        onStartPressed(row);
        return true;
    }
    if (pollButtons({row.shopButton()})) {
        if (!quests().IsOnTutorial()) goShopping(row.task());
        return true;
    }
    const auto baby =
        std::ranges::find_if(row.babyButtons(), [](ZamSpriteTouch* button) { return button->isSelected(); });
    if (baby == row.babyButtons().end()) return false;
    // setMultiBaby stores the baby's furniture key as the button's tag, and that key finds the box
    // to use here.
    if (const FurnitureFunc* box = CFurnitureMng::sharedMng()->getBabyFurniture((*baby)->getTag(), false)) {
        sendStart(row.task(), *box);
        closeAfterAction();
        playEffect(Sound::Tap);
    }
    return true;
}

// When a baby task has several babies to choose from, nothing is sent yet: setMultiBaby opens the
// picker, the pickers of the other rows are closed, and pollRow sends once a baby is chosen.
// Otherwise the furniture is looked up, by growth step for a baby task and by kind and tier for
// the rest. If none is found, nothing is sent and the tutorial does not move on, but the panel
// still closes.
void UITask::onStartPressed(UITaskDP& row) {
    if (row.isBabyTask() && row.setMultiBaby()) return removeBabySelectUI(row);
    if (quests().IsTutorialQuest()) {
        const bool isDue =
            quests().IsOnTutorial(tutorial::kStartSalonTask) || quests().IsOnTutorial(tutorial::kStartHomeTask);
        if (!isDue || m_list->indexOfItem(&row) != 0) return;
    }
    const TaskData& task = row.task();
    const CFurnitureMng& placed = *CFurnitureMng::sharedMng();
    const FurnitureFunc* furniture = row.isBabyTask() ? placed.getBabyFurnitureForAI(task.growthStep())
                                                      : placed.getTaskFurnitureForTier(task.furniture_kind, task.Tier);
    if (furniture) {
        advanceTutorial();
        sendStart(task, *furniture);
    }
    if (m_babyCare) calmBabyBalloons();
    closeAfterAction();
    playEffect(Sound::Tap);
}

void UITask::sendStart(const TaskData& task, const FurnitureFunc& furniture) {
    ZamSendDataTask::callDataNpcTaskSet(task.task_num, m_clerk->key, furniture.getKeyForDB(),
                                        furniture.getFurNumForDB(), task.furniture_kind);
}

void UITask::removeBabySelectUI(const UITaskDP& keep) {
    for (UITaskDP* row : m_list->getItems<UITaskDP>()) {
        if (row != &keep) row->enableBabyUI();
    }
}

// Clears the scene's crying flag and gives idle clerks the need-work balloon in place of the
// crying one; clerks at work keep what they show.
void UITask::calmBabyBalloons() {
    scene().setBabyCrying(false);
    for (GCharacter* character : scene().getM_charManager()->getM_charInstance()) {
        if (!character->Is_Clerk_Working() && character->hasBalloon(balloon::kBabyCrying)) {
            character->showBalloon(balloon::kNeedWork);
        }
    }
}

// The first two tests decide whatever the price type. The last one relies on the numeric order of
// FurnitureKind: a cash piece below FirstFunctional still counts as decoration.
UITask::Shop UITask::selectShopToGo(FurnitureKind kind, eBUY_TYPE buyType) {
    if (isExpandFur(kind)) return Shop::Life;
    if (isPetFur(kind)) return Shop::Pet;
    return buyType == eBUY_TYPE::Cash && kind >= FurnitureKind::FirstFunctional ? Shop::GemFurniture : Shop::Decoration;
}

// Opens a shop at the piece the catalogue gives for the task's kind and tier. If it gives none,
// the panel stays open.
void UITask::goShopping(const TaskData& task) {
    const FurnitureData* item = FurnituresManager::getInstance()->getItemMinLevelByKind(task.furniture_kind, task.Tier);
    if (!item) return;
    // The panel's closing ends in the Play state, so it has to be over before the shop opens.
    closeAfterAction();
    const int kind = static_cast<int>(item->Kind);
    switch (selectShopToGo(item->Kind, item->Price_type)) {
        case Shop::Life: return scene().onStartLifeShop(kind, item->ObjectNum);
        case Shop::Pet: return scene().onStartPetShop(kNoSelection, kNoSelection);
        default:
            return scene().getGameUI()->getMainMenu()->ProcessBtnShopDeco(eDCSP_STATE::Shop, kind, item->ObjectNum,
                                                                          true);
    }
}

void UITask::onSelectNpcDP(UITaskNpcDP* cell) {
    const NpcData& chosen = cell->clerk();
    const InvenNpcInfo* owned = NpcInven::getInstance()->getInvenCatUserKey(chosen.npc_id);
    // Only a held clerk is idle: a task stays with the form that began it.
    if (!owned || owned == m_clerk || !m_heldCharacter) return;

    NpcInven::getInstance()->setNpcRelocation(chosen.npc_id, chosen.npc_category, ZamGameData::sharedData()->m_place);
    // The list and the strip are both rebuilt from m_clerk, so it changes before either is
    // refilled.
    m_clerk = owned;
    m_heldCharacter->changeCharByNpcId(chosen.npc_id);
    setDPList(false);
    fillClerkStrip();
}

void UITask::onBtnUpgrade() {
    if (quests().IsTutorialQuest()) return;
    BackToGamePlay();
    scene().onStartEmployee(m_clerk->key, UIEmployees_TYPE::Own, false);
}

void UITask::onBtnX() {
    if (!quests().IsTutorialQuest()) TeskUIExit();
}

void UITask::closeAfterAction() {
    // Makes TeskUIExit leave out the closing sound, since the panel closes because something was
    // done.
    m_actionDone = true;
    TeskUIExit();
}

void UITask::TeskUIExit() {
    if (!m_actionDone) playEffect(Sound::Close);
    BackToGamePlay();
}

void UITask::BackToGamePlay() {
    // Lets go of the clerk that holdClerk picked up. The reference is weak, so a character that
    // has gone in the meantime is skipped. A clerk who was already at work was not held and keeps
    // its state.
    if (m_heldCharacter) m_heldCharacter->setM_AIState(AIStep::Rest);
    ZamBaseLayer::BackToGamePlay();
    closeTo(GAME_POPUP_STATE::Play);
    scene().zoomDefault();
}
