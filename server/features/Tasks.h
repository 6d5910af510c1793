// The tasks that clerks are working at, for the features that report or depend on them.
#pragma once

#include <optional>

#include "server/core/Call.h"

namespace server {

struct Work {
    int clerk;
    int task;
    int secondsLeft;
    int gold;
    int exp;
};

std::optional<Work> workAt(Call& call, int ownerId, int furnitureKey);
std::optional<Work> workOf(Call& call, int ownerId, int clerk);
// In place of whatever that clerk or that piece was busy with.
void assignWork(Call& call, int ownerId, int furnitureKey, const Work& work);

}  // namespace server
