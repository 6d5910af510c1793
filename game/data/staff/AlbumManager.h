// The cats of the album, each with five stages of pictures and conditions ("album.plist").
#pragma once

#include <array>
#include <string>

#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"

// One cat of the album. The two constants set both the array sizes and the numbered column keys,
// so changing either also changes which columns are read: now "npc_con1_1" to "npc_con5_3" for the
// conditions.
struct AlbumData {
    static constexpr int kStages = 5;
    static constexpr int kConditions = 3;

    struct Stage {
        std::array<std::string, kConditions> conditions;
        std::string picture;
        std::string shadow;
    };

    int rowIndex = -1;
    int npc_id = kNoId;
    std::string npc_nm;
    std::string npc_kind;
    std::array<Stage, kStages> stages;
};

class AlbumManager : public Catalogue<AlbumManager, AlbumData> {
public:
    AlbumManager();

    // Takes the cat's id, not the row position that getItemByIndex takes.
    const AlbumData* getItemByID(int npcId) const { return findBy(&AlbumData::npc_id, npcId); }
    const AlbumData* getItemByIndex(int index) const { return at(index); }
};
