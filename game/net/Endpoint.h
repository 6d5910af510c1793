// The game server's scripts. A request is posted to "<base URL>/<name>.php"; ZZSsl::getProcedureName has the names.
#pragma once

#include <cstdint>

enum class Endpoint {
    User,
    Item,
    Clerk,
    License,
    ClerkWork,
    Perk,
    Collection,
    Social,
    PopPoint,
    Quest,
    Npc,
    Kakao,
    Event,
    MagicBox,
    Push,
    Guest,
    Quiz,
    Baby,
    Dev,
    Unnamed,
};

// Tells a request from all others of the run, and travels with it to its reply.
using RequestId = std::uint64_t;
inline constexpr RequestId kNoRequest = 0;
