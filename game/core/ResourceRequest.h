// How a missing picture is to be fetched, and whom to tell when it has come.
#pragma once

#include "game/core/Engine.h"

#include <functional>

struct ResourceRequest {
    bool silent = false;
    Object* target = nullptr;
    std::function<void()> arrived;
};
