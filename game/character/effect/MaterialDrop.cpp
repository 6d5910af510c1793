#include "game/character/effect/MaterialDrop.h"

#include "game/character/effect/EffectManager.h"
#include "game/core/ZamUtility.h"
#include "game/data/items/MtrlDropManage.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/requests/ZamSendDataMtrl.h"

void dropRandomMaterial(Point mapPoint) {
    const int level = ZamGameData::sharedData()->getM_level();
    const MtrlDropManage& drops = *MtrlDropManage::getInstance();
    const auto oneFree = [](int id) { return ZamSendDataMtrl::makeMtrlUnit(id, 1, MSG_BUY_FMTRL::Free); };

    if (Random::below(2) == 1) {
        if (const MtrlData* material = drops.getDropItemByLevel(level, tItemDrop::Always)) {
            EffectManager::sharedMng()->addEffectActionFurMtrl(ZamUtility::getGameLayer(), material->id, mapPoint, {});
            ZamSendDataMtrl::callMtrlBuy({oneFree(material->id)});
        }
    } else if (const CatMtrlData* material = drops.getDropCatItemByLevel(level, tItemDrop::Always)) {
        EffectManager::sharedMng()->addEffectActionCatMtrl(ZamUtility::getGameLayer(), material->id, mapPoint, {});
        ZamSendDataMtrl::callCatMtrlBuy({oneFree(material->id)});
    }
}
