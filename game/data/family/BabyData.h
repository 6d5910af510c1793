// The records of the baby tables, and the record of one child.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/RecordTypes.h"

// A child grows through steps 1 to 3.
constexpr int kLastGrowingStep = 3;
constexpr int kGrownStep = 4;

// Inclusive bounds on a child's three attributes.
struct babyAttributeBounds {
    int attribute_con_min = -1;
    int attribute_con_max = -1;
    int attribute_sens_min = -1;
    int attribute_sens_max = -1;
    int attribute_int_min = -1;
    int attribute_int_max = -1;

    bool contains(int intelligence, int sens, int con) const {
        return attribute_int_min <= intelligence && intelligence <= attribute_int_max && attribute_sens_min <= sens &&
               sens <= attribute_sens_max && attribute_con_min <= con && con <= attribute_con_max;
    }
};

// What is said of a growing child.
struct babyJudgeData : babyAttributeBounds {
    int thrical = -1;  // the growth step less 1
    std::string ment;
};

// What a grown child becomes.
struct babyRoadMap : babyAttributeBounds {
    int type = -1;
    std::string baby_name;
    std::string ment;
    std::string farewell_cutScene;
};

enum class BabyRewardType : int { None = -1, Gold = 1, Exp = 2, Heart = 3, Material = 4, Cash = 5 };

// What the letters of a grown child bring.
struct babyPeriodicReward {
    int baby_ID = kNoId;  // the baby type
    BabyRewardType reward_type = BabyRewardType::None;
    int reward_amount = -1;
    int reward_mtrlNum = kNoId;
    std::vector<int> posts;  // the letters that it may write
};

struct babyLetterData {
    int NUM = -1;
    std::string post_title;
    std::string post_ment;
};

struct babyCharacterData {
    static constexpr int kBoy = 1;

    int furnitureKey = -1;  // of its crib
    int babyNumber = -1;
    bool isFirst = false;
    std::string growthStart;                        // a time text
    std::array<int, kLastGrowingStep> stepTimes{};  // seconds after the start at which each step runs out
    int con = -1;
    int sens = -1;
    int intelligence = -1;
    std::array<int, 3> rewardStates = slotsOf<3>(-1);  // milestone rewards taken for con, intelligence and sens
    bool letterRead = true;
    int letterCount = -1;  // letters and farewells shown
    int babyType = -1;
    int growthStep = -1;
    int sex = -1;
    std::string name;
    int leaveDay = -1;  // day of the week

    // Of a grown child: it has not been sent out yet.
    bool isStillAtHome() const { return letterCount == 0 && !letterRead; }

    bool operator==(const babyCharacterData&) const = default;
};
