// The older way to the material table: straight through its rows.
#pragma once

#include <array>
#include <string>

#include "game/core/Plist.h"

class CmtrlItem {
public:
    // Binds both tables to the store's. Until then, and for the price table always, lookups find nothing.
    static SharedTable getData();
    static SharedTable getM_MTRITEMS() { return m_MTRITEMS; }
    static SharedTable getM_MTRITEMSPRICE() { return m_MTRITEMSPRICE; }

    // Each is null when no row matches.
    static const std::string* getName(int code);
    static const std::string* getImageName(int code);
    static const std::string* getUrl(int code) { return getImageName(code); }
    static const std::string* getCash(int level);
    static const std::string* getGold(int level);

    // Row positions drawn by the rows' weights; the second only among what gold can buy.
    static int getRandomVaildMtrl();
    static int getRandomVaildMtrlByGold();
    static int getRandomInVaildMtrl() { return 0; }
    // The material code of the row at a position; -1 when there is none.
    static int codeOfRow(int position);

private:
    static inline SharedTable m_MTRITEMS;
    static inline SharedTable m_MTRITEMSPRICE;
};

struct CmtrlManager {
    /// The ids of today's three discounted materials, as the older material list's reply gives them.
    static inline std::array<std::string, 3> g_toDayItem;

    static int getMtrlGoldBuyCd() { return 0; }
    static int getMtrlShopCanBuyGold() { return 0; }
};
