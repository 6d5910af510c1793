// The tasks that clerks are working at: their countdown, and the steps by which a finished one is collected.
#pragma once

#include <cstdint>

#include "game/data/Holding.h"
#include "game/data/furniture/FurnitureKind.h"

// A work goes Working, Offered (furniture side only), Requested, Granted, Collected.
enum class CollectState : int { None = -1, Working = 0, Collected = 1, Offered = 100, Requested = 150, Granted = 200 };

// How a work is collected, as the request tells the server.
enum class CollectKind : int { Normal = 0, WithGems = 1, AtBabyBox = 2 };

struct WorkData {
    int clerkKey = -1;
    int taskNumber = -1;
    int gold = 0;
    int exp = 0;
    int unitCount = 0;  // the server sends no units, so this and the unit duration stay 0
    FurnitureKind targetKind = FurnitureKind::None;
    int furnitureKey = -1;
    int furnitureNumber = -1;
    CollectState furnitureState = CollectState::Working;
    CollectState clerkState = CollectState::Working;
    std::int64_t unitDuration = 0;
    std::int64_t timeLeft = 0;  // seconds
    int finishedUnits = 0;

    int unitsLeft() const { return unitCount - finishedUnits; }
};

class WorkInven : public Holding<WorkInven, WorkData> {
public:
    static constexpr int kFurnitureIconCheck = 0;  // the mode of work_FunitureCollectCheck
    static constexpr int kClerkIconCheck = 3;      // the type of work_ClerkCollectCheck

    void init() { m_tickTime = 0; }

    WorkData* work_get(int clerkKey) const { return findBy(&WorkData::clerkKey, clerkKey); }
    WorkData* work_fObj_get(int furnitureKey) const { return findBy(&WorkData::furnitureKey, furnitureKey); }
    // The clerk's work, unless its collection is under way.
    WorkData* work_get_live(int clerkKey) const;
    CollectState getCollectStateClerk(int clerkKey) const;
    int getWorkCount(int clerkKey) const;
    // The clerk's work is finished and not yet collected.
    bool work_is_collect(int clerkKey) const;
    int work_get_License(int clerkKey) const;
    List work_get_LicenseList() const;
    bool IsCanWork(int taskNumber) const;
    // The clerk's work lasts long enough for a part-timer to be asked for.
    bool IsCanAlba(int clerkKey) const;
    int GetLiveWorkCount() const;
    bool IsCollectingWork() const;
    int getNewLicenseId() const { return -1; }

    void work_add(WorkData work);
    void clearListWork() { clear(); }
    // Withdraws every offer to collect; the next tick makes it again.
    void BackCollectingWork();
    void work_update(float dt);
    void work_friendupdate(float dt);

    // Shows the collect icon; false when the furniture is not on the map.
    bool work_FunitureCollectWait(const WorkData* work, int gold, int exp);
    void work_FunitureCollectClear(const WorkData* work);
    // These three send the collect request; false when there is nothing to collect.
    bool work_FurnitureCollectRun(int furnitureKey);
    bool work_ClerkCollectRequest(int clerkKey) { return requestForClerk(clerkKey, CollectKind::Normal); }
    bool work_ClerkCollectCashRequest(int clerkKey) { return requestForClerk(clerkKey, CollectKind::WithGems); }
    void work_ClerkCollectRun(int clerkKey, int value);
    // The server's answer: the reward is granted, or the work can be collected again.
    void work_ClerkCollectEnd(int furnitureKey, int gold, int exp);
    void work_CollectRefused(int furnitureKey);
    // Ends a work whose reward was granted; false while the reply is outstanding.
    bool work_FunitureCollectCheck(int furnitureKey, int mode = kFurnitureIconCheck);
    bool work_ClerkCollectCheck(int clerkKey, int type = kClerkIconCheck);

private:
    bool secondHasPassed(float dt);
    bool requestForClerk(int clerkKey, CollectKind kind);

    float m_tickTime = 0;
};
