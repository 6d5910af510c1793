// The clerks that the player owns, or those of the friend being visited.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/Query.h"
#include "game/data/Singleton.h"
#include "game/data/staff/NpcData.h"

enum class STATE_NPC_BATCH : int { Any = kAnyValue, Unset = 0, Placed = 1 };

// The map of a clerk who stands in neither building.
inline constexpr Place kNotPlaced = Place::Both;

struct InvenNpcInfo {
    int key = 0;  // the catalogue id
    std::string name;
    int level = 0;
    int grade = 0;
    int characterIndex = -1;  // in the character manager; -1 without a character
    int communionLevel = 0;
    Place map = kNotPlaced;
    STATE_NPC_BATCH batchState = STATE_NPC_BATCH::Unset;
    const NpcData* data = nullptr;  // never null for a clerk in the list

    bool isPlaced() const { return map != kNotPlaced; }
};

// Screens and characters keep pointers to clerks while the server's list replaces this one, so a record stays valid
// for the whole run and is used again when its clerk comes back.
class NpcInven : public Singleton<NpcInven> {
public:
    using List = std::vector<InvenNpcInfo*>;

    // Updates a clerk who is already owned. Null when the catalogue lacks the id.
    InvenNpcInfo* addInvenCat(int npcId, int level, Place map);
    void listClear() { m_owned.clear(); }
    void deleteInvenCat(int key);
    void setNpcMap(int npcId, Place map);
    void setNameQm(int key, const std::string& name);
    // The grade never drops.
    void setLevelUpQm(int key, int grade, int level, const std::string& unusedName = {});
    // Places this clerk, takes the others of its category off the map, and tells the server.
    void setNpcRelocation(int npcId, eNPC_CATEGORY category, Place map);
    void setBatchQm(int key, STATE_NPC_BATCH state);
    void setGradeQm(int key, int grade);

    InvenNpcInfo* getInvenCatUserKey(int key) const;
    InvenNpcInfo* getInvenCatId(int npcId) const { return getInvenCatUserKey(npcId); }
    InvenNpcInfo* getInvenNpcInfoFromId(int npcId) const { return getInvenCatUserKey(npcId); }
    bool getInvenNpcID(int npcId) const { return getInvenCatId(npcId) != nullptr; }
    InvenNpcInfo* getInvenCatCategoryMap(eNPC_CATEGORY category, Place map) const;
    bool CheckMapInfo(int npcId, Place map) const;
    bool getBatchState(int npcId) const;
    // The id of the placed clerk of this id's category, or 0.
    int getInvenNpcInfoExistOnMapFromBaseId(int baseId) const;
    InvenNpcInfo* getIndex(int n, STATE_NPC_BATCH state = STATE_NPC_BATCH::Any) const;
    InvenNpcInfo* getInvenListIndex(int n) const;
    int getCount(STATE_NPC_BATCH state = STATE_NPC_BATCH::Any) const { return std::ssize(getList(state)); }
    int getNpcInvenCount() const { return std::ssize(getListForInven()); }
    int getModNpcCount(eNPC_CATEGORY category) const { return std::ssize(getListByCategory(category)); }
    bool isAllNpcMaxLevel() const;
    // The task bonus of a clerk level, in percent.
    int getBonusByLevel(int level) const;
    int getRandomIdInInven() const;
    Place getSpecialClerkBatchState() const;

    List getList(STATE_NPC_BATCH state = STATE_NPC_BATCH::Any) const;
    List getAllInvenNpcList() const { return m_owned; }
    List getListForInven() const;
    List getTopKindList() const { return m_owned; }  // a catalogue id is owned at most once
    List getListByCategory(eNPC_CATEGORY category) const;
    List getListCanComm() const;
    // At most one clerk, whose next level this material completes.
    List ableToUpgrade(int materialId) const;
    // The clerks that were unlocked last.
    List getHighLevelNpcMtrl() const;

private:
    std::map<int, InvenNpcInfo> m_records;
    List m_owned;
};
