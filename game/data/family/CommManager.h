// The ways of playing with a baby or bonding with a cat ("comm.plist").
#pragma once

#include <string>

#include "game/data/Catalogue.h"

struct CommData {
    int rowIndex = -1;
    int ex = -1;  // the id
    std::string hint;
    int ani_ready = -1;
    int ani_ok = -1;
    int ani_fail = -1;
    int type = -1;       // the swipe pattern
    int baby_type = -1;  // the growth step
};

class CommManager : public Catalogue<CommManager, CommData> {
public:
    CommManager();

    const CommData* getItemRandom() const;
    const CommData* getItemById(int ex) const { return findBy(&CommData::ex, ex); }
    // One of the rows for that growth step, drawn at random; a grown child plays as at the last step.
    const CommData* getItemByBabyType(int step) const;
};
