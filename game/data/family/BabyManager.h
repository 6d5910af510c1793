// The baby tables and the player's children: those that grow in their cribs, and the grown ones, who are sent out and
// then write home. The server owns the children; its replies fill the lists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/Catalogue.h"
#include "game/data/family/BabyData.h"

class BabyManager : public Singleton<BabyManager> {
public:
    using Babies = std::vector<std::unique_ptr<babyCharacterData>>;

    BabyManager();
    static BabyManager* instance() { return getInstance(); }

    const babyRoadMap* getBabyRoadMapByBabyID(int type) const;
    const babyPeriodicReward* getPeriodicRewardDataByBabyID(int type) const;
    const babyLetterData* getBabyLetterDataByPostID(int number) const;
    std::string judgeBaby(int intAttr, int sensAttr, int conAttr, int step) const;
    std::string judgeBaby(int index) const;

    // The growing children. A miss gives null, -1 for a key or an index, and 0 for a step.
    const Babies& getGrowingBabies() const { return m_growing; }
    babyCharacterData* getGrowingBabyAtFurnKey(int key) const;
    babyCharacterData* getGrowingBabyAtBNumber(int number) const;
    babyCharacterData* getGrowingBabyAtGrowingStep(int step) const;
    babyCharacterData* getGrowingBabyByIndex(int index) const;
    int getGrowingBabyIndexByFurnKey(int key) const;
    int getGrowingBabyFurnKeyByIndex(int index) const;
    int getGrowthStepAtIndex(int index) const;
    int getGrowthStepMinimum() const;
    int getGrowthStepMaximum() const;
    // Those whose crib is free now; the second takes only the ones that a task of that type is for.
    int getNonUseGrowingBabyCount() const;
    std::vector<babyCharacterData*> getCanUseBabyList(int taskType) const;
    // Replaces the child of that crib in its place, or appends.
    babyCharacterData* insertGrowingBaby(int key, const babyCharacterData& baby);
    void removeGrowingBaby(int key);
    void updateRewardState(int index, int con, int intelligence, int sens);
    void setRewardState(int index, int which, int value);
    void clearGrowingBabies() { m_growing.clear(); }

    // The grown children.
    const Babies& getGrownBabies() const { return m_grown; }
    babyCharacterData* addGrownBaby(const babyCharacterData& baby);
    babyCharacterData* getGrownBabyAtBabyNum(int number) const;
    int getLeaveDayOfWeekById(int number) const;
    // Whether no grown child of the same crib came after this one.
    bool isRecentBaby(const babyCharacterData& baby) const;
    void clearGrownBabies() { m_grown.clear(); }

    // The step of the child that lives in a crib, or 0; and the steps of all children that live at home.
    int getGrowthStep(int key) const;
    std::vector<int> getGrowthStep() const;

    // Whether an unread letter waits. Unless onlyAsk, and once letter popups are on, it is opened.
    // `enable` turns them on (1) or off (0), or leaves them (-1).
    bool AppearBabyRewards(bool onlyAsk, int enable);
    static void ProcessAfterLoadBaby() { instance()->AppearBabyRewards(false, kLeaveLetterPopups); }
    // Sends out the grown child of a touched crib. True when a clerk's work there has to be collected first.
    bool offerTargettedBabyOut(int key);

    // How many cribs the player may have; it is the player record's count.
    static int getBabySlotCount();
    static void setBabySlotCount(int count);

    void forgetChildren();

    static constexpr int kLeaveLetterPopups = -1;

private:
    RecordTable<babyJudgeData> m_judgements;
    RecordTable<babyRoadMap> m_roadMaps;
    RecordTable<babyPeriodicReward> m_periodicRewards;
    RecordTable<babyLetterData> m_letters;
    Babies m_growing;
    Babies m_grown;
    bool m_letterPopupsOn = false;
};
