/*
 * Drops one account's data in two ways. Ordinary holdings are emptied on the spot, while objects
 * that keep progress beside a content table are reached only if the tables are loaded. The two set
 * holdings are merely marked stale and work out their progress again on next use, so the next
 * account's belongings should be in place before anyone asks for them.
 */
#include "game/data/Account.h"

#include "game/core/cZamPlistManager.h"
#include "game/data/family/BabyManager.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/furniture/FurnitureOwnInven.h"
#include "game/data/furniture/FurnitureSetInven.h"
#include "game/data/furniture/SpecialFurInven.h"
#include "game/data/items/CatMtrlInven.h"
#include "game/data/items/CollectInven.h"
#include "game/data/items/InvenCollectionSet.h"
#include "game/data/items/MtrlInven.h"
#include "game/data/level/LevelUpManager.h"
#include "game/data/licence/LicenseInven.h"
#include "game/data/licence/LicenseSetInven.h"
#include "game/data/looks/CharacItemsInven.h"
#include "game/data/notice/CatEventDataManager.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/shop/AllCleanDataManager.h"
#include "game/data/shop/GiftBoxManager.h"
#include "game/data/staff/AlbaManager.h"
#include "game/data/staff/NpcGifts.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/TrainingInven.h"
#include "game/data/staff/WorkInven.h"

template <class... Holdings>
static void clearEach() {
    (Holdings::getInstance()->clear(), ...);
}

// These keep the account's progress beside a table, so they must not be built before the tables are loaded.
static void forgetProgressInCatalogues() {
    // getInstance() would build these objects here, and a catalogue built from empty slots stays
    // empty for the whole run, even if the tables arrive later.
    if (!cZamPlistManager::GetInstance()->get_plistLoaded()) return;
    AllCleanDataManager::getInstance()->forgetService();
    BabyManager::getInstance()->forgetChildren();
    CollectionSetManager::getInstance()->forgetProgress();
    // Static calls that set a flag without building the holding; the next getInstance() runs
    // init().
    FurnitureSetInven::forget();
    LicenseSetInven::forget();
}

void forgetAccount() {
    QuestBook::getInstance()->reset();
    LevelUpManager::getInstance()->reset();
    AlbaManager::getInstance()->removeAllAlbaIcon();
    NpcInven::getInstance()->listClear();
    clearEach<CatMtrlInven, CharacItemsInven, CollectInven, FurnitureInven, FurnitureOwnInven, GiftBoxManager,
              InvenCollectionSet, LicenseInven, MtrlInven, MyGachaFurniture, NpcGiftInven, SpecialFurInven,
              TrainingInven, WorkInven>();
    // Set after clear(), so the next account begins with the gift box ready to request.
    GiftBoxManager::getInstance()->m_requestReady = true;
    CatEventDataManager::getInstance()->forgetEvent();
    QmSocialUserData::sharedQmSocialUserData()->clearAccountProgress();
    forgetProgressInCatalogues();
}
