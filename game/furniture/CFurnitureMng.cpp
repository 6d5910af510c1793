// Creating objects, finding them, and the server's rows.
#include "game/furniture/CFurnitureMng.h"

#include "game/character/balloon/CStateBalloon.h"
#include "game/core/ZamUtility.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/staff/TaskManager.h"
#include "game/data/world/RoomDataManager.h"
#include "game/furniture/CFurnitureUtil.h"
#include "game/map/CIsometricMap.h"
#include "game/map/MapContext.h"

#include <algorithm>

namespace {

// Baby boxes have this many numbered pictures whatever their size says.
constexpr int kBabyPictureCount = 6;

// Where a newly bought item first appears in a zone that has its own spot.
struct InstallSpot {
    ZONE_NUM zone;
    TilePos tile;
};
// Used for every zone that is not in the table below.
constexpr TilePos kIndoorInstallTile{17, 35};
constexpr InstallSpot kInstallSpots[] = {{2, {11, 49}},  {6, {12, 75}},  {7, {6, 60}},   {8, {23, 73}},
                                         {9, {30, 59}},  {10, {23, 73}}, {11, {12, 75}}, {12, {6, 60}},
                                         {13, {23, 73}}, {14, {30, 59}}, {15, {23, 73}}};

// Chooses the class of the new object. A kind that is not listed becomes functional furniture, so
// a new kind of plain decoration has to be added to the first group. The returned Ref takes its
// hold before the temporary one is destroyed, so the object is never without an owner.
Ref<Furniture> newObject(FurnitureKind kind) {
    switch (kind) {
        case FurnitureKind::Door:
        case FurnitureKind::Window:
        case FurnitureKind::Decoration:
        case FurnitureKind::Wall: return makeRef<CFurniture>().get();
        case FurnitureKind::BabyBox: return makeRef<CFurnitureBaby>().get();
        case FurnitureKind::Dog:
        case FurnitureKind::Cat: return makeRef<CFurniturePet>().get();
        default: return makeRef<CFurnitureFunc>().get();
    }
}

// The result points into the given vector and is valid only until that vector is replaced or has
// rows erased.
template <class Test>
const FurnitureDbRow* findRow(const std::vector<FurnitureDbRow>& rows, Test test) {
    const auto found = std::ranges::find_if(rows, test);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

// Made on the first call and never deleted, so the pointer stays valid until the program ends.
CFurnitureMng* CFurnitureMng::sharedMng() {
    static auto* const instance = new CFurnitureMng;
    return instance;
}

CFurnitureMng::CFurnitureMng() { logLine("CFurnitureMng constructor\n"); }

CFurnitureMng::~CFurnitureMng() = default;

bool CFurnitureMng::init() {
    // The list is swapped out before its objects are released, so a destructor that asks the
    // manager sees an empty list and not one that is half destroyed.
    std::exchange(m_furnitureObjectIDList, {});
    removeAllBalloon();
    m_funcDbList.clear();
    return true;
}

// Unlike init(), this leaves the rows and balloons alone. With the list empty, the ids of new
// objects start at 0 again, so ids kept from before must not be used.
void CFurnitureMng::furnitureInit() {
    if (Node* layer = CIsometricMap::sharedMap()->getObjectLayer()) layer->removeAllChildren();
    std::exchange(m_furnitureObjectIDList, {});
}

// Every creation path ends here. The id is set here and replaces whatever the setup held. The
// object joins the list only after its init(), so looking up its id during init() finds nothing.
// Appending at the end keeps the ids in ascending order.
int CFurnitureMng::add(Furniture* furniture, FurnitureSetup setup) {
    setup.id = getObjectIdForNewFurniture();
    furniture->init(setup);
    m_furnitureObjectIDList.emplace_back(furniture);
    return setup.id;
}

int CFurnitureMng::furnitureCreateByFurnitureType(int type, int imgNum, TilePos tile, Facing direction, Footprint size,
                                                  FurnitureKind kind) {
    return furnitureCreateAs(newObject(kind), type, imgNum, tile, direction, size, kind);
}

int CFurnitureMng::furnitureCreateAs(const Ref<Furniture>& object, int type, int imgNum, TilePos tile, Facing direction,
                                     Footprint size, FurnitureKind kind) {
    // Set before add(), because that runs init() and the facing should already be in place by
    // then.
    object->setDirection(direction);
    return add(object, {.name = CFurnitureUtil::pictureName(imgNum),
                        .kind = kind,
                        .type = type,
                        .tile = tile,
                        .size = size,
                        .flipX = isMirrored(direction),
                        .loadDbRow = true});
}

// Tile, size and loadDbRow keep the defaults of the setup, and the picture name is used as given
// and not built from a number.
int CFurnitureMng::furnitureCreate(int type, const std::string& name, FurnitureKind kind, bool flipX) {
    return add(makeRef<CFurniture>(), {.name = name, .kind = kind, .type = type, .flipX = flipX});
}

// Links the two pieces in both directions. If either id is unknown nothing is changed, so a pair
// is never linked from one side only.
void CFurnitureMng::furnitureBind2(int mainId, int secondId) {
    Furniture* main = getFurniture(mainId);
    Furniture* second = getFurniture(secondId);
    if (!main || !second) return;
    main->setSubFurniture(secondId);
    second->setMainFurniture(mainId);
}

// The extra Ref keeps the object alive while the list closes the gap. If it is the last one, the
// destructor runs on return, when lookups work again. An object that is not in the list is left as
// it is.
void CFurnitureMng::deleteObjectFromList(Furniture* furniture) {
    const Ref<Furniture> diesAfterTheListIsWhole = furniture;
    std::erase(m_furnitureObjectIDList, furniture);
}

// Lists the pictures a piece needs: one for each part, numbered upwards from imgNum, then the
// variants. A chair with a back, imgNum 100 and two parts needs pictures 100 and 101 and the "B"
// picture of 100. The clamp gives at least one picture even for a size without parts.
std::vector<std::string> CFurnitureMng::picturesOf(FurnitureKind kind, int type, int imgNum, Footprint size) {
    std::vector<std::string> names;
    const int count =
        kind == FurnitureKind::BabyBox ? kBabyPictureCount : std::clamp(size.partCount(), 1, Footprint::kMaxParts);
    for (int part = 0; part < count; ++part) names.push_back(CFurnitureUtil::pictureName(imgNum + part));

    // The tests are independent, so a piece can need several variants. Each is built from imgNum
    // itself, not from the numbers of the further parts.
    const std::pair<bool, const char*> variants[] = {{isChairBackFur(kind), "B"},
                                                     {TaskManager::getInstance()->isNeedSpChange(kind), "M"},
                                                     {kind == FurnitureKind::BabyBox, "C"},
                                                     {FurnituresManager::getInstance()->isFourDir(type), "T"}};
    for (const auto& [isNeeded, suffix] : variants)
        if (isNeeded) names.push_back(CFurnitureUtil::pictureName(imgNum, suffix));
    return names;
}

int CFurnitureMng::loadFurnitureDownloadResource(FurnitureKind kind, int type, int imgNum, Footprint size,
                                                 const ResourceRequest& request) {
    logLine("CFurnitureMng::loadFurnitureDownloadResource() -> kind = %d, type = %d, imgNum = %d, size = %d", kind,
            type, imgNum, size.code);
    int missing = 0;
    // The loop does not stop at the first missing file, because the check also queues the
    // download, and every picture has to be requested. A result of 0 means that all are ready.
    for (const std::string& name : picturesOf(kind, type, imgNum, size))
        if (!ZamUtility::isExistResourceFile("/Furniture", name + ".png", request.silent, request.target,
                                             request.arrived))
            ++missing;
    logLine("CFurnitureMng::loadFurnitureDownloadResource() end");
    return missing;
}

int CFurnitureMng::loadFurniture(FurnitureKind kind, int type, int imgNum, Footprint size) {
    logLine("CFurnitureMng::loadFurniture() -> kind = %d, type = %d, imgNum = %d, size = %d", kind, type, imgNum,
            size.code);
    return 0;
}

// The cast drops scenery and other plain objects. The pointers hold no reference, so they are good
// only while the objects stay in the list.
std::vector<FurnitureFunc*> CFurnitureMng::getFuncFurnitures() const {
    std::vector<FurnitureFunc*> pieces;
    for (Furniture* object : m_furnitureObjectIDList)
        if (auto* piece = dynamic_cast<FurnitureFunc*>(object)) pieces.push_back(piece);
    return pieces;
}

// Only the main piece of a pair is kept, so furniture made of two objects counts once.
std::vector<FurnitureFunc*> CFurnitureMng::mainPieces(FurnitureKind kind) const {
    std::vector<FurnitureFunc*> pieces = getFuncFurnitures();
    std::erase_if(pieces,
                  [kind](const Furniture* piece) { return !piece->isMainFurniture() || piece->getKind() != kind; });
    return pieces;
}

// One more than the last id, which keeps the list sorted for getFurniture(). Gaps are not filled:
// ids 0, 1 and 4 give 5. Once the object with id 4 is deleted the next id is 2, so an id can come
// back for a different object.
int CFurnitureMng::getObjectIdForNewFurniture() const {
    return m_furnitureObjectIDList.empty() ? 0 : m_furnitureObjectIDList.back()->getM_objectID() + 1;
}

// A binary search, which works only while ids ascend through the list. Code that inserts anywhere
// but at the end, or reorders the list, would make existing objects impossible to find. Negative
// ids give null at once.
Furniture* CFurnitureMng::getFurniture(int id) const {
    if (id < 0) return nullptr;
    const auto idOf = [](const Ref<Furniture>& object) { return object->getM_objectID(); };
    const auto found = std::ranges::lower_bound(m_furnitureObjectIDList, id, {}, idOf);
    return found != m_furnitureObjectIDList.end() && idOf(*found) == id ? found->get() : nullptr;
}

FurnitureFunc* CFurnitureMng::getFuncFurniture(int id) const { return dynamic_cast<FurnitureFunc*>(getFurniture(id)); }

// Kinds without a server key are passed over before their key is compared. A negative key matches
// nothing, so this cannot be used to find a piece by such a key.
FurnitureFunc* CFurnitureMng::getFuncFurnitureWithKeyForDB(int key) const {
    if (key < 0) return nullptr;
    for (FurnitureFunc* piece : getFuncFurnitures())
        if (isHasDbKey(piece->getKind()) && piece->getKeyForDB() == key) return piece;
    return nullptr;
}

ZamSpriteMap* CFurnitureMng::getFurnitureBitmap(int id) const {
    const Furniture* object = getFurniture(id);
    return object ? object->getM_sprite() : nullptr;
}

Furniture* CFurnitureMng::getLinkedFurniture(int id) const {
    const Furniture* object = getFurniture(id);
    return object ? object->getLinkedFurniture() : nullptr;
}

Furniture* CFurnitureMng::getSelectedFurniture() const {
    return getFurniture(CIsometricMap::sharedMap()->getM_selectedFurnitureID());
}

// Asks the map which id lies on this layer of the tile, so it sees only what has been entered in
// the map.
Furniture* CFurnitureMng::getFurnitureByTileXY(TilePos tile, StackLayer layer) const {
    return getFurniture(CIsometricMap::sharedMap()->getElementFurnitureArray(tile, layer));
}

// Compares the objects' own tiles and does not consult the map. When several objects share a tile,
// the one created first is returned; dbKeyOnly passes over those whose kind has no server key.
Furniture* CFurnitureMng::getFurnitureByTileXYFromList(TilePos tile, bool dbKeyOnly) const {
    for (Furniture* object : m_furnitureObjectIDList)
        if (object->getTilePos() == tile && (!dbKeyOnly || isHasDbKey(object->getKind()))) return object;
    return nullptr;
}

std::optional<FurnitureKind> CFurnitureMng::getFurnitureKind(int id) const {
    const Furniture* object = getFurniture(id);
    return object ? std::optional{object->getKind()} : std::nullopt;
}

// Fixed objects give -1 just as unknown ids do, so -1 does not prove that the object is gone.
int CFurnitureMng::getCFurnitureType(int id) const {
    const Furniture* object = getFurniture(id);
    return object && !object->isFixed() ? object->getType() : -1;
}

bool CFurnitureMng::getCFurnitureFlipX(int id) const {
    const Furniture* object = getFurniture(id);
    return object && object->getM_flipX();
}

std::optional<Facing> CFurnitureMng::getCFurnitureDirection(int id) const {
    const Furniture* object = getFurniture(id);
    return object ? std::optional{object->getDirection()} : std::nullopt;
}

Footprint CFurnitureMng::getFurnitureSizeByID(int id) const {
    const Furniture* object = getFurniture(id);
    return object ? object->getSize() : Footprint{};
}

int CFurnitureMng::getFurnitureCount(FurnitureKind kind) const { return static_cast<int>(mainPieces(kind).size()); }

// Chooses the item's own first zone only if the item belongs to the place shown, that zone is the
// garden or one of the life zones, and the most recently opened room has reached it. Otherwise the
// item goes to the base zone of the home or salon.
int CFurnitureMng::getFurnitureInstZone(int type) const {
    const ZONE_NUM baseZone = mapcontext::isAtHome() ? zone::kHome : zone::kSalon;
    const FurnitureData* item = FurnituresManager::getInstance()->getItemByID(type);
    if (!item || (item->where != Place::Both && item->where != mapcontext::shownPlace())) return baseZone;
    // Requires that the item lists at least one zone, as front() of an empty list is undefined.
    const ZONE_NUM first = item->zone.front();
    const bool isOutdoors = first == zone::kGarden || (first >= zone::kFirstHomeLife && first <= zone::kLastSalonLife);
    return isOutdoors && RoomDataManager::getInstance()->getIsZoneOpened(mapcontext::recentOpenRoom(), first)
               ? first
               : baseZone;
}

// Zone 7 gives tile (6, 60); zone 5 is not in the table and gives the indoor tile (17, 35).
TilePos CFurnitureMng::getFurnitureInstPosByZone(int zone) const {
    const auto spot = std::ranges::find(kInstallSpots, zone, &InstallSpot::zone);
    return spot == std::end(kInstallSpots) ? kIndoorInstallTile : spot->tile;
}

// Valid indexes are 0 to 2; others give 0 instead of reading outside the array.
int CFurnitureMng::GetFuncFuniCount(int index) const {
    return index >= 0 && index < kClerkJobCount ? m_funcCount[index] : 0;
}

// The tile alone is not enough, since rows also name their map and the same coordinates can occur
// on another one. The pointer is good until the rows are next replaced or erased.
const FurnitureDbRow* CFurnitureMng::getInfoFurnitureFunc(TilePos tile, Place map) const {
    return findRow(m_funcDbList, [&](const auto& row) { return row.tile() == tile && Place{row.map()} == map; });
}

const FurnitureDbRow* CFurnitureMng::getInfoFurnitureFunc(int key) const {
    return findRow(m_funcDbList, [key](const auto& row) { return row.key() == key; });
}

// Looks for the piece by key first and by tile second. It updates the piece only, not the stored
// row list, and changes nothing when it returns false.
bool CFurnitureMng::renewDbRow(const FurnitureDbRow& row) {
    FurnitureFunc* piece = getFuncFurnitureWithKeyForDB(row.key());
    if (!piece) {
        // A piece that was just bought has no key yet, and is known by its tile.
        piece = dynamic_cast<FurnitureFunc*>(getFurnitureByTileXYFromList(row.tile(), true));
        // The type must agree and the piece must still be unsaved; otherwise the row could
        // overwrite the data of a different piece that stands on that tile.
        if (!piece || piece->getType() != row.objectNum() || piece->getKeyForDB() != FurnitureDbRow::kUnsavedKey)
            return false;
    }
    piece->setDataForDBlist(row);
    return true;
}

void CFurnitureMng::removeFromFuncListByDbKey(int key) {
    const auto found = std::ranges::find(m_funcDbList, key, &FurnitureDbRow::key);
    // The sign test keeps a negative key from erasing a row that happens to carry the same value.
    // Only the first row with the key is removed.
    if (key >= 0 && found != m_funcDbList.end()) m_funcDbList.erase(found);
}

// An empty optional means that the place shown has no row for the tile, which differs from a row
// whose time text is empty.
std::optional<std::string> CFurnitureMng::getCompleteTime(TilePos tile) const {
    const FurnitureDbRow* row = getInfoFurnitureFunc(tile, mapcontext::shownPlace());
    return row ? std::optional{row->text(FurnitureField::CompleteTime)} : std::nullopt;
}

// Counts the server's rows, not the objects, so a box is included even if no object for it is on
// the map shown.
int CFurnitureMng::getBabyFurnitureCount() const {
    return static_cast<int>(std::ranges::count(m_funcDbList, objecttype::kBabyBox, &FurnitureDbRow::objectNum));
}
