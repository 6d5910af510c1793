/*
 * Holds the furniture the player owns, each entry linked to its catalogue record by id. The list
 * methods drop entries without a record, which lets the filters and sorting that follow read the
 * record unchecked. Shop lists then pass through inShopOrder. Changes by id and changes by key are
 * separate paths, since several entries may share an id. furniture_update runs the repair timer
 * and now and then puts a balloon on a worn piece.
 */
#include "game/data/furniture/FurnitureInven.h"

#include "game/data/ClassLock.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/items/MtrlInven.h"
#include "game/data/player/ZamRuleData.h"
#include "game/data/quest/QuestBook.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/FurnitureFunc.h"

namespace {

using Info = InvenFurnitureInfo;
using List = FurnitureInven::List;
using Sort = DECOSHOP_DP_SORT_KIND;

// A test of the entry's catalogue record; an entry without one never passes.
template <class Test>
auto piece(Test test) {
    // The null test comes first, so the given test can dereference the record freely.
    return [test](const Info& info) { return info.data && test(*info.data); };
}

// Expects entries that have a record. Filters before ranking, so hidden pieces are never sorted.
List inShopOrder(List list, Sort sort, bool heart = false) {
    std::erase_if(list, [sort](const Info* info) { return !info->data->passesSortFilter(sort); });
    return lowestFirst(std::move(list), [=](const Info& info) { return info.data->shopRank(sort, heart); });
}

// What is owned without being furniture that the player arranges.
bool isFixture(FurnitureKind kind) { return kind == FurnitureKind::BabyBox || isPetFur(kind) || isOutTaskFur(kind); }

// Relies on category numbers: those from kFirstFunctional up are functional, those below are
// decoration.
bool isFunctional(const FurnitureData& data) { return data.category >= furnitureCategory::kFirstFunctional; }

bool isForExtendedZone(FurnitureKind kind) {
    constexpr int kKindsPerBlock = 1000;
    constexpr std::array kBlocks{3, 7};
    // Integer division gives the thousands block: kind 3250 gives 3 and passes, as do 7000 to
    // 7999, while 4100 gives 4 and needs isExpandFur.
    return isExpandFur(kind) || std::ranges::count(kBlocks, static_cast<int>(kind) / kKindsPerBlock);
}

// Needs a level below the record's highest, a tab other than Life, and an entry in the material
// inventory for each listed id. Amounts of material are not compared here.
bool canUpgrade(const Info* info) {
    const FurnitureData& data = *info->data;
    return info->level < data.IcMaxFurnitureNum && data.decoShopTabKind != eDECOSHOP_TAB_KIND::Life &&
           std::ranges::all_of(data.mtrl, [](int id) { return MtrlInven::getInstance()->get(id); });
}

// The piece must have a balloon kind and an object found under its key. Fixtures, objects in use
// and those already showing a balloon are passed over, so a balloon is not replaced.
bool canAskForRepair(const Info* info) {
    if (info->data->getRepairBalloonKind() == RepairBalloon::None) return false;
    const FurnitureFunc* object = CFurnitureMng::sharedMng()->getFuncFurnitureWithKeyForDB(info->key);
    return object && !isFixture(object->getKind()) && !object->getBalloon() && !object->m_isUsing;
}

// Stops at 0 and keeps the emptied entry. The entry is returned even if nothing was taken, so a
// non-null result does not prove that the amount fell.
Info* takeOne(Info* info) {
    if (info && info->amount > 0) --info->amount;
    return info;
}

}  // namespace

// The record is looked up once, here; later changes to level or amount leave the link alone.
InvenFurnitureInfo::InvenFurnitureInfo(int key, int id, int level, int amount)
    : key(key), id(id), level(level), amount(amount), data(FurnituresManager::getInstance()->getItemByID(id)) {}

Info* FurnitureInven::getFurniture(int id) const { return findIf(linkedFieldIs(&FurnitureData::ObjectNum, id)); }

Info* FurnitureInven::getFurnitureForSell(int id, int key) const {
    // Id and key must both fit, as pieces of one id can have different keys, and at least one must
    // be left.
    return findIf([&](const Info& info) { return info.data && info.id == id && info.amount > 0 && info.key == key; });
}

Info* FurnitureInven::getByNo_Key(int key) const { return findBy(&Info::key, key); }

Info* FurnitureInven::getFurnitureByKind(FurnitureKind kind) const {
    return findIf(linkedFieldIs(&FurnitureData::Kind, kind));
}

// Matches entries whose amount is 0, whereas getFurnitureForSell wants one above 0.
Info* FurnitureInven::getFurnitureByObjIDAndTier(int id, int tier) const {
    return findIf(
        [&](const Info& info) { return info.data && info.id == id && info.amount == 0 && info.data->Tier == tier; });
}

bool FurnitureInven::checkOpenQuest(int id, int count) const {
    // One entry must hold the whole count: entries of 2 and 1 with the same id do not satisfy a
    // count of 3.
    return findIf([&](const Info& info) { return info.data && info.id == id && info.amount >= count; });
}

// Counts entries, not amounts, so an entry with amount 5 adds 1.
int FurnitureInven::getHaveFurnitureCount() const {
    return static_cast<int>(listIf(piece([](const FurnitureData& data) { return !isFixture(data.Kind); })).size());
}

int FurnitureInven::getHavePetCount() const {
    return static_cast<int>(listIf(piece([](const FurnitureData& data) { return isPetFur(data.Kind); })).size());
}

// Level 1 gives 0 and level 4 gives 3; levels below 1 also give 0.
int FurnitureInven::getBonusByLevel(int level) { return std::max(0, level - 1); }

// With alwaysNew an entry is appended even if the id is owned, which is how one id comes to have
// several entries. Otherwise the entry found is overwritten, key included.
Info* FurnitureInven::set(bool alwaysNew, int key, int id, int level, int amount) {
    Info* info = alwaysNew ? nullptr : get(id);
    if (!info) return append({key, id, level, amount});
    info->key = key;
    info->level = level;
    info->amount = amount;
    return info;
}

Info* FurnitureInven::add(int key, int id, int level, int amount) {
    Info* info = get(id);
    if (!info) return append({key, id, level, amount});
    // The amount is a new total, not an increase, and the existing key and level stay as they
    // were.
    info->amount = amount;
    return info;
}

Info* FurnitureInven::addAmount(int key, int id, int level) {
    // An owned entry with 2 becomes 3; a missing one counts as 0 and is created with 1.
    return add(key, id, level, fieldOr(get(id), &Info::amount, 0) + 1);
}

// Goes by key where addAmount goes by id, so two pieces of the same id keep separate entries.
Info* FurnitureInven::addAmountFunc(int key, int id, int level) {
    Info* info = getByNo_Key(key);
    if (!info) return append({key, id, level, 1});
    ++info->amount;
    return info;
}

Info* FurnitureInven::reduceAmount(int id) { return takeOne(get(id)); }

Info* FurnitureInven::reduceAmountFunc(int key) { return takeOne(getByNo_Key(key)); }

void FurnitureInven::clear() {
    clearDatas();  // the candidates point into the entries that go now
    Holding::clear();
}

// Any kind other than Functional and Decoration lists both. noOutdoor affects the functional list
// alone.
List FurnitureInven::getList(LIST_FURN_KIND kind, bool noOutdoor) const {
    return listIf(piece([=](const FurnitureData& data) {
        if (kind == LIST_FURN_KIND::Functional) return isFunctional(data) && !(noOutdoor && isOutTaskFur(data.Kind));
        return kind != LIST_FURN_KIND::Decoration || !isFunctional(data);
    }));
}

List FurnitureInven::getListByKind(eFURNITURE_NEW_KIND category, bool listedApart) const {
    return listIf(piece([=](const FurnitureData& data) { return data.isInCategory(category, listedApart); }));
}

List FurnitureInven::getMyFurnitureListByKind(eFURNITURE_CATEGORY category) const {
    return listIf(linkedFieldIs(&FurnitureData::category, category));
}

List FurnitureInven::getExtendZoneFurnitureList(Sort sort) const {
    return inShopOrder(listIf(piece([](const FurnitureData& data) { return isForExtendedZone(data.Kind); })), sort);
}

List FurnitureInven::getGardenFurnitureList(Sort sort, eFURNITURE_CATEGORY category) const {
    // Decorations and floor tiles are hidden at amount 0, while other garden pieces stay listed.
    const bool storedOnly = category == furnitureCategory::kDecoration || category == furnitureCategory::kFloorTile;
    const auto listed = [&](const Info& info) {
        return info.data && info.data->isInGardenCategory(category) && !(storedOnly && info.amount == 0);
    };
    return inShopOrder(listIf(listed), sort);
}

List FurnitureInven::getListMyFurniture(Sort sort, eDECOSHOP_TAB_KIND tab, eFURNITURE_CATEGORY category,
                                        eNPC_CATEGORY npc, Place place, bool heart) const {
    const auto listed = [&](const Info& info) {
        if (!info.data) return false;
        const FurnitureKind kind = info.data->Kind;
        if (kind == FurnitureKind::FloorTile || kind == FurnitureKind::Wall || isOutTaskFur(kind)) return false;
        // Functional pieces are listed even at amount 0; decorations need at least one.
        return (isFunctional(*info.data) || info.amount > 0) &&
               info.data->isOnShopPage(tab, category, npc, place, heart);
    };
    return inShopOrder(listIf(listed), sort, heart);
}

std::vector<const FurnitureData*> FurnitureInven::getListFurniture(Sort sort, eDECOSHOP_TAB_KIND tab,
                                                                   eFURNITURE_CATEGORY category, eNPC_CATEGORY npc,
                                                                   Place place) const {
    std::vector<const FurnitureData*> records;
    // Passes false for heart, so heart furniture is left out. Two entries with the same id yield
    // the same record twice.
    for (const Info* info : getListMyFurniture(sort, tab, category, npc, place, false)) records.push_back(info->data);
    return records;
}

List FurnitureInven::ableToUpgradeAll() const {
    // getList comes first because canUpgrade reads the record without a check.
    List list = getList(LIST_FURN_KIND::Functional, true);
    std::erase_if(list, std::not_fn(canUpgrade));
    return list;
}

// Gives at most one entry, the first upgradable one that uses the material.
List FurnitureInven::ableToUpgrade(int mtrlId, LIST_FURN_KIND, bool) const {
    for (Info* info : ableToUpgradeAll())
        if (std::ranges::count(info->data->mtrl, mtrlId)) return {info};
    return {};
}

List FurnitureInven::getHighLevelFuncFurniture(LIST_FURN_KIND kind, bool noOutdoor) const {
    // Sorted by the catalogue's Level, not the entry's own. The tail is then cut until it ties
    // with the head: 9, 9, 7, 4 leaves 9, 9.
    List list = highestFirst(getList(kind, noOutdoor), [](const Info& info) { return info.data->Level; });
    while (!list.empty() && list.back()->data->Level < list.front()->data->Level) list.pop_back();
    return list;
}

int FurnitureInven::getRandomIdInInven(LIST_FURN_KIND kind) const {
    const Info* info = pickRandom(getList(kind, false));
    return info ? info->data->mtrl[randomIndex(info->data->mtrl.size())] : kNoId;
}

// The value is kept on the entry itself, so pushing an id again changes what its earlier candidate
// yields too.
Info* FurnitureInven::pushDatas(int id, int value) {
    Info* info = findBy(&Info::id, id);
    if (!info) return nullptr;
    info->taskValue = value;
    return m_cashTaskCandidates.emplace_back(info);
}

int FurnitureInven::getCashTaskFromDatas() const {
    const auto bonus = [](const Info* info) { return fieldOr(info->data, &FurnitureData::cash_buff, -1); };
    // The empty case is handled first because std::ranges::max needs an element. With bonuses 5,
    // 20 and 10 the second candidate's value is returned; on a tie the one pushed first wins.
    return m_cashTaskCandidates.empty() ? -1 : std::ranges::max(m_cashTaskCandidates, {}, bonus)->taskValue;
}

Info* FurnitureInven::getPossibleRepairNeedState() const {
    List list = getList(LIST_FURN_KIND::Functional, false);
    std::erase_if(list, std::not_fn(canAskForRepair));
    return pickRandom(list);
}

void FurnitureInven::furniture_update(float dt) {
    const ClassLock<FurnitureInven> lock;
    // Returns before time is added, so the repair wait stands still during the tutorial.
    if (QuestBook::getInstance()->IsTutorialQuest()) return;
    m_repairElapsed += dt;
    m_repairTick += dt;
    // Time builds up on each call, but the due test below runs only once the tick reaches 1.
    if (m_repairTick < 1) return;
    m_repairTick = 0;
    if (!isRepairDue()) return;

    // Reset before a piece is sought, so the wait starts over even when none can take a balloon.
    m_repairTarget = 0;
    m_repairElapsed = 0;
    const Info* worn = getPossibleRepairNeedState();
    if (!worn) return;
    CFurnitureMng& furniture = *CFurnitureMng::sharedMng();
    // The same lookup succeeded in canAskForRepair, which is why the object is not tested again.
    furniture.createBalloon(furniture.getFuncFurnitureWithKeyForDB(worn->key),
                            static_cast<int>(worn->data->getRepairBalloonKind()));
}

bool FurnitureInven::isRepairDue() {
    constexpr int kHighestDraw = 100;
    const ZamRuleData& rules = *ZamRuleData::sharedData();
    if (m_repairElapsed < static_cast<float>(rules.repair_min_delay)) return false;
    // 0 means not drawn yet. The target is kept between calls, so with delays of 60 and 180 a draw
    // of 95 holds until 95 has elapsed.
    if (m_repairTarget == 0) m_repairTarget = Random::between(rules.repair_min_delay, rules.repair_max_delay);
    // The chance is rolled only once the target is reached. A failed roll keeps target and elapsed
    // time, so it is tried again at the next tick.
    return m_repairElapsed >= static_cast<float>(m_repairTarget) &&
           Random::between(0, kHighestDraw) <= rules.repair_rate;
}
