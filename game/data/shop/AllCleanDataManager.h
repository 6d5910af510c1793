// The cleaning tickets on sale ("allcleanItem.plist"), and the countdown of the one that is running.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/Property.h"
#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"

struct AllCleanData {
    int rowIndex = -1;
    int number = -1;
    std::string name;
    eBUY_TYPE costType = eBUY_TYPE::None;
    int cost = -1;
    int time = -1;
    std::string uiTime;  // the length as shown to the player
    std::string image;
};

class AllCleanDataManager : public Catalogue<AllCleanDataManager, AllCleanData> {
public:
    enum class State { NotAsked, Asked, Counting, Ended };
    // What the collector is doing at the friend's place on show.
    enum class AutoClean { Off, Cleaning, AllClean };

    AllCleanDataManager();

    const AllCleanData* getItemByIdx(int index) const { return at(index); }

    // Seconds until the end date; 0 without one.
    std::int64_t getLeftTime() const;
    // Both take the time left and end the service at 0; the first also shows it on the friend-shop screen.
    void setLeftTime();
    void setLeftTimeBackSide();
    // The once-a-second step: asks the server for the end date the first time, and later counts down.
    void UpdateAutoTrash();
    void UpdateAutoTrashBackSide();
    // Starts counting when the end date that was asked for has arrived.
    void CheckRestTimeDate();
    void forgetService();

    PROPERTY(std::string, RestTimeDate, {});  // the service's end, as the server writes it
    State m_state = State::NotAsked;
    AutoClean m_autoClean = AutoClean::Off;
    std::int64_t m_secondsLeft = 0;

private:
    void askEndDateOnce();
};
