/*
 * Loads the customers' lines for each level and picks one at random from the low, normal or high
 * list.
 */
#include "game/data/shop/ShopClassMentManager.h"

#include "game/data/Columns.h"

const Columns<ShopClassMentData> kColumns{
    {"lvl", &ShopClassMentData::level},
    {"ment", &ShopClassMentData::normalLines},
    {"ment_low", &ShopClassMentData::lowLines},
    {"ment_high", &ShopClassMentData::highLines},
};

ShopClassMentManager::ShopClassMentManager() : Catalogue(readRecords(Table::ShopMent, kColumns)) {}

std::string ShopClassMentManager::getRandomMentByLevel(int level, SHOPCLASS_MENT_TYPE type) const {
    const ShopClassMentData* talk = getItemByLevel(level);
    // A level without a row gives an empty text.
    if (!talk) return {};
    switch (type) {
        case SHOPCLASS_MENT_TYPE::Low: return pickRandom(talk->lowLines);
        case SHOPCLASS_MENT_TYPE::High: return pickRandom(talk->highLines);
        // Normal ends here, and so does a value outside the enum.
        default: return pickRandom(talk->normalLines);
    }
}
