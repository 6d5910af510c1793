// The player levels at which the sub-menus open ("submenu_cap.plist").
#pragma once

#include "game/data/Singleton.h"

struct SubMenuCapData : Singleton<SubMenuCapData> {
    SubMenuCapData();

    int shop = 0;
    int employee = 0;
    int license = 0;
    int mtrlshop = 0;
    int cash = 0;
    int training = 0;
    int op = 0;
};
