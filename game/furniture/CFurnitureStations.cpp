/*
 * Works out where the user of a work station stands, as steps from a piece's tile to a
 * neighbouring one. generatePointOccupied goes by the mirror flag; getOccupiedTilePointByDirection
 * goes by the direction, so it can also tell back views apart and give them no tile. Setup runs
 * through the base class with the server row switched on.
 */
#include "game/furniture/CFurnitureStations.h"

namespace {

using enum TileDirection;

// The tile in front of a piece, to its left or its right as the picture shows it.
TilePos inFront(const Furniture& piece, TileDirection unmirrored, TileDirection mirrored) {
    return piece.getTilePos().neighbour(piece.getM_flipX() ? mirrored : unmirrored);
}

}  // namespace

bool CFurnitureStation::init(const FurnitureSetup& setup) {
    FurnitureSetup withRow = setup;
    withRow.loadDbRow = true;
    FurnitureFunc::init(withRow);
    return true;
}

std::optional<TilePos> CFurnitureCut::generatePointOccupied() const {
    if (!isMainFurniture()) return std::nullopt;
    return inFront(*this, DownLeft, DownRight);
}

// Asked of the second piece, this gives the main piece's answer; a main piece of another class
// gives none.
std::optional<TilePos> CFurnitureCut::getOccupiedTilePointByDirection() const {
    const Furniture& main = mainPiece();
    if (&main != this) {
        const auto* station = dynamic_cast<const CFurnitureCut*>(&main);
        return station ? station->getOccupiedTilePointByDirection() : std::nullopt;
    }
    switch (getDirection()) {
        case Facing::DownRight: return getTilePos().neighbour(DownLeft);
        case Facing::DownLeft: return getTilePos().neighbour(DownRight);
        default: return std::nullopt;
    }
}

std::optional<TilePos> CFurnitureFrontStation::generatePointOccupied() const {
    return inFront(*this, DownRight, DownLeft);
}

std::optional<TilePos> CFurnitureShampoo::generatePointOccupied() const {
    const Furniture* second = isMainFurniture() ? getLinkedFurniture() : nullptr;
    // A basin that has lost its second piece has nowhere for its user.
    if (!second) return std::nullopt;
    return second->getTilePos().neighbour(getM_flipX() ? UpLeft : UpRight);
}

std::optional<TilePos> CFurnitureShampoo::getOccupiedTilePointByDirection() const {
    const Furniture& main = mainPiece();
    const TilePos tile = main.getTilePos();
    switch (main.getDirection()) {
        // The second piece is one step up from the main one, so two steps reach the tile beyond it
        // without looking that piece up.
        case Facing::DownRight: return tile.neighbour(UpRight).neighbour(UpRight);
        case Facing::DownLeft: return tile.neighbour(UpLeft).neighbour(UpLeft);
        default: return std::nullopt;
    }
}

bool CFurnitureMtrl::init(const FurnitureSetup& setup) {
    CFurnitureStation::init(setup);
    // Set after the base init, so a station that is set up again does not keep its former key and
    // tile.
    m_key = m_tileX = m_tileY = kNoObject;
    m_time = -1;
    return true;
}
