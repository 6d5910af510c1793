// The mystery boxes on sale ("BoxList.plist").
#pragma once

#include <string>

#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"

// The shop's section. A box belongs to the section whose number is its box type less 1.
enum class tMysteryShop : int { Random = 1, Set = 3 };

constexpr int boxTypeOf(tMysteryShop shop) { return static_cast<int>(shop) + 1; }

// What an opening of a box costs (`Cost_Type`); a set box is always bought with gems.
inline constexpr int kBoxCostGold = 0;
inline constexpr int kBoxCostGems = 1;

struct BoxListData {
    int rowIndex = -1;
    int boxType = -1;
    int boxId = kNoId;
    int price1 = -1;
    int price2 = -1;
    int price3 = -1;
    bool goldView = false;
    bool isNew = false;
    bool shortcut = false;  // its icon is on the heads-up display
    int costType = -1;      // kBoxCostGold or kBoxCostGems
    int sale = -1;
    std::string bigImage;
    std::string smallImage;
    std::string name;
};

class BoxListDataManager : public Catalogue<BoxListDataManager, BoxListData> {
public:
    BoxListDataManager();

    const BoxListData* getItemByBoxNum(int boxId) const { return findBy(&BoxListData::boxId, boxId); }
    const BoxListData* getItemByTypeAndID(int boxId) const { return getItemByBoxNum(boxId); }
    List getBoxListByType(int boxType) const { return listBy(&BoxListData::boxType, boxType); }
    List getBoxList() const { return highestFirst(getList(), &BoxListData::boxId); }
    const BoxListData* getBoxIconString() const { return findBy(&BoxListData::shortcut, true); }
    bool getBoxListTypeFindNew() const { return findBy(&BoxListData::isNew, true); }
    int getBoxListTypeCnt() const { return count(); }
    int getBoxListTypeFindCnt() const { return count(); }
};
