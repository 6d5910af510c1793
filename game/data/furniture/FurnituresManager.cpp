/*
 * Loads the furniture table, works out the shop tab of each record from its other fields, and
 * answers lookups and shop lists from those records. A lookup gives a pointer to a record or null,
 * and the queries for a single value turn a missing piece into a fallback. The lists of pieces are
 * filtered first and then ordered, by shop rank or by level. The list by category also consults
 * FurnitureOwnInven, so its result changes as the player upgrades pieces.
 */
#include "game/data/furniture/FurnituresManager.h"

#include <set>

#include "game/data/Columns.h"
#include "game/data/furniture/FurnitureOwnInven.h"

using Piece = FurnitureData;
using Sort = DECOSHOP_DP_SORT_KIND;

// The spelling of the names matters: learnXP and LearnXP are two columns that differ only in case.
// The shop tab has no column here because the constructor derives it.
const Columns<Piece> kColumns{
    {"ObjectNum", &Piece::ObjectNum},
    {"ImgNum", &Piece::ImgNum},
    {"Tile", &Piece::Tile},
    {"Level", &Piece::Level},
    {"Price", &Piece::Price},
    {"Price_cash", &Piece::Price_cash},
    {"Price_heart", &Piece::Price_heart},
    {"learnXP", &Piece::learnXP},
    {"work_point", &Piece::work_point},
    {"Sell", &Piece::Sell},
    {"Time", &Piece::Time},
    {"POP", &Piece::POP},
    {"Type", &Piece::Type},
    {"Name", &Piece::Name},
    {"Cut", &Piece::Cut},
    {"Cut_ment", &Piece::Cut_ment},
    {"kind_name", &Piece::kind_name},
    {"category_name", &Piece::category_name},
    {"Price_type", &Piece::Price_type},
    {"Kind", &Piece::Kind},
    {"category", &Piece::category},
    {"where", &Piece::where},
    {"NPC", &Piece::NPC},
    {"mtrl", &Piece::mtrl},
    {"Grade", &Piece::Grade},
    {"LearnXP", &Piece::LearnXP},
    {"EXP", &Piece::EXP},
    {"view", &Piece::view},
    {"Block", &Piece::Block},
    {"heartsort", &Piece::heartsort},
    {"sortnum", &Piece::sortnum},
    {"carereward", &Piece::carereward},
    {"standard_xp", &Piece::standard_xp},
    {"standard_gold", &Piece::standard_gold},
    {"DeliverTime", &Piece::DeliverTime},
    {"DelayTime", &Piece::DelayTime},
    {"IcMaxFurnitureNum", &Piece::IcMaxFurnitureNum},
    {"NewFurniture", &Piece::NewFurniture},
    {"OriFurniture", &Piece::OriFurniture},
    {"SetNum", &Piece::SetNum},
    {"spy_reward", &Piece::spy_reward},
    {"New", &Piece::New},
    {"sale_f", &Piece::sale_f},
    {"isBig", &Piece::isBig},
    {"Spin", &Piece::Spin},
    {"zone", &Piece::zone},
    {"cash_buff", &Piece::cash_buff},
    {"frame", &Piece::frame},
    {"FrameTime", &Piece::FrameTime},
    {"Location", &Piece::Location},
    {"Tier", &Piece::Tier},
};

constexpr int kHidden = -1;

// The New mark counts only under the New sort; under the others a piece needs to pass
// passesSortFilter alone.
static bool passesShopSort(const Piece& piece, Sort sort) {
    return (sort != Sort::New || piece.New == 1) && piece.passesSortFilter(sort);
}

static FurnituresManager::List inShopOrder(FurnituresManager::List list, Sort sort = Sort::Default,
                                           bool heart = false) {
    return lowestFirst(std::move(list), [=](const Piece& piece) { return piece.shopRank(sort, heart); });
}

// Whether the piece that this one is upgraded from is owned at its highest level.
static bool isUnlockedUpgrade(const Piece& piece) {
    // A piece without a grade is not an upgrade, so it has no original to look up.
    if (piece.Grade <= 0) return false;
    // getNotAmount also finds an entry whose count has dropped to 0, so the upgrade stays unlocked
    // when no copy of the original is left.
    const InvenFurnitureOwnInfo* original = FurnitureOwnInven::getInstance()->getNotAmount(piece.OriFurniture);
    return original && original->level >= original->data->IcMaxFurnitureNum;
}

FurnituresManager::FurnituresManager() : Catalogue(readRecords(Table::Furnitures, kColumns)) {
    // The tab depends on several columns, so it can be set only after the whole record is read;
    // getListCategory compares it later.
    for (Piece& piece : m_records) piece.decoShopTabKind = getDecoShopTabKind(piece);
}

eDECOSHOP_TAB_KIND FurnituresManager::getDecoShopTabKind(const Piece& piece) {
    using enum eDECOSHOP_TAB_KIND;
    // The order of the tests decides where a piece with several traits goes. A structure or a pet
    // with heartsort 3 lands in Heart, since that test comes before the pet test and the structure
    // test requires heartsort 0.
    if (piece.isStructure() && piece.heartsort == 0) return Structure;
    if (piece.heartsort > 0) return Heart;
    if (isPetFur(piece.Kind)) return Pet;
    if (piece.isInGarden()) return Garden;
    // Only the first zone slot counts here: zones 6, 1 give Life, while 1, 6 go on to the Salon or
    // Home choice.
    if (piece.zone.front() >= zone::kFirstHomeLife) return Life;
    return piece.where == Place::Salon ? Salon : Home;
}

const Piece* FurnituresManager::getItemByID(int id) const { return findBy(&Piece::ObjectNum, id); }

const Piece* FurnituresManager::getItemByIDWithTier(int id, int tier) const {
    return findIf([&](const Piece& piece) { return piece.ObjectNum == id && piece.Tier == tier; });
}

const Piece* FurnituresManager::getItemByKind(FurnitureKind kind) const { return findBy(&Piece::Kind, kind); }

const Piece* FurnituresManager::getItemByKindAndTier(FurnitureKind kind, int tier) const {
    return findIf([&](const Piece& piece) { return piece.Kind == kind && piece.Tier == tier; });
}

// The result is null only when the kind has no piece at all.
const Piece* FurnituresManager::getItemByKindAndBuyType(FurnitureKind kind, eBUY_TYPE type) const {
    const Piece* found = findIf([&](const Piece& piece) { return piece.Kind == kind && piece.Price_type == type; });
    return found ? found : getItemByKind(kind);
}

const Piece* FurnituresManager::getItemMinLevelByKind(FurnitureKind kind, int tier) const {
    // The list is already in shop order, so the first piece of the right tier is the one with the
    // lowest rank.
    for (const Piece* piece : getListByKind(kind))
        if (piece->Tier == tier) return piece;
    return nullptr;
}

Place FurnituresManager::getWhereByObjNum(int id) const {
    const Piece* piece = getItemByID(id);
    if (!piece) return Place::Both;
    // A structure keeps the place from its table row even when it stands in the garden.
    return piece->isInGarden() && !piece->isStructure() ? Place::Garden : piece->where;
}

bool FurnituresManager::getIsMatchZone(int id, ZONE_NUM wanted) const {
    const Piece* piece = getItemByID(id);
    if (!piece) return false;
    // The first empty slot ends the zone list, so in 1, 0, 6 the 6 is not seen. Asking for kNone
    // itself therefore gives false.
    const auto end = std::ranges::find(piece->zone, zone::kNone);
    return std::find(piece->zone.begin(), end, wanted) != end;
}

bool FurnituresManager::isCashFurniture(int id) const {
    // Id and price type are tested on the same record, so this does not depend on which record
    // getItemByID would give for the id.
    return findIf([id](const Piece& piece) { return piece.ObjectNum == id && piece.Price_type == eBUY_TYPE::Cash; });
}

eFURNITURE_CATEGORY FurnituresManager::getCategoryByCategoryName(const std::string& name) const {
    return fieldOr(findBy(&Piece::category_name, name), &Piece::category, furnitureCategory::kAll);
}

std::string FurnituresManager::getListCategoryName(eFURNITURE_CATEGORY category, bool functional) const {
    // This is a label, unlike the category number of the same name in furnitureCategory. It also
    // serves a category that no piece has.
    constexpr const char* kAll = "全部";
    if (category == furnitureCategory::kAll) return functional ? "功能性" : kAll;
    return fieldOr(findBy(&Piece::category, category), &Piece::category_name, kAll);
}

std::vector<eFURNITURE_CATEGORY> FurnituresManager::getListCategory(eDECOSHOP_TAB_KIND tab, eNPC_CATEGORY npc,
                                                                    Place place, bool twoFixed) const {
    using namespace furnitureCategory;
    // This flag outranks the tab, the visitor category and the place.
    if (twoFixed) return {kWindow, kDecoration};
    if (place == Place::Garden) return {kAll, kDecoration, kFloorTile};

    std::set<eFURNITURE_CATEGORY> found;
    // kAll is -1 and the set is ordered, so its button comes before the categories numbered from
    // 0.
    if (place != Place::Both) found.insert(kAll);
    for (const Piece& piece : m_records)
        if (piece.ObjectNum != kBabyBoxObjectNum && piece.decoShopTabKind == tab && !isOutTaskFur(piece.Kind) &&
            piece.NPC == npc && piece.where == place)
            found.insert(piece.category);

    // Takes out categories 0 to 4 and leaves kAll: -1, 1, 2, 7 becomes -1, 7.
    if (place == Place::Home || place == Place::Salon) found.erase(found.lower_bound(kDoor), found.upper_bound(kWall));
    // The test for an empty set is needed because std::next must not step past the end.
    if (place == Place::Both && !found.empty()) {
        const bool hasStructure = found.lower_bound(kDoor) != found.upper_bound(kWall);
        // With a structure category present, everything above 4 goes: 1, 3, 7 becomes 1, 3.
        // Without one, only the lowest category stays: 7, 9 becomes 7.
        found.erase(hasStructure ? found.upper_bound(kWall) : std::next(found.begin()), found.end());
    }
    return {found.begin(), found.end()};
}

FurnituresManager::List FurnituresManager::getListFurniture(Sort sort, eDECOSHOP_TAB_KIND tab,
                                                            eFURNITURE_CATEGORY category, eNPC_CATEGORY npc,
                                                            Place place, bool heart) const {
    const auto listed = [&](const Piece& piece) {
        // Every negative view hides a piece here, whereas the garden list drops only -1.
        return piece.view >= 0 && passesShopSort(piece, sort) && piece.isOnShopPage(tab, category, npc, place, heart);
    };
    // The heart flag has to reach the ranking as well as the page test, since shopRank takes it
    // into account.
    return inShopOrder(listIf(listed), sort, heart);
}

FurnituresManager::List FurnituresManager::getGardenFurnitureList(Sort sort, eFURNITURE_CATEGORY category) const {
    const auto listed = [&](const Piece& piece) {
        return piece.view != kHidden && passesShopSort(piece, sort) && piece.isInGardenCategory(category);
    };
    return inShopOrder(listIf(listed), sort);
}

FurnituresManager::List FurnituresManager::getListByCategory(eFURNITURE_NEW_KIND category, bool listedApart) const {
    // An unlocked upgrade must have view -1 and any other piece exactly 0. An upgrade still locked
    // is compared with 0, so its -1 keeps it out of the list.
    return inShopOrder(listIf([&](const Piece& piece) {
        return piece.isInCategory(category, listedApart) && piece.view == (isUnlockedUpgrade(piece) ? kHidden : 0);
    }));
}

FurnituresManager::List FurnituresManager::getListByPerItems(PetShopPage page) const {
    // The order must follow the numbers of PetShopPage, because the page is used as the index.
    constexpr std::array kKinds{FurnitureKind::Dog, FurnitureKind::Cat, FurnitureKind::BabyBox};
    const auto index = static_cast<std::size_t>(page);
    // A negative page becomes a huge unsigned index, so this one comparison catches both ends and
    // gives an empty list.
    return index < kKinds.size() ? lowestFirst(listBy(&Piece::Kind, kKinds[index]), &Piece::Level) : List();
}

FurnituresManager::List FurnituresManager::getListByLifeItems(int group) const {
    // Any group other than 0 means the salon zones, 11 to 15.
    const ZONE_NUM first = group == 0 ? zone::kFirstHomeLife : zone::kFirstSalonLife;
    const ZONE_NUM last = group == 0 ? zone::kLastHomeLife : zone::kLastSalonLife;
    List list;
    for (const Piece& piece : m_records)
        for (ZONE_NUM allowed : piece.zone)
            if (first <= allowed && allowed <= last) list.push_back(&piece);
    return lowestFirst(list, &Piece::Level);
}

FurnituresManager::List FurnituresManager::getListByKind(FurnitureKind kind) const {
    return inShopOrder(listBy(&Piece::Kind, kind));
}

FurnituresManager::List FurnituresManager::getListByLevel(int level) const {
    return inShopOrder(listIf([level](const Piece& piece) { return piece.Level == level && !piece.isStructure(); }));
}

FurnituresManager::List FurnituresManager::getSortListByLimitLevel(int level) const {
    List list = getListByLevel(level);
    // Erasing keeps the remaining pieces in the shop order that getListByLevel gave them.
    std::erase_if(list, fieldIs(&Piece::Kind, FurnitureKind::BabyBox));
    return list;
}

int FurnituresManager::getNextFurOpenLevel(int level) const {
    const List later = listIf([level](const Piece& piece) { return piece.Level > level && !piece.isStructure(); });
    // The minimum of an empty range is undefined, hence the test first. With pieces opening at 3,
    // 5 and 9, level 5 gives 9, since the filter wants a strictly higher level.
    return later.empty() ? 0 : std::ranges::min(later, {}, &Piece::Level)->Level;
}
