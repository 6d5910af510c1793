/*
 * Turns the layout texts of a map into furniture and tile records and back, and keeps each set in
 * a vector addressed by index. On reading, soundRows drops short and off-map rows; furniture must
 * then pass isWellFormed for its own values and accepts for its fit with the server's rows and the
 * records already kept. A rejected row is skipped and the rest still load. Running works are
 * rebuilt separately, into WorkInven, and leave the records alone.
 */
#include "game/map/LayoutRecords.h"

#include "game/core/ZamUtility.h"
#include "game/data/ClassLock.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/staff/WorkInven.h"
#include "game/net/ZamCallBack.h"
#include "game/net/ZamSendData.h"
#include "game/screens/quest/PopupTask.h"

#include <algorithm>
#include <limits>

namespace {

// The order must match toRow, and the last name counts the columns. Tile rows share the first
// three, so their kind is read through kType.
enum FurnitureColumn { kX, kY, kType, kKind, kSize, kDirection, kFurnitureColumns };
constexpr std::size_t kTileColumns = 3;

// The rows of a layout text that are long enough and name a tile of the map.
std::vector<std::vector<int>> soundRows(const std::string& text, std::size_t columns) {
    std::vector<std::vector<int>> rows;
    for (const JsonEntry& entry : ZamCallBack::getArrayFromJsonString(text).value_or(std::vector<JsonEntry>{})) {
        std::vector<int> row;
        for (const JsonEntry& value : entry.entries) row.push_back(value.number);
        // The length is tested first, since a shorter row may have no x or y to read; surplus
        // columns are ignored.
        if (row.size() >= columns && isOnMap({row[kX], row[kY]})) rows.push_back(std::move(row));
    }
    return rows;
}

bool isWellFormed(const tFURNITURE_DATA& record) {
    const Footprint size = record.objSize;
    // The size code decides the part count: 23 gives 2 * 3 = 6 and passes, while 20 gives 2 * 0 =
    // 0 and 99 gives 9 * 9 = 81, so both fail.
    const bool fitsItsParts = size.partCount() >= 1 && size.partCount() <= Footprint::kMaxParts;
    // Each part's picture is numbered on from the piece's.
    const bool canNumberThem = record.objType <= std::numeric_limits<int>::max() - Footprint::kMaxParts;
    return fitsItsParts && canNumberThem && record.objDirection >= Facing::DownRight &&
           record.objDirection <= Facing::UpRight;
}

template <class Record>
std::string textOf(const std::vector<Record>& records) {
    RequestList rows;
    for (const Record& record : records) rows.emplace_back(record.toRow());
    return ZamSendData::getJsonString(rows);
}

template <class Record>
const Record* recordAt(const std::vector<Record>& records, int index) {
    return index >= 0 && index < std::ssize(records) ? &records[index] : nullptr;
}

WorkData workOf(const FurnitureDbRow& row) {
    WorkData work;
    work.clerkKey = row.number(FurnitureField::ClerkKey);
    work.taskNumber = row.number(FurnitureField::Licence);
    work.gold = row.number(FurnitureField::WorkValue1);
    work.exp = row.number(FurnitureField::WorkValue2);
    work.timeLeft = row.number64(FurnitureField::WorkTime);
    work.furnitureKey = row.key();
    work.furnitureNumber = row.objectNum();
    if (const FurnitureData* item = FurnituresManager::getInstance()->getItemByID(row.objectNum()))
        work.targetKind = item->Kind;
    return work;
}

}  // namespace

// objOrder is not written, so a record read back from its text has order 0.
std::vector<int> tFURNITURE_DATA::toRow() const {
    return {tile.x, tile.y, objType, static_cast<int>(objNum), objSize.code, static_cast<int>(objDirection)};
}

std::string layoutText(const std::vector<tFURNITURE_DATA>& records) { return textOf(records); }

std::string layoutText(const std::vector<tTILE_INFO>& records) { return textOf(records); }

void cMsgFurnitureData::setFurnitureData(const std::string& text, const std::vector<FurnitureDbRow>& dbRows) {
    logLine("cMsgFurnitureData::setFurnitureData() start");
    // Must come before the loop, because accepts searches the kept records: a leftover outdoor
    // task would make the new row of its type look like a duplicate.
    releaseFurnitureData();
    for (const std::vector<int>& row : soundRows(text, kFurnitureColumns)) {
        const tFURNITURE_DATA record{
            {row[kX], row[kY]}, row[kType], FurnitureKind{row[kKind]}, {row[kSize]}, Facing{row[kDirection]}};
        if (isWellFormed(record) && accepts(record, dbRows)) m_records.push_back(record);
    }
    logLine("cMsgFurnitureData::setFurnitureData() end");
}

bool cMsgFurnitureData::accepts(const tFURNITURE_DATA& record, const std::vector<FurnitureDbRow>& dbRows) const {
    const int type = record.objType;
    if (type == 0 || objecttype::isScenery(type) || type == objecttype::kFrontWall) return false;
    const auto listsIt = [&](const FurnitureDbRow& row) {
        return row.objectNum() == type && row.tile() == record.tile;
    };
    // Without rows there is nothing to compare with, so the check is skipped instead of dropping
    // every such piece. Otherwise one row must match in both type and tile.
    if (isHasDbKey(record.objNum) && !dbRows.empty() && std::ranges::none_of(dbRows, listsIt)) return false;
    // An outdoor task type, 9000 to 9014, is kept once: the first accepted row wins, wherever the
    // later ones stand.
    return !(objecttype::isOutdoorTask(type) && getFurnitureDataByType(type));
}

void cMsgFurnitureData::addFurnitureData(const tFURNITURE_DATA& record) {
    logLine("cMsgFurnitureData::addFurnitureData() start");
    m_records.push_back(record);
    logLine("cMsgFurnitureData::addFurnitureData() end");
}

void cMsgFurnitureData::removeByTypeWithXY(int type, TilePos tile) {
    const ClassLock<cMsgFurnitureData> lock;
    // Takes out the first match only, whereas removeByType takes out every record of the type.
    const auto found = std::ranges::find_if(
        m_records, [&](const tFURNITURE_DATA& record) { return record.objType == type && record.tile == tile; });
    if (found != m_records.end()) m_records.erase(found);
}

void cMsgFurnitureData::removeByType(int type) {
    const ClassLock<cMsgFurnitureData> lock;
    std::erase_if(m_records, [type](const tFURNITURE_DATA& record) { return record.objType == type; });
}

void cMsgFurnitureData::resetFurnitureTask(const std::vector<FurnitureDbRow>& listFitems) {
    logLine("START __ void cMsgFurnitureData::resetFurnitureTask(list<msgpack::object>* listFitems)");
    logLine("태스크 정보를 다시 받아와서 갱신합니다.");
    WorkInven* works = WorkInven::getInstance();
    works->clearListWork();
    for (const FurnitureDbRow& row : listFitems) {
        const WorkData work = workOf(row);
        // A row without a positive clerk key counts as no running work, so it reaches neither the
        // popup nor the list.
        if (work.clerkKey <= 0) continue;
        if (auto* popup = ZamUtility::findScreen<PopupTask>(GAME_POPUP_STATE::TaskPopup)) popup->syncWith(work);
        works->work_add(work);
    }
    logLine("END ____ void cMsgFurnitureData::resetFurnitureTask(list<msgpack::object>* listFitems)");
}

const tFURNITURE_DATA* cMsgFurnitureData::getFurnitureDataByIdx(int index) const { return recordAt(m_records, index); }

const tFURNITURE_DATA* cMsgFurnitureData::getFurnitureDataByType(int type) const {
    const auto found = std::ranges::find(m_records, type, &tFURNITURE_DATA::objType);
    return found == m_records.end() ? nullptr : &*found;
}

tFURNITURE_DATA cMsgFurnitureData::recordOrZero(int index) const {
    const tFURNITURE_DATA* record = getFurnitureDataByIdx(index);
    // A default record has size code 1, so the 0 is set explicitly to keep a bad index from
    // reporting a single tile.
    return record ? *record : tFURNITURE_DATA{.objSize = {0}};
}

void cMsgTileMap::setTileMap(const std::string& text) {
    releaseTileMap();
    setTileMap(text, kGroundFloor);
}

// The floor comes from the caller because the text carries none. Earlier records stay, so several
// floors can be loaded in turn.
void cMsgTileMap::setTileMap(const std::string& text, int floor) {
    for (const std::vector<int>& row : soundRows(text, kTileColumns))
        m_records.push_back({{row[kX], row[kY]}, floor, row[kType]});
}

void cMsgTileMap::removeTileData(int index) {
    // A bad index is ignored. After a removal the later records move down by one index.
    if (getTileInfoByIdx(index)) m_records.erase(m_records.begin() + index);
}

const tTILE_INFO* cMsgTileMap::getTileInfoByIdx(int index) const { return recordAt(m_records, index); }

tTILE_INFO cMsgTileMap::recordOrZero(int index) const {
    const tTILE_INFO* record = getTileInfoByIdx(index);
    return record ? *record : tTILE_INFO{};
}
