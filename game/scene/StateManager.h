// How far the start of the game has come, for the replies and the quest book to note and read.
#pragma once

struct WorkState {
    void Init() { *this = {}; }
    /// The values with which a game layer starts.
    void begin() {
        *this = {.phase = 3, .stage = 2, .round = 1, .dailyStepDone = dailyStepDone, .earlyQuests = earlyQuests};
    }
    void CopyData(const WorkState& other) { *this = other; }

    int phase = 0;
    int stage = 0;
    int step = 0;
    int round = 0;
    bool dailyStepDone = false;  ///< the daily bonus has been dealt with
    bool earlyQuests = false;    ///< the first story line is still at its opening quests
};

class StateManager {
public:
    static StateManager* sharedManager() {
        static StateManager m_sharedManager;
        return &m_sharedManager;
    }

    WorkState& workState() { return m_workState; }

private:
    WorkState m_workState;
};
