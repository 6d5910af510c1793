// The column of quest icons with their dials, and the marks of story quests that wait on the map.
#include <algorithm>

#include "game/character/GCharacter.h"
#include "game/character/balloon/BalloonKind.h"
#include "game/character/balloon/CStateBalloon.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/staff/NpcInven.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/UIMain.h"
#include "game/screens/quest/UIMenuQuest.h"
#include "game/screens/quest/UIQuestArrow.h"
#include "game/screens/quest/UIQuestState.h"

using namespace quest_slot;

namespace {

// Zero can mark an empty place because valid slots count from 1.
constexpr int kFree = 0;
constexpr float kDialX = 50;

// Without a scene the answer is false, so callers that need the scene have to test for it
// themselves.
bool isVisiting() {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    return scene && scene->isVisiting();
}

bool levelReached(const QuestData& quest) { return ZamGameData::sharedData()->getM_level() >= quest.level; }

// The record is tested before the level check dereferences it. The level is compared anew as well
// as through waitingForLevel, since that flag changes only when reachedStoryQuests runs.
bool deservesIcon(const QuestStateData& data) {
    return data.live && data.quest && !data.retired && !data.waitingForLevel && levelReached(*data.quest) &&
           !data.quest->waitsOnMap() && !data.quest->isRewardTaken();
}

// The order matters: an unread quest shows as New even if its conditions are already met. NotSet,
// for a quest without a first condition, means that no dial is shown.
QuestDialState dialStateOf(const QuestData& quest) {
    if (!quest.isRead()) return QuestDialState::New;
    if (!quest.condition(1).exists()) return QuestDialState::NotSet;
    return quest.isComplete() ? QuestDialState::Complete : QuestDialState::InProgress;
}

// NotSet would come out as InProgress here, so ShowMenuQuestDial returns before asking for its
// badge.
tUiQuestState badgeOf(QuestDialState state) {
    if (state == QuestDialState::New) return tUiQuestState::New;
    return state == QuestDialState::Complete ? tUiQuestState::Complete : tUiQuestState::InProgress;
}

bool waitsHere(const QuestData& quest) { return !quest.isRead() && quest.place == ZamGameData::sharedData()->m_place; }

// A null result means that the giver is not to be found for that place, which showPopupPapaNotHere
// relies on.
const InvenNpcInfo* giverOf(const QuestData& quest) {
    return NpcInven::getInstance()->getInvenCatCategoryMap(quest.startCharacter, quest.place);
}

}  // namespace

// Takes the first empty place and returns its position counted from 1, or 0 when the column is
// full. It does not look whether the slot already has a place, so the old one must be given up
// first.
int QuestBook::add_quest_icon_slot(int slot) {
    const auto place = std::ranges::find(m_iconOrder, kFree);
    if (place == m_iconOrder.end()) return 0;
    *place = slot;
    return static_cast<int>(place - m_iconOrder.begin()) + 1;
}

int QuestBook::get_quest_icon_slot(int slot) const {
    const auto place = std::ranges::find(m_iconOrder, slot);
    // Slot 0 has to be refused, or it would find an empty place. With the order {3, 0, 5}, slot 5
    // is at position 3 and slot 0 at none.
    return slot <= 0 || place == m_iconOrder.end() ? 0 : static_cast<int>(place - m_iconOrder.begin()) + 1;
}

// Leaves a gap behind. Callers that want the column closed run QuestShiftUp afterwards, as
// dropIcon does.
bool QuestBook::delete_quest_icon_slot(int slot) {
    const int position = get_quest_icon_slot(slot);
    if (position != 0) m_iconOrder.at(position - 1) = kFree;
    return position != 0;
}

// The caller must already have emptied the old place, or the slot would stand in the order twice.
// The dial is refreshed last because it looks its position up in that order.
void QuestBook::placeIcon(int slot, int position) {
    m_iconOrder.at(position - 1) = slot;
    if (UIMenuQuest* icon = slotData(slot).s_menu_quest) icon->SetPosArrage(position);
    refreshDial(slot);
}

// Frees the first position that is not pinned, by moving the icons behind it as far as the first free one.
void QuestBook::shiftDown(Pinned pinned) {
    const auto isPinned = [&](int slot) {
        return (pinned != Pinned::Nothing && slot == kEvent) || (pinned == Pinned::EventAndComplete && IsQuestOK(slot));
    };
    const auto firstFree = std::ranges::find(m_iconOrder, kFree);
    // In a full column nothing moves and no position becomes free.
    if (firstFree == m_iconOrder.end()) return;
    int vacant = static_cast<int>(firstFree - m_iconOrder.begin()) + 1;
    // Works upwards from the gap, so each icon lands in the place emptied just before. With the
    // event slot E pinned, {E, 3, 5, 0} becomes {E, 3, 0, 5} and then {E, 0, 3, 5}. A pinned icon
    // is stepped over and keeps its place.
    for (int position = vacant - 1; position >= 1; --position) {
        if (isPinned(m_iconOrder.at(position - 1))) continue;
        placeIcon(std::exchange(m_iconOrder.at(position - 1), kFree), vacant);
        vacant = position;
    }
}

void QuestBook::QuestShiftDown() { shiftDown(Pinned::EventQuest); }

void QuestBook::QuestShiftDown_eve() { shiftDown(Pinned::Nothing); }

void QuestBook::QuestShiftDown_Complete() {
    shiftDown(Pinned::EventAndComplete);
    if (m_page != 0) showPage(0);
}

// One pass carries a single gap to the end: {3, 0, 5, 7} becomes {3, 5, 7, 0}. Each moved icon
// also gets its dial refreshed by placeIcon.
void QuestBook::QuestShiftUp() {
    for (int position = 1; position < kCount; ++position) {
        int& next = m_iconOrder.at(position);
        if (m_iconOrder.at(position - 1) == kFree && next != kFree) placeIcon(std::exchange(next, kFree), position);
    }
}

// Positions count from 1, so an empty book is treated as if it held one quest.
int QuestBook::lastPage() const { return quest_column::pageOf(std::max(get_live_quest_count(), 1)); }

void QuestBook::PageChange() {
    if (IsOnTutorial()) return;
    logLine("라이브 퀘스트 겟수 %d 페이지수 %d", get_live_quest_count(), m_page + 1);
    // Wraps to the first page after the last. The comparison also brings back a page number that
    // lies beyond the last page because quests have gone since.
    showPage(m_page < lastPage() ? m_page + 1 : 0);
}

void QuestBook::PageChangeUp() {
    if (!IsOnTutorial()) showPage(m_page > 0 ? m_page - 1 : lastPage());
}

// The places in the order do not change. Icons and dials are only arranged again for their old
// positions, once m_page holds the new page.
void QuestBook::showPage(int page) {
    m_page = page;
    if (UIQuestArrow::sInstance) UIQuestArrow::sInstance->SetPageNum(page);
    for (int slot : all()) {
        const QuestStateData& data = slotData(slot);
        const int position = get_quest_icon_slot(slot);
        if (!data.isInPlay() || position == 0) continue;
        if (data.s_menu_quest) data.s_menu_quest->SetPosArrage(position);
        if (data.dial) data.dial->SetPosArrage(position);
    }
}

// Takes the icon off its parent before letting go of it, and forgets the dial state too. The gap
// in the order stays, so that ShowMenuQuest can put the icon back before closing it.
void QuestBook::discardIcon(int slot) {
    QuestStateData& data = slotData(slot);
    HideMenuQuestDial(slot);
    delete_quest_icon_slot(slot);
    if (data.s_menu_quest) data.s_menu_quest->removeFromParent();
    data.s_menu_quest.reset();
    data.iconPlaced = data.menuVisible = false;
}

void QuestBook::dropIcon(int slot) {
    discardIcon(slot);
    QuestShiftUp();
}

void QuestBook::attachIcon(int slot, bool withDial) {
    QuestStateData& data = slotData(slot);
    if (!data.s_menu_quest) data.s_menu_quest = make<UIMenuQuest>(slot);
    // HideMenuQuest without a slot detaches the icon but keeps the object. Such an icon is added
    // again here, while one that still has a parent is not added twice.
    if (!data.s_menu_quest->getParent()) {
        ZamUtility::getGameLayer()->addChild(data.s_menu_quest, zorder::kQuestIcon, tag::kQuestIcon);
    }
    // Must be set before the dial is refreshed, because ShowMenuQuestDial refuses a slot whose
    // icon is not placed.
    data.iconPlaced = true;
    if (withDial) refreshDial(slot);
}

void QuestBook::ShowMenuQuest(int slot, bool withDial, bool /*unused*/) {
    if (!isValid(slot) || !ZamUtility::getGameLayer()) return;
    QuestStateData& data = slotData(slot);
    // The icon is built anew on every call, and a slot that no longer deserves one simply ends up
    // without it.
    discardIcon(slot);
    if (deservesIcon(data)) {
        // Set before attachIcon, since refreshDial shows a dial only when this flag is true.
        // During a tutorial quest the flag may stay true while the button itself is hidden below.
        data.menuVisible = !isVisiting() && !ZamUtility::getGameScenePtr()->getM_isInteriorMode();
        attachIcon(slot, withDial);
        data.s_menu_quest->setVisibleQuestBtn(data.menuVisible && !IsTutorialQuest());
    }
    // An icon that moved to the top has left a gap, which would push another one off the last page.
    QuestShiftUp();
}

// Unlike the version for one slot, this keeps icons that are already placed. It drops those no
// longer deserved and attaches those missing.
void QuestBook::ShowMenuQuest(bool withDials) {
    if (!ZamUtility::getGameLayer()) return;
    for (int slot : all()) {
        QuestStateData& data = slotData(slot);
        if (!deservesIcon(data)) {
            if (data.s_menu_quest) dropIcon(slot);
            continue;
        }
        if (!data.iconPlaced) {
            // A quest given on the map becomes visible with its new icon. Other quests keep the
            // visibility they had.
            if (data.quest->isGivenOnMap()) data.menuVisible = true;
            attachIcon(slot, withDials);
        }
        data.s_menu_quest->setVisibleQuestBtn(data.menuVisible);
    }
}

// Hiding first resets the dial state, so that showing works it out anew from the record.
void QuestBook::refreshDial(int slot) {
    HideMenuQuestDial(slot);
    if (slotData(slot).menuVisible) ShowMenuQuestDial(slot);
}

void QuestBook::ShowMenuQuestDial(int slot) {
    const int position = get_quest_icon_slot(slot);
    if (position == 0 || IsTutorialQuest()) return;
    QuestStateData& data = slotData(slot);
    if (!deservesIcon(data) || !data.iconPlaced) return;

    if (!data.dial) {
        data.dial = make<UIQuestState>(slot);
        data.dial->AddSprite(slot);
    }
    // The state is worked out only after a reset by HideMenuQuestDial. A change in progress
    // therefore shows up only once the dial has been hidden and shown again.
    if (data.dialState == QuestDialState::NotSet) data.dialState = dialStateOf(*data.quest);
    if (data.dialState == QuestDialState::NotSet) return;
    // The dial is added to the layer only when setMoveAni returns true.
    if (data.dial->setMoveAni(badgeOf(data.dialState), {kDialX, quest_column::rowY(position)}, {})) {
        ZamUtility::getGameLayer()->addChild(data.dial, zorder::kQuestIcon, tag::kQuestIcon);
    }
    data.dial->SetPosArrage(position);
    if (isVisiting() || !data.menuVisible) data.dial->SetVisibleAllIcon(false);
}

// Detaches the icons but keeps the objects and their places in the order, so ShowMenuQuest can
// attach them again. The exchange skips slots without a placed icon, which may have no object to
// call.
void QuestBook::HideMenuQuest() {
    for (QuestStateData& data : m_quest_state) {
        if (!std::exchange(data.iconPlaced, false)) continue;
        data.s_menu_quest->stopAllActions();
        data.s_menu_quest->removeFromParent(false);
    }
}

// Here the icon stays attached and only its button is hidden, in contrast to the version for all
// slots.
void QuestBook::HideMenuQuest(int slot) {
    if (!isValid(slot)) return;
    QuestStateData& data = slotData(slot);
    if (!std::exchange(data.iconPlaced, false)) return;
    data.s_menu_quest->setVisibleQuestBtn(false);
    data.s_menu_quest->stopAllActions();
}

void QuestBook::HideMenuQuestDial() {
    for (int slot : all()) HideMenuQuestDial(slot);
}

void QuestBook::HideMenuQuestDial(int slot) {
    if (!isValid(slot)) return;
    QuestStateData& data = slotData(slot);
    // Reset even when there is no dial yet, so that the next one starts from the current progress.
    data.dialState = QuestDialState::NotSet;
    if (!data.dial) return;
    data.dial->stopAni();
    data.dial->removeFromParent();
}

// Goes by the order, so slots without a place keep their flags. Asking for visibility is not
// enough: a visit or an undeserved icon still hides it. A dial must in addition belong to the page
// shown.
void QuestBook::MenuQuestVisible(bool visible) {
    for (int slot : m_iconOrder) {
        if (slot == kFree) continue;
        QuestStateData& data = slotData(slot);
        data.menuVisible = visible && !isVisiting() && deservesIcon(data);
        if (data.s_menu_quest) data.s_menu_quest->setVisibleQuestBtn(data.menuVisible);
        const bool onPage = quest_column::pageOf(get_quest_icon_slot(slot)) == m_page;
        if (data.dial) data.dial->SetVisibleAllIcon(data.menuVisible && onPage);
    }
}

// Sets the flag as given, without the checks of the version for all slots. Hiding also takes the
// dial away, but showing does not bring it back.
void QuestBook::MenuQuestVisible(int slot, bool visible) {
    QuestStateData& data = slotData(slot);
    data.menuVisible = visible;
    if (data.s_menu_quest) data.s_menu_quest->setVisibleQuestBtn(visible);
    if (!visible) HideMenuQuestDial(slot);
}

// Besides collecting, this updates waitingForLevel for each live story quest, which deservesIcon
// reads later. The pointers belong to the slots and hold only until a record is replaced. The list
// is empty without a scene, so callers may use the scene for each entry.
std::vector<const QuestData*> QuestBook::reachedStoryQuests() {
    std::vector<const QuestData*> quests;
    if (!ZamUtility::getGameScenePtr() || IsOnTutorial() || isVisiting()) return quests;
    for (QuestStateData& data : m_quest_state) {
        if (data.storyType != StoryType::Story || data.retired || !data.live) continue;
        data.waitingForLevel = !levelReached(*data.quest);
        if (!data.waitingForLevel) quests.push_back(data.quest.get());
    }
    return quests;
}

void QuestBook::markGiver(const QuestData& quest) {
    const InvenNpcInfo* giver = waitsHere(quest) ? giverOf(quest) : nullptr;
    GameScene* scene = ZamUtility::getGameScenePtr();
    // The giver must be listed for the place and also stand in the scene as a character, otherwise
    // there is nobody to mark.
    GCharacter* character = giver && !isVisiting() ? scene->getCharacterByNpcId(giver->key) : nullptr;
    if (!character) return;

    if (CStateBalloon* shown = character->getM_stateBalloon()) {
        // A quest balloon already shown is left alone, so repeated calls do not start it again.
        if (shown->getKind() == balloon::kQuest) return;
        // A clerk who waits to be cheered up would wait for ever without that balloon.
        if (shown->getKind() > balloon::kCheerUpBase && shown->getKind() <= balloon::kCheerUpBase + kCheerUpTypes) {
            character->enterStep(AIStep::StepAside);
            character->setM_curAIWork(AI_NEED_WORK);
        }
    }
    character->showBalloon(balloon::kQuest, balloon::kPermanent, balloon::kNeedWorkOffset);
}

void QuestBook::showNewQuestOnNpc() {
    for (const QuestData* quest : reachedStoryQuests()) markGiver(*quest);
}

void QuestBook::showNewQuestOnMapBtn() {
    for (const QuestData* quest : reachedStoryQuests()) {
        // Quests of the current place are left to showNewQuestOnNpc, which marks the giver
        // directly.
        if (quest->place == ZamGameData::sharedData()->m_place) continue;
        ZamUtility::getGameScenePtr()->getGameUI()->getMainMenu()->newStryQstIconVisible(!quest->isRead());
    }
}

// Only answers whether some unread quest of this place has no giver there. Opening the popup is up
// to the caller.
bool QuestBook::showPopupPapaNotHere() {
    return std::ranges::any_of(reachedStoryQuests(),
                               [](const QuestData* quest) { return waitsHere(*quest) && !giverOf(*quest); });
}
