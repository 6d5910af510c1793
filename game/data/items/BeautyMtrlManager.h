// The beauty products: timed orders that yield a material ("beautyMTRL.plist").
#pragma once

#include <string>

#include "game/data/Catalogue.h"

struct BeautyMtrlData {
    int rowIndex = 0;  // also the product's id
    std::string name;
    int minutes = 0;
    int gold = 0;
    int material = 0;
    int level = 0;
    int quantity = 1;
};

class BeautyMtrlManager : public Catalogue<BeautyMtrlManager, BeautyMtrlData> {
public:
    BeautyMtrlManager();

    const BeautyMtrlData* getItemByID(int id) const { return at(id); }
    const BeautyMtrlData* getItemByBpMtrl(int materialId) const {
        return findBy(&BeautyMtrlData::material, materialId);
    }
};
