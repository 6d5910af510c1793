// The dress items that the player owns.
#pragma once

#include "game/data/Holding.h"
#include "game/data/looks/CharacItemsManager.h"

struct InvenCharacItemsInfo {
    int part = 0;
    int type = 0;
    int state = 0;  // spent like an amount
    const CharacItemsData* data = nullptr;
};

class CharacItemsInven : public Holding<CharacItemsInven, InvenCharacItemsInfo> {
public:
    InvenCharacItemsInfo* getCharacItems(eCDS_KIND kind, int type) const;
    InvenCharacItemsInfo* get(eCDS_KIND kind, int type) const { return getCharacItems(kind, type); }
    List getListByKind(eCDS_KIND kind, eGENDER_TYPE gender) const;

    // These two take the server's numbers: the sprite's part, not the item's kind.
    InvenCharacItemsInfo* set(int part, int type, int state);
    InvenCharacItemsInfo* add(int part, int type, int amount);
    void consume(eCDS_KIND kind, int type, int amount);
    void remove(eCDS_KIND kind, int type);

private:
    InvenCharacItemsInfo& infoOfPart(int part, int type);
};
