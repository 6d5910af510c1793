/*
 * Remembers which functions were reached, so that each is logged once.
 */
#include "game/core/NotBuilt.h"

#include "engine/Log.h"

namespace {

std::set<std::string>& reached() {
    // Never freed, so it can still be used while other statics are destroyed at exit.
    static auto& functions = *new std::set<std::string>;
    return functions;
}

}  // namespace

void noteNotBuilt(const char* function) {
    if (reached().insert(function).second) engine::logLine("not built: %s", function);
}

const std::set<std::string>& notBuiltReached() { return reached(); }
