// What playing on successive days earns.
#pragma once

#include <string>

#include "server/core/Call.h"

namespace server {

// The amount for a level in a text of "last level,amount" ranges joined by "^"; 0 beyond the last range.
int rewardForLevel(const std::string& ranges, int level);
// The player has finished today's daily quest.
void countDailyQuest(Call& call);

}  // namespace server
