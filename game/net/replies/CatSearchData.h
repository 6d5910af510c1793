// A search among friends for a cat that has gone missing.
#pragma once

#include <cstdint>
#include <string>

// Whose cat it is, and which.
struct CatSearchRewardData {
    int ownerId = 0;
    std::string ownerNickname;
    std::string ownerPhotoUrl;
    std::string ownerMemberNo;
    int catId = 0;
    int catLevel = 0;
    std::string catName;
};

struct CatSearchData : CatSearchRewardData {
    bool isFinished() const { return foundCount >= goal || secondsLeft <= 0; }

    std::int64_t secondsLeft = 0;
    int foundCount = 0;
    int catKey = 0;
    int goal = 0;
};
