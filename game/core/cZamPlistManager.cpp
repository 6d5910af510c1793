#include "game/core/cZamPlistManager.h"

#include "game/core/ZamUtility.h"

#include <utility>

namespace {

struct TableFile {
    Table slot;
    const char* name;
};

constexpr TableFile kTableFiles[] = {
    {Table::GameData, "gameData.plist"},
    {Table::CharacItemsKept, "CharacItems.plist"},
    {Table::Furnitures, "ShopItems.plist"},
    {Table::ShopItemsKept, "ShopItems.plist"},
    {Table::Mtrl, "MTRL.plist"},
    {Table::CatMtrl, "catMTRL.plist"},
    {Table::License, "license.plist"},
    {Table::LicenseKept, "license.plist"},
    {Table::LicenseSet, "license_set.plist"},
    {Table::FurnitureSet, "Furniture_set.plist"},
    {Table::Album, "album.plist"},
    {Table::BoxItems, "BoxItems.plist"},
    {Table::BoxList, "BoxList.plist"},
    {Table::NpcGift, "npcGIFT.plist"},
    {Table::BeautyMtrl, "beautyMTRL.plist"},
    {Table::CharacItems, "CharacItems.plist"},
    {Table::Advice, "advice.plist"},
    {Table::AdviceMent, "adviceMent.plist"},
    {Table::ServiceMent, "Service_ment.plist"},
    {Table::ShopExtend, "ShopExtendTable.plist"},
    {Table::GiftMent, "giftMent.plist"},
    {Table::Npc, "NPC.plist"},
    {Table::NpcItemDrop, "NPCitemdropBase.plist"},
    {Table::DropBase, "dropBase.plist"},
    {Table::LevelCap, "levelCap.plist"},
    {Table::Room, "room.plist"},
    {Table::NpcPart, "npc_part.plist"},
    {Table::Sound, "sound.plist"},
    {Table::Gold, "Gold.plist"},
    {Table::Cash, "Cash.plist"},
    {Table::Training, "Trainning.plist"},
    {Table::Collect, "collect.plist"},
    {Table::Comm, "comm.plist"},
    {Table::CommReward, "comm_reward.plist"},
    {Table::SubMenuCap, "submenu_cap.plist"},
    {Table::KakaoMessage, "kakao_message.plist"},
    {Table::LevelExp, "level_xp.plist"},
    {Table::Work, "work.plist"},
    {Table::ChallengeQuest, "ChallengeQuest.plist"},
    {Table::WeeklyQuest, "WeeklyQuest.plist"},
    {Table::LevelUpMent, "levelup_ment.plist"},
    {Table::Task, "Task.plist"},
    {Table::Notice, "notice.plist"},
    {Table::EpQuest, "epquest.plist"},
    {Table::ExtQuest, "exquest.plist"},
    {Table::EventQuest, "evequest.plist"},
    {Table::DailyQuest, "dailyquest.plist"},
    {Table::AllCleanItem, "allcleanItem.plist"},
    {Table::ShopStep, "shopstep.plist"},
    {Table::ShopMent, "shopment.plist"},
    {Table::LevelReward, "level_reward.plist"},
    {Table::GrowTable, "grow_table.plist"},
    {Table::BabyTable, "baby_table.plist"},
    {Table::GrowReward, "grow_reward.plist"},
    {Table::BabyReward, "baby_reward.plist"},
    {Table::Post, "post.plist"},
    {Table::OutNpc, "out_npc.plist"},
    {Table::Pet, "pet.plist"},
    {Table::ExpansionMap, "ExpansionMap.plist"},
    {Table::CommPet, "comm_pet.plist"},
    {Table::Breeding, "breeding.plist"},
    {Table::CollectionSet, "collectionset.plist"},
    {Table::AttendEvent, "attendevent.plist"},
    {Table::MinigameBox, "Minigame_box.plist"},
    {Table::MinigameRecycle, "Minigame_recycle.plist"},
    {Table::MinigameBoxLevel, "Minigame_box_level.plist"},
    {Table::MinigameBoxReward, "Minigame_box_reward.plist"},
};

}  // namespace

cZamPlistManager* cZamPlistManager::GetInstance() {
    static cZamPlistManager instance;
    return &instance;
}

void cZamPlistManager::loadAllPlistFiles() {
    logLine("loadAllPlistFiles");
    ClearData();
    for (const auto& [slot, name] : kTableFiles) {
        m_tables[slot] = ZamUtility::getListFromXml(ZamUtility::getResourceFilePath("/Plist", name));
    }
    set_plistLoaded(true);
}

SharedTable cZamPlistManager::table(Table slot) const {
    const auto found = m_tables.find(slot);
    return found != m_tables.end() ? found->second : nullptr;
}

const PlistTable& cZamPlistManager::rows(Table slot) const {
    static const PlistTable kNoRows;
    const PlistTable* held = table(slot).get();
    return held ? *held : kNoRows;
}

SharedTable cZamPlistManager::take(Table slot) { return std::exchange(m_tables[slot], nullptr); }

void cZamPlistManager::setTable(Table slot, PlistTable rows) {
    m_tables[slot] = std::make_shared<const PlistTable>(std::move(rows));
}
