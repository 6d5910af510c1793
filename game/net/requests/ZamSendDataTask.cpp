/*
 * Sends the two ends of a clerk's job at a piece of furniture, setting it and collecting its
 * result, and changes the local state at once without waiting for a reply.
 */
#include "game/net/requests/ZamSendDataTask.h"

#include "game/core/ZamUtility.h"
#include "game/data/player/ZamGameData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/FurnitureFunc.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneTouch.h"

void ZamSendDataTask::callDataNpcTaskSet(int task, int clerk, int furnitureKey, int furnitureNumber,
                                         FurnitureKind furnitureKind) {
    const int bonus = ZamGameData::sharedData()->getTaskBonusByDecoPopPoint();
    // The bonus goes only into the first list and the furniture kind only into the second, so one
    // list can't stand in for the other.
    send(Endpoint::Npc, "npctaskset", listOf(userId(), task, clerk, furnitureKey, furnitureNumber, bonus),
         listOf(task, clerk, furnitureKind, furnitureKey, furnitureNumber));
    FurnitureFunc* furniture = CFurnitureMng::sharedMng()->getFuncFurnitureWithKeyForDB(furnitureKey);
    if (furniture) furniture->m_isUsing = true;
}

void ZamSendDataTask::callDataNpcTaskCollect(int furnitureKey, CollectKind kind, FurnitureKind targetKind, int clerk) {
    send(Endpoint::Npc, "npctaskcollect", listOf(userId(), furnitureKey, kind),
         listOf(userId(), furnitureKey, kind, targetKind, clerk));
    // There may be no game scene, and then only the request goes out.
    if (const GameScene* scene = ZamUtility::getGameScenePtr()) scene->getM_isGameSceneTouch()->setCollectReady(false);
}
