// What the quest book sends to the server, and how the answers move a slot on.
#include "game/core/ZamUtility.h"
#include "game/data/ClassLock.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/net/requests/ZamSendDataQuest.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/quest/PopupQuest.h"

using namespace quest_slot;

// Sends quest records to the server and applies its answers. A payment or a batch update puts its
// slots in WaitForServer along with the state to take next, and Response_OK then installs another
// quest, retires the slot or hands over to takeNextState. Response_Failed first puts back what the
// request had assumed, then takes the same path. A payment marks its condition as reached at once,
// but settlePayment waits for the answer. Response_Failed calls Response_OK while holding the
// ClassLock, so one thread must be able to take that lock twice.
void QuestBook::request_quest_data() { ZamSendDataQuest::callGameQuestState(); }

void QuestBook::request_quest_update(int slot) {
    if (const QuestData* quest = get_cur_quest(slot)) ZamSendDataQuest::callGameQuestUpdate(quest);
}

void QuestBook::waitForServer(int slot, QuestState next) {
    slotData(slot).goTo(QuestState::WaitForServer);
    slotData(slot).nextState = next;
}

void QuestBook::request_quest_update_multi() {
    const ClassLock<QuestBook> lock;
    std::vector<const QuestData*> batch;
    for (int slot : m_changedSlots) {
        waitForServer(slot, QuestState::Check);
        m_deferredSlots.erase(slot);
        batch.push_back(get_cur_quest(slot));
    }
    // A copy, so that later changes to m_changedSlots do not alter which slots this request's
    // answer belongs to.
    m_pendingBatches.push_back(m_changedSlots);
    ZamSendDataQuest::callGameQuestUpdateMulti(batch);
}

// Batches come out in the order they were sent, so the answers must be handled in that order too.
std::set<int> QuestBook::takePendingBatch() {
    if (m_pendingBatches.empty()) return {};
    const std::set<int> slots = std::move(m_pendingBatches.front());
    m_pendingBatches.pop_front();
    return slots;
}

void QuestBook::Change_Quest_Read(int slot) {
    const ClassLock<QuestBook> lock;
    QuestData* quest = get_cur_quest(slot);
    if (!quest || quest->isRead()) return;
    quest->readFlag = 1;
    request_quest_update(slot);
    if (slot != kHomeStory && slot != kCompanyStory) return;
    QuestShiftDown_Complete();
    ShowMenuQuest(slot, true, false);
}

// The flag is set and the icon hidden before the answer comes; Response_Failed sets the flag back
// to 0.
void QuestBook::Change_Quest_Complete(int slot) {
    const ClassLock<QuestBook> lock;
    QuestData* quest = get_cur_quest(slot);
    if (!quest || quest->isRewardTaken()) return;
    quest->completedFlag = 1;
    request_quest_update(slot);
    HideMenuQuest(slot);
    HideMenuQuestDial(slot);
}

bool QuestBook::Update_Quest_Cash(int slot, int condition) {
    return payForCondition(slot, condition, QuestState::PaidWithGems);
}

bool QuestBook::Update_Quest_AD(int slot, int condition) {
    return payForCondition(slot, condition, QuestState::PaidWithAd);
}

// The gems are taken only when the server has answered.
bool QuestBook::payForCondition(int slot, int condition, QuestState payment) {
    const ClassLock<QuestBook> lock;
    QuestData* quest = get_cur_quest(slot);
    if (!quest) return false;
    quest->readFlag = 1;
    // Conditions count from 1, which leaves 0 in paidCondition to mean that no payment is open.
    if (condition < 1 || condition > QuestData::kConditionCount) return false;
    QuestCondition& paid = quest->condition(condition);
    if (paid.reachedCount()) return false;

    QuestStateData& data = slotData(slot);
    // The old progress is kept for Response_Failed. With 2 of 5 done, 2 is stored and progress
    // becomes 5; a failure brings back 2.
    data.progressBeforePaying = std::exchange(paid.progress, paid.count);
    data.paidCondition = condition;
    // An advert records 0 here, so settlePayment takes no gems for it.
    quest->gemsPaid = payment == QuestState::PaidWithGems ? paid.gemPrice : 0;
    logLine("quest_use_cash: %d", quest->gemsPaid);
    waitForServer(slot, payment);
    request_quest_update(slot);
    return true;
}

void QuestBook::Response_OK(int slot, QuestAnswer answer) {
    const ClassLock<QuestBook> lock;
    if (get_cur_quest(slot)) {
        switch (answer) {
            case QuestAnswer::Rewarded: Find_Next_Quest(slot) ? moveToNextQuest(slot) : endLine(slot); break;
            case QuestAnswer::Retire: slotData(slot).retire(); break;
            case QuestAnswer::RenewEvent:
                if (!Find_Next_EventQuest(slot)) slotData(slot).retire();
                break;
            case QuestAnswer::RenewDaily:
                if (!Find_Next_DailyQuest(slot)) slotData(slot).retire();
                break;
            default: takeNextState(slot);
        }
    }
    refreshQuestMarks();
}

void QuestBook::Response_Failed(int slot) {
    const ClassLock<QuestBook> lock;
    QuestData* quest = get_cur_quest(slot);
    if (!quest) return;
    QuestStateData& data = slotData(slot);
    // Clearing paidCondition keeps takeNextState from calling settlePayment, so a failed payment
    // costs no gems.
    if (const int paid = std::exchange(data.paidCondition, 0)) {
        quest->condition(paid).progress = data.progressBeforePaying;
        quest->condition(paid).done = false;
        quest->gemsPaid = 0;
        // Replaces the paid state, so that the slot is checked again instead of going on as paid.
        data.nextState = QuestState::Check;
    }
    if (quest->isRewardTaken()) {
        quest->completedFlag = 0;
        data.completionSeen = false;
        data.goTo(QuestState::Check);
    }
    Response_OK(slot, QuestAnswer::Taken);
}

void QuestBook::moveToNextQuest(int slot) {
    QuestStateData& data = slotData(slot);
    // Saved here and put back below, because the next quest belongs to the same episode and
    // CreateQuestData renews the record.
    const int episode = data.quest->s_episode_num;
    dropIcon(slot);
    CreateQuestData(slot);
    data.quest->s_episode_num = episode;
    data.storyType = StoryType::None;
    data.state = data.nextState = QuestState::Empty;
    data.live = data.completionSeen = false;
    data.fresh = true;
    if (slot == kTutorial) m_tuto_sub_step = m_arrow_sub = 0;
    data.goTo(QuestState::Reload);
}

void QuestBook::endLine(int slot) {
    dropIcon(slot);
    // Read before the Find_Next calls, since a new line resets the record. Extra slots ignore it,
    // and a story or tutorial slot goes straight to retire().
    const bool lineEnded = get_cur_quest(slot)->renewal == QuestRenewal::LineEnded;
    const bool goesOn = (isExtra(slot) && Find_Next_ExtraQuest(slot)) ||
                        (slot == kEvent && !lineEnded && Find_Next_EventQuest(slot)) ||
                        (slot == kDaily && !lineEnded && Find_Next_DailyQuest(slot));
    if (!goesOn) slotData(slot).retire();
}

// A slot that the player has moved on meanwhile, by opening a window or taking the reward, stays where it is.
void QuestBook::takeNextState(int slot) {
    QuestStateData& data = slotData(slot);
    if (data.state == QuestState::WaitForServer) data.state = data.nextState;
    ComputeQuest(slot);
    if (IsQuestOK(slot) && !data.quest->isRewardTaken()) {
        Change_Quest_Now();
        dropIcon(slot);
        QuestShiftDown_Complete();
        ShowMenuQuest(slot, true, false);
    }
    // Comes last, because it may send the slot to WindowOpen and press the window's button.
    if (data.paidCondition != 0) settlePayment(slot);
}

void QuestBook::settlePayment(int slot) {
    QuestStateData& data = slotData(slot);
    // Cleared as it is read, so one payment is settled once.
    const int condition = std::exchange(data.paidCondition, 0);
    if (const int gems = std::exchange(data.quest->gemsPaid, 0); gems > 0) {
        ZamGameData::sharedData()->reduceCash(gems);
        if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->getGameUI()->LabelTTFWithCash();
    }
    // With the window of another slot open, or none, the slot goes back to Check and no button is
    // pressed.
    const bool windowOpen = m_openWindow && m_openWindow->getSlot() == slot;
    data.nextState = QuestState::Check;
    data.goTo(windowOpen ? QuestState::WindowOpen : QuestState::Check);
    if (!windowOpen) return;
    condition == 1 ? m_openWindow->onBtnCompleted1_CallBack() : m_openWindow->onBtnCompleted2_CallBack();
}

void QuestBook::refreshQuestMarks() {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene || IsTutorialQuest() || scene->getM_isInteriorMode()) return;
    if (!isPlayState(ZamUtility::getGamePopupState())) return;
    ShowMenuQuest(true);
    showNewQuestOnNpc();
    showNewQuestOnMapBtn();
}
