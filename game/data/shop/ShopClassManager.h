// The classes that the salon climbs as the player levels up ("shopstep.plist").
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"

struct ShopClassData {
    int rowIndex = -1;
    int step = -1;
    int startLevel = -1;
    int endLevel = -1;
    bool skillAllowed = false;
    std::string shopImage;
    eNPC_CATEGORY npcCategory = -1;
};

class ShopClassManager : public Catalogue<ShopClassManager, ShopClassData> {
public:
    // Red, green and blue.
    static constexpr std::array<std::array<std::uint8_t, 3>, 5> font_color{
        {{255, 201, 84}, {38, 213, 42}, {219, 151, 255}, {255, 148, 201}, {192, 255, 69}}};

    ShopClassManager();

    const ShopClassData* getItemByStep(int step) const { return findBy(&ShopClassData::step, step); }
    const ShopClassData* getItemByLevel(int level) const;

    // Each is -1 when the catalogue is empty.
    int getLastStep() const { return fieldOr(at(count() - 1), &ShopClassData::step, -1); }
    int getMinLevel() const { return fieldOr(at(0), &ShopClassData::startLevel, -1); }
    int getMaxLevel() const { return fieldOr(at(count() - 1), &ShopClassData::endLevel, -1); }
};
