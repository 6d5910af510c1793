// The currencies in which challenges and the daily-quest combo pay.
#pragma once

#include "server/core/Player.h"

namespace server {

enum class Currency { Gold = 1, Gems = 2, Hearts = 3 };

void credit(Player& player, Currency currency, int amount);

}  // namespace server
