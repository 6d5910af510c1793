// Reads the names and pictures of collection items straight from the gift table.
#pragma once

#include "game/core/Plist.h"

#include <optional>
#include <string>

class CnpcGiftItem {
public:
    /// Binds the table. It must first run before the gift catalogue takes the table out of the store.
    static const PlistTable* getData();
    static const PlistTable* getM_NPCGIFTITEMS() { return m_NPCGIFTITEMS.get(); }

    static const std::string* getName(int id);
    static const std::string* getImageName(int id);
    static std::optional<std::string> getUrl(int id);

private:
    static const std::string* textOf(const char* key, int id);

    static inline SharedTable m_NPCGIFTITEMS;
};
