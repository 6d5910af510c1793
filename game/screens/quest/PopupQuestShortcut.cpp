// The go-to buttons of the quest window: whether a link can be followed now, and the screen that it opens.
#include <algorithm>

#include "game/character/GCharacterManager.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/NpcManager.h"
#include "game/data/staff/TaskManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/UIMain.h"
#include "game/screens/quest/PopupQuest.h"
#include "game/ui/PopupUniversal.h"

namespace {

using Lines = std::vector<std::string>;

GameScene& scene() { return *ZamUtility::getGameScenePtr(); }

NpcManager::List formsOf(eNPC_CATEGORY category) { return NpcManager::getInstance()->getNpcDataSameCategory(category); }

// Whichever form of the clerk stands on the map; only one is ever placed.
const GCharacter* figureOf(const NpcData& clerk) {
    // Matched by category, not by id, because the forms of one clerk have ids of their own but
    // share a category.
    return scene().getM_charManager()->findCharacter([&](const GCharacter& character) {
        return NpcManager::getInstance()->getCategoryByNpcId(character.getCatKey()) == clerk.npc_category;
    });
}

// Names the form that is placed; when none is, the first form, or the clerk itself if its category
// lists none.
Lines busyLines(const NpcData& clerk) {
    const NpcManager::List forms = formsOf(clerk.npc_category);
    const NpcData* named = forms.empty() ? &clerk : forms.front();
    for (const NpcData* form : forms) {
        if (NpcInven::getInstance()->getBatchState(form->npc_id)) named = form;
    }
    return {"正在做其他的事情。", format("目前%s正在進行中的 ", named->npc_nm), "工作結束後才可以。"};
}

// No lines means that nothing stands in the way; callers test for empty.
Lines placeLines(Place where) {
    if (where == Place::Both || where == ZamGameData::sharedData()->m_place) return {};
    if (where == Place::Salon) return {"這是在公司裡才可以使喚的工作。", "需要移動到公司。"};
    return {"這是在家裡才可以使喚的工作。", "需要移動到家裡。"};
}

// A category can go ahead as soon as one of its clerks can.
Lines obstaclesOf(const QuestCondition& condition) {
    // Only an unfinished condition with a task link can be held up; the other links are followed
    // without a check.
    if (condition.done || condition.link != QuestLink::ClerkTask) return {};
    // The target is a task here, and a clerk category below.
    if (condition.kind == QUEST_KIND::StartTask) {
        const TaskData* task = TaskManager::getInstance()->getTask(condition.target);
        return task ? PopupQuest::getExcMentForGoToTask(task->where, task->NPC) : Lines();
    }
    Lines ofFirstClerk;
    // With a first form that is busy and a second that is free the result is empty; with both held
    // up, the first one's lines are returned.
    for (const NpcData* clerk : formsOf(condition.target)) {
        Lines lines = PopupQuest::getExcMentForGoToTask(clerk->where, clerk->npc_id);
        if (lines.empty()) return {};
        if (ofFirstClerk.empty()) ofFirstClerk = std::move(lines);
    }
    return ofFirstClerk;
}

void openFurnitureShop(eDCSP_STATE face, int target) {
    scene().getGameUI()->getMainMenu()->ProcessBtnShopDeco(face, target, kNoSelection, true);
}

int firstFunctionalFurniture() {
    const auto owned = FurnitureInven::getInstance()->getList(LIST_FURN_KIND::Functional, false);
    return owned.empty() ? kNoSelection : owned.front()->id;
}

void openTaskPanel(const QuestCondition& condition) {
    if (condition.kind == QUEST_KIND::StartClerkTask) {
        const auto isOnMap = [](const NpcData& clerk) { return scene().getCharacterByNpcId(clerk.npc_id) != nullptr; };
        // Only the category is known, so the panel opens for its first clerk on the map, with no
        // task chosen.
        if (const NpcData* clerk = firstIf(formsOf(condition.target), isOnMap)) {
            scene().onStartTesk(clerk->npc_id, kNoSelection, false);
        }
    } else if (const TaskData* task = TaskManager::getInstance()->getTask(condition.target)) {
        // The task names a base id, while the panel needs the key of the clerk who stands on a
        // map.
        const int clerk = NpcInven::getInstance()->getInvenNpcInfoExistOnMapFromBaseId(task->NPC);
        // No clerk of that kind stands on a map: a panel for key 0 would have nobody to give the task to.
        if (clerk != 0) scene().onStartTesk(clerk, task->task_num, false);
    }
}

}  // namespace

Lines PopupQuest::getExcMentForGoToTask(Place where, int clerkId) {
    const NpcData* clerk = NpcManager::getInstance()->getItemByNpcID(clerkId);
    // With no such clerk only the place can be an obstacle.
    if (!clerk) return placeLines(where);
    const GCharacter* figure = figureOf(*clerk);
    // Work comes before place: a busy clerk is reported as busy even when the player would also
    // have to move.
    if (figure && figure->getM_curTaskNum() != kNoTask) return busyLines(*clerk);
    // A clerk who follows the player from place to place is missing only while it works at the other one.
    const bool isHere = figure && NpcInven::getInstance()->getInvenNpcID(clerkId);
    // An absent clerk of Place::Both gives the busy lines. Otherwise the place decides:
    // Place::Salon with the player at home gives the lines about moving, and at the salon none.
    return !isHere && clerk->where == Place::Both ? busyLines(*clerk) : placeLines(where);
}

void PopupQuest::onShortcut(cUIButtonAction* sender) {
    m_goToCondition = sender == row(1).goTo ? 1 : 2;
    // The link is not opened here: the choice waits in m_goToCondition until the closed window
    // follows it through goToByLink.
    if (!addGoToExcPopup()) onClose();
}

bool PopupQuest::addGoToExcPopup() {
    if (!QuestBook::getInstance()->get_cur_quest(m_slot)) return true;
    const Lines obstacles = obstaclesOf(quest().condition(m_goToCondition));
    if (obstacles.empty()) return false;
    scene().addChild(make<PopupUniversal>(ePOPUP_TYPE::OneButton, obstacles), zorder::kSystem);
    // Forgets the choice, or closing the window later would still follow the link.
    m_goToCondition = 0;
    return true;
}

void PopupQuest::goToByLink() {
    const QuestStateData& slot = QuestBook::getInstance()->slotData(m_slot);
    // Condition 0 stands for a window closed without a choice.
    if (m_goToCondition == 0 || !slot.quest || slot.state == QuestState::WaitForServer) return;
    // The choice is cleared as it is read, so a second call opens nothing.
    const QuestCondition condition = quest().condition(std::exchange(m_goToCondition, 0));
    if (condition.done) return;

    const int target = condition.target;
    switch (condition.link) {
        case QuestLink::FurnitureShop: return openFurnitureShop(eDCSP_STATE::Shop, target);
        case QuestLink::OwnedFurniture:
            // A negative target names no particular piece, and the first functional one owned is
            // selected instead.
            return openFurnitureShop(eDCSP_STATE::MyFurniture, target < 0 ? firstFunctionalFurniture() : target);
        case QuestLink::OwnedClerks: return scene().onStartEmployee(target, UIEmployees_TYPE::Own, true);
        case QuestLink::ClerkTask: return openTaskPanel(condition);
        case QuestLink::SpecialFurniture: return scene().onStartSpecialFC(target);
        case QuestLink::ClerkCatalogue: return scene().onStartEmployee(target, UIEmployees_TYPE::Album, true);
        case QuestLink::None: return;
    }
}
