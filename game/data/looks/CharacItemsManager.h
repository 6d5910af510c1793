// The clothes and accessories that clerks can wear ("CharacItems.plist").
#pragma once

#include <string>

#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"

// Which part of the body an item dresses, as the table numbers it.
using eCDS_KIND = int;

struct CharacItemsData {
    int rowIndex = -1;
    std::string ItemName;
    eCDS_KIND Kind = -1;
    int Level = -1;
    int price = -1;
    int cash = -1;
    eGENDER_TYPE SEX = kEitherGender;
    int SubType = -1;
    int Type = -1;  // the number within the kind
    int Popularity_Point = -1;
    bool Block = false;      // the shop sells it
    bool isDefault = false;  // offered to a new player
};

class CharacItemsManager : public Catalogue<CharacItemsManager, CharacItemsData> {
public:
    CharacItemsManager();

    // `part` is the sprite's part number that the item's kind converts to.
    const CharacItemsData* getItemByID(int part, int type) const;
    // What the shop offers, or what a new player may choose from.
    List getListByKind(eCDS_KIND kind, eGENDER_TYPE gender) const;
    int getPopularTotalPoint(eCDS_KIND kind, int type) const;
};
