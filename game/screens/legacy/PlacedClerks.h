// The clerks that the earlier screens count through.
#pragma once

#include "game/data/staff/NpcInven.h"
#include "game/data/staff/NpcManager.h"

/// Those who stand in the home or the salon. The placement state of the time is no longer kept up.
inline NpcInven::List placedClerks() {
    NpcInven::List clerks = NpcInven::getInstance()->getList();
    std::erase_if(clerks, [](const InvenNpcInfo* clerk) { return !clerk->isPlaced(); });
    return clerks;
}

/// Null past the last.
inline const InvenNpcInfo* placedClerk(int index) {
    const NpcInven::List clerks = placedClerks();
    return index >= 0 && index < std::ssize(clerks) ? clerks[index] : nullptr;
}

/// The name that the player gave, or else the catalogue's.
inline const std::string& calledName(const InvenNpcInfo& clerk) {
    return clerk.name.empty() ? clerk.data->npc_nm : clerk.name;
}
