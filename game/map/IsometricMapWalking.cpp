// Where people can walk, which tiles belong to the shop, and who stands where.
#include "game/map/CIsometricMap.h"

#include "game/character/GCharacter.h"
#include "game/character/GCharacterManager.h"
#include "game/character/behaviour/AStar.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/CFurnitureUtil.h"
#include "game/furniture/deco/DecoPop.h"
#include "game/map/MapContext.h"
#include "game/map/Scenery.h"
#include "game/scene/GameScene.h"

#include <algorithm>

namespace {

// Mark in m_accessArray for a target to which a search found no way.
constexpr int kUnreachable = 1;
// Marks an empty slot in a tile's character list, so 0 can't serve as a character's index there.
constexpr int kNobody = 0;
constexpr int kHangerArray = 3;

// Counts main parts only, so a piece covering several tiles appears once.
bool isDecoration(const Furniture& object) {
    return object.isMainFurniture() && !object.isFixed() && !CFurnitureUtil::isScenery(object.getKind()) &&
           !CFurnitureUtil::isWall(object.getKind());
}

}  // namespace

// Decides in a fixed order: walkways are open whatever stands on them, then an object on the floor
// settles the matter, and only then does the tile itself count.
bool CIsometricMap::isWalkable(TilePos tile, int characterIndex) const {
    const int kind = getTileArrayElement(tile);
    if ((mapcontext::isAtHome() ? kHomeScenery : kWorkScenery).isWalkway(kind)) return true;
    if (const Furniture* object = objectAt(tile, StackLayer::Floor)) return isWalkableThrough(*object, characterIndex);
    if (!isWallTile(tile)) return isFloorKind(kind);
    // A wall tile outside the rooms is open only if a wall on one of its sides has a door on the
    // room side.
    return isRealShopTile(tile) || std::ranges::any_of(kWallSides, [&](WallSide side) {
               return isOccupied(tile, wallLayer(side)) && getIsDoor(roomTileOf(tile, side));
           });
}

// Doors and rugs let everyone through. A seat lets through only the character whose stored key
// matches the piece; an index below 1 stands for no particular character and is refused.
bool CIsometricMap::isWalkableThrough(const Furniture& object, int characterIndex) const {
    if (object.getKind() == FurnitureKind::Door || object.getKind() == FurnitureKind::Rug) return true;
    if (characterIndex < 1 || !m_characterManager || !CFurnitureUtil::isSitOnFurniture(object.getKind())) return false;
    const GCharacter* character = m_characterManager->getM_character(characterIndex);
    // The key is read from the main part, so each tile of a larger seat gives the same answer.
    const auto* piece = dynamic_cast<const FurnitureFunc*>(&object.mainPiece());
    return character && piece && piece->getKeyForDB() == character->getM_furDbKey();
}

// Searches for a path and remembers failure, sparing later calls the costly search. The mark
// belongs to the target alone, so it also answers calls from another start.
bool CIsometricMap::checkAccessableTile(TilePos start, TilePos target) {
    bool isReachable = isOnMap(target) && m_accessArray[kGroundFloor][target] != kUnreachable;
    if (isReachable) {
        AStar search;
        search.init(this, start, target, 0);
        isReachable = search.getSolve(AStarNode::kNobody).has_value();
        if (!isReachable) m_accessArray[kGroundFloor].set(target, kUnreachable);
    }
    logText(isReachable ? "checkAccessableTile : TRUE" : "checkAccessableTile : FALSE");
    return isReachable;
}

// The floor number is checked before it is used as an index.
bool CIsometricMap::isRealShopTile(TilePos tile, int floor) const {
    return hasFloorNumber(floor) && m_roomArray[floor][tile] != kNoRoom;
}

// Unlike isCanMoveFurnitureAtTile, this also accepts tiles that currently show a sign.
bool CIsometricMap::isShopTileArea(TilePos tile, int floor) const {
    if (!isRealShopTile(tile, floor)) return false;
    const int kind = m_tileArray[floor][tile];
    return isFloorKind(kind) || tilekind::isSign(kind);
}

// Goes by the floor kind or a wall in the lowest layer, without asking for a room.
bool CIsometricMap::isShopArea(TilePos tile) const {
    const Furniture* lowest = objectAt(tile, StackLayer::Backdrop);
    return isFloorKind(getTileArrayElement(tile)) || (lowest && CFurnitureUtil::isWall(lowest->getKind()));
}

std::vector<Furniture*> CIsometricMap::searchAllShopDecoFurniture() const {
    std::vector<Furniture*> decoration;
    for (const TilePos tile : groundTiles()) {
        if (!isRealShopTile(tile)) continue;
        for (Furniture* object : objectsAt(tile))
            if (isDecoration(*object)) decoration.push_back(object);
    }
    return decoration;
}

// Reading the types also empties the pop-up's list, so a second call finds nothing until it is
// filled again. Fixed objects are left out of the result but cleared as well.
std::vector<int> CIsometricMap::searchAllShopDecoFurnitureObjectNum() const {
    std::vector<int> types;
    const DecoPop* decoPop = m_gameScene ? m_gameScene->getDecoPop() : nullptr;
    if (!decoPop) return types;
    for (const Furniture* object : decoPop->getDecoPopPoint()->getAllDecoFurnitures())
        if (!object->isFixed()) types.push_back(object->getType());
    decoPop->getDecoPopPoint()->removeAllDecoFurnitures();
    return types;
}

// Adds to the given list without clearing it. Ids and values alternate in the array, hence the
// step of 2. The result is the array's full length: three pairs give 6, though at most three types
// are added.
int CIsometricMap::getAllHangerType(std::vector<int>& types) const {
    const std::vector<int>& idsAndValues = m_dataArrays[kHangerArray];
    for (std::size_t at = 0; at < idsAndValues.size(); at += 2)
        if (const Furniture* object = m_furnitureMng->getFurniture(idsAndValues[at]); object && !object->isFixed())
            types.push_back(object->getType());
    return static_cast<int>(idsAndValues.size());
}

bool CIsometricMap::isCharacterExist(TilePos tile) const {
    return m_characterManager && m_characterManager->IsCharExist(tile.x, tile.y);
}

void CIsometricMap::setCharacterObjectIDFromTile(int characterIndex, TilePos tile) {
    if (GCharacter* character = m_characterManager ? m_characterManager->getM_character(characterIndex) : nullptr)
        character->setCurrentTile(tile);
}

// Characters fill a tile's slots from the front without gaps, so the count is also the next free
// slot. On a full tile the newcomer is not stored.
void CIsometricMap::pushCharacterArray(TilePos tile, int characterIndex) {
    const int used = getLengthCharacterArray(tile);
    if (CharacterSlots* slots = m_characterArray.find(tile); slots && used < kCharactersPerTile)
        (*slots)[used] = characterIndex;
}

// The first empty slot's position is the count; with no empty slot it equals kCharactersPerTile.
int CIsometricMap::getLengthCharacterArray(TilePos tile) const {
    const CharacterSlots& slots = m_characterArray[tile];
    return static_cast<int>(std::ranges::find(slots, kNobody) - slots.begin());
}

// On an empty tile the slot becomes -1, which spliceCharacterArray refuses with kNobody.
int CIsometricMap::popCharacterArray(TilePos tile) {
    return spliceCharacterArray(tile, getLengthCharacterArray(tile) - 1);
}

int CIsometricMap::spliceCharacterArray(TilePos tile, int slot) {
    CharacterSlots* slots = m_characterArray.find(tile);
    if (!slots || slot < 0 || slot >= kCharactersPerTile) return kNobody;
    // Saved before the shift overwrites it. The later entries then move up and the last slot is
    // cleared: taking slot 1 from 4, 7, 9, 0 returns 7 and leaves 4, 9, 0, 0.
    const int characterIndex = (*slots)[slot];
    *std::shift_left(slots->begin() + slot, slots->end(), 1) = kNobody;
    return characterIndex;
}

int CIsometricMap::deleteCharacterInfo(TilePos tile, int characterIndex) {
    // Removes every entry of this character and closes the gaps: taking 4 out of 4, 7, 4, 0 leaves
    // 7, 0, 0, 0. getLengthCharacterArray relies on there being no gaps.
    if (CharacterSlots* slots = m_characterArray.find(tile))
        std::ranges::fill(std::ranges::remove(*slots, characterIndex), kNobody);
    return getLengthCharacterArray(tile);
}
