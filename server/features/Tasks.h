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

}  // namespace server
