// The two catalogues of materials: for furniture and licences ("MTRL.plist") and for cats ("catMTRL.plist").
#pragma once

#include <string>

#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"

// The material shop's tab, as the table numbers it.
using eLMTRL_KIND = int;

struct CatMtrlData {
    int rowIndex = -1;
    int id = 0;
    int goldPrice = 0;
    int gemPrice = 0;
    std::string image;
    std::string name;
    eBUY_TYPE costType = eBUY_TYPE::None;
    bool onSale = false;
};

struct MtrlData : CatMtrlData {
    eLMTRL_KIND kind = kAnyValue;
};

class MtrlManager : public Catalogue<MtrlManager, MtrlData> {
public:
    MtrlManager();

    const MtrlData* getItemByID(int id) const { return findIf(fieldIs(&MtrlData::id, id)); }
    int getAllMtrlItemCount() const { return count(); }
    int getRandomItemId() const;  // kNoId when the catalogue is empty
    List getListByKind(eLMTRL_KIND kind) const;
    void setItemSaleByIndex(int index);
};

class CatMtrlManager : public Catalogue<CatMtrlManager, CatMtrlData> {
public:
    CatMtrlManager();

    const CatMtrlData* getItemByID(int id) const { return findBy(&CatMtrlData::id, id); }
    int getAllMtrlItemCount() const { return count(); }
    int getRandomNpcMtrlId() const;  // kNoId when the catalogue is empty
    void setItemSaleByIndex(int index);
};
