// How an account appears in replies.
#pragma once

#include "server/core/Call.h"

namespace server {

// The "user" list.
Json::Value userList(const Player& player);

}  // namespace server
