/*
 * Turns the server's answers about clerks' tasks into changes of the work list, the furniture, the
 * clerks and the quests. What was asked comes from the echo of the request, what was granted from
 * the data, so a refusal can still be matched to its clerk and furniture. A granted start adds a
 * work entry and sends the clerk off; a granted collection closes that entry and settles the
 * clerk's part-time order. A refusal takes back what the request had already changed on the
 * player's side.
 */
#include "game/net/replies/ZamCallBackTask.h"

#include "game/character/GCharacter.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/TrainingInven.h"
#include "game/data/staff/WorkInven.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/FurnitureFunc.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/requests/ZamSendDataBaby.h"
#include "game/net/requests/ZamSendDataTraining.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneTouch.h"
#include "game/scene/GameSceneUI.h"

namespace {

// The four enums give positions: the Field ones in the data of the answer, the Echo ones in the
// values sent with the request. They must keep the order of those lists.
enum class StartField { Seconds, Gold, Exp };
enum class StartEcho { Task, Clerk, Kind, FurnitureKey, FurnitureNumber };
enum class CollectField { Gold, Exp, Gems };
enum class CollectEcho { Owner, FurnitureKey, Collection, Kind, Clerk };

// Stands for an amount or a key that is not given. 0 is a real amount and is handled as one.
constexpr int kNone = -1;

// Gives the clerk on the map the same furniture and task as the work entry, and sets the AI to its
// first step.
void sendToWork(GCharacter& clerk, const WorkData& work) {
    clerk.setM_curTargetKind(work.targetKind);
    clerk.setM_furDbKey(work.furnitureKey);
    clerk.setM_furnitureNum(work.furnitureNumber);
    clerk.setM_AIState(AIStep::Start);
    clerk.setM_curTaskNum(work.taskNumber);
}

void reportForClerk(QUEST_KIND kind, int clerkKey) {
    const InvenNpcInfo* clerk = NpcInven::getInstance()->getInvenCatUserKey(clerkKey);
    // Quests count clerks by category, not by key, so two clerks of one category move the same
    // quest on. A key that is not in the inventory counts for nothing.
    if (clerk) QuestBook::getInstance()->Change_Quest_Value(kind, clerk->data->npc_category);
}

// The request had reserved the furniture, and the tutorial had already moved on.
void undoStart(int clerkKey, int furnitureKey) {
    FurnitureFunc* furniture = CFurnitureMng::sharedMng()->getFuncFurnitureWithKeyForDB(furnitureKey);
    // The furniture is set free only if no work entry exists for it. If one does, a task is
    // running there and it must stay in use.
    if (furniture && !WorkInven::getInstance()->work_fObj_get(furnitureKey)) furniture->m_isUsing = false;
    QuestBook::getInstance()->repeatTutorialTask(clerkKey);
}

// Closes the order that a friend placed for this clerk, if there is one. An accepted order is
// reported as complete, and one still waiting is refused; other states send nothing.
void settlePartTimeOrder(int clerkKey) {
    const InvenReceiveRequestTrainingInfo* order = TrainingInven::getInstance()->getReceiveRequest(clerkKey);
    if (!order) return;
    if (order->state == TrainingOrderState::Accepted) ZamSendDataTraining::callDataTrainingComplete(order);
    if (order->state == TrainingOrderState::Waiting) {
        ZamSendDataTraining::callDataTrainingRefuse(order->senderId, order->requestId);
    }
}

}  // namespace

void ZamCallBackTask::callBackNpcTaskSet(const Reply& reply) {
    const ReplyValue& sent = reply.echo();
    // Filled from the echo before the code is checked, because undoStart() needs the clerk and the
    // furniture too.
    WorkData work{.clerkKey = sent[StartEcho::Clerk].asInt(),
                  .taskNumber = sent[StartEcho::Task].asInt(),
                  .targetKind = static_cast<FurnitureKind>(sent[StartEcho::Kind].asInt()),
                  .furnitureKey = sent[StartEcho::FurnitureKey].asInt(),
                  .furnitureNumber = sent[StartEcho::FurnitureNumber].asInt()};
    if (!reply.succeeded()) return undoStart(work.clerkKey, work.furnitureKey);
    work.timeLeft = reply.data()[StartField::Seconds].asInt();
    work.gold = reply.data()[StartField::Gold].asInt();
    work.exp = reply.data()[StartField::Exp].asInt();

    // The entry is stored before the character is sought, so the task runs even if there is no
    // scene or the clerk is not in it.
    WorkInven::getInstance()->work_add(work);
    const GameScene* scene = ZamUtility::getGameScenePtr();
    if (GCharacter* clerk = scene ? scene->getCharacterByNpcId(work.clerkKey) : nullptr) sendToWork(*clerk, work);
    // One start counts twice: for the task by its number, and below for the clerk by category.
    QuestBook::getInstance()->Change_Quest_Value(QUEST_KIND::StartTask, work.taskNumber);
    reportForClerk(QUEST_KIND::StartClerkTask, work.clerkKey);
}

void ZamCallBackTask::callBackNpcTaskCollect(const Reply& reply) {
    // Comes before the check for success: a refused collection must also let the player tap again.
    if (const GameScene* scene = ZamUtility::getGameScenePtr()) scene->getM_isGameSceneTouch()->setCollectReady(true);
    const ReplyValue& sent = reply.echo();
    const int furnitureKey = sent[CollectEcho::FurnitureKey].asInt();
    const int clerkKey = sent[CollectEcho::Clerk].asInt();
    const auto collection = static_cast<CollectKind>(sent[CollectEcho::Collection].asInt());
    const auto kind = static_cast<FurnitureKind>(sent[CollectEcho::Kind].asInt());
    // A refused collection is put back to be tapped again, not left half collected until the map is reloaded.
    if (!reply.succeeded()) return WorkInven::getInstance()->work_CollectRefused(furnitureKey);
    const int gold = reply.data()[CollectField::Gold].asInt();
    const int exp = reply.data()[CollectField::Exp].asInt();
    const int gems = reply.data()[CollectField::Gems].asInt();

    WorkInven::getInstance()->work_ClerkCollectEnd(furnitureKey, gold, exp);
    if (collection == CollectKind::WithGems) {
        // All three must be given. With gold 50 and exp -1 this step is left out, but the gems
        // below are still paid if their number came.
        if (furnitureKey != kNone && gold != kNone && exp != kNone) {
            CFurnitureMng::sharedMng()->cashFunitureTaskCollect(furnitureKey, gold, exp);
        }
        if (gems != kNone) playerRecord().reduceCash(gems);
        redraw(&GameSceneUI::LabelTTFWithCash);
    }
    settlePartTimeOrder(clerkKey);
    reportForClerk(QUEST_KIND::CollectTask, clerkKey);
    // Work at a baby box may have changed the baby's values, so they are asked for again.
    if (kind == FurnitureKind::BabyBox) ZamSendDataBaby::callZamSendDataGetBabyStat();
}
