// What each clerk says on receiving a gift ("giftMent.plist").
#pragma once

#include <array>
#include <string>

#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"

// One clerk's lines on receiving a gift, indexed by reaction, variant and line. NPC_id also serves
// as the gift's id when NpcItemDropManager picks a drop through this table.
struct NpcGiftMentData {
    static constexpr int kVariants = 2;
    static constexpr int kLines = 3;
    using Reaction = std::array<std::array<std::string, kLines>, kVariants>;

    int NPC_id = kNoId;
    std::string CollectItemName;
    Reaction normal;
    Reaction good;
    Reaction bad;
};

class CNpcMentDataManager : public Catalogue<CNpcMentDataManager, NpcGiftMentData> {
public:
    CNpcMentDataManager();

    const NpcGiftMentData* getItemByID(int npcId) const { return findBy(&NpcGiftMentData::NPC_id, npcId); }
};
