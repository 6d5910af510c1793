// Lookups, counts and signs that the salon's stations and the older screens ask of the manager.
#include "game/furniture/CFurnitureMng.h"

#include "game/character/balloon/BalloonKind.h"
#include "game/character/balloon/CStateBalloon.h"
#include "game/data/Query.h"

#include <algorithm>

namespace {

// The kind that cats act at, and the kind whose pieces call for their care.
constexpr FurnitureKind kCatActionKind = FurnitureKind::FirstFunctional;
constexpr int kNoKind = -1;

// A pair or a block counts once, through its main piece. The cast leaves out doors, walls and
// other objects that are not usable furniture.
bool isMainFunctional(const Furniture* object) {
    return object->isMainFurniture() && dynamic_cast<const FurnitureFunc*>(object);
}

}  // namespace

void CFurnitureMng::AddFuncFuniCount(int index) {
    // An index outside the clerk jobs is ignored, so callers need not check it first.
    if (index >= 0 && index < kClerkJobCount) ++m_funcCount[index];
}

cZamSprite* CFurnitureMng::getFurnitureBubble(int id) {
    Furniture* object = getFurniture(id);
    return object ? object->getM_bSprite() : nullptr;
}

cZamSprite* CFurnitureMng::getFurnitureMtrlBox(int id) {
    Furniture* object = getFurniture(id);
    return object ? object->getM_bMtrlBoxSprite() : nullptr;
}

cZamSprite* CFurnitureMng::getMaterialBubble(int id, int type) {
    Furniture* object = getFurniture(id);
    return object ? object->getM_MaterialSprite(type) : nullptr;
}

void CFurnitureMng::getFurnitureBubbleRemove(int id) {
    if (Furniture* object = getFurniture(id)) object->remove_bSprite();
}

void CFurnitureMng::getFurnitureMtrlBoxRemove(int id) {
    if (Furniture* object = getFurniture(id)) object->remove_bMtrlBoxSprite();
}

void CFurnitureMng::getFurnitureMaterialRemove(int id) {
    if (Furniture* object = getFurniture(id)) object->remove_spSprite();
}

float CFurnitureMng::getCFurnitureScale(int id) const {
    const Furniture* object = getFurniture(id);
    // Zero stands for an unknown id; a piece whose scale was never changed has 1.
    return object ? object->getM_scale() : 0;
}

Furniture* CFurnitureMng::getOccupiedFurniture(int id) const {
    const FurnitureFunc* piece = getFuncFurniture(id);
    // The flag and the id both come from the main piece, so asking with the id of any part gives
    // the same result.
    return piece && piece->getIsHasOccupied() ? getFurniture(piece->getOccupiedFurnitureId()) : nullptr;
}

void CFurnitureMng::removeLastFurnitureObject(unsigned n) {
    logLine("CFurnitureMng::removeLastFurnitureObject() start");
    // At most two objects go, whatever n is: 0 and 1 remove one, 2 and 5 both remove two. The loop
    // also stops early when the list runs empty.
    const int count = n > 1 ? 2 : 1;
    for (int removed = 0; removed < count && !m_furnitureObjectIDList.empty(); ++removed)
        deleteObjectFromList(m_furnitureObjectIDList.back());
    logLine("CFurnitureMng::removeLastFurnitureObject() end");
}

void CFurnitureMng::removeBalloon(int id) {
    // The copy keeps the loop valid while entries are erased and holds the balloons alive
    // meanwhile.
    for (CStateBalloon* balloon : std::vector(m_balloonList.begin(), m_balloonList.end())) {
        const Furniture* owner = balloon->getFurniture();
        // Balloons that no longer have an owner are cleared on the way, whatever the id. The
        // search ends at the first balloon that belongs to the id, so later entries are not
        // visited.
        if (owner && owner->getM_objectID() != id) continue;
        removeBalloonByInstance(balloon);
        if (owner) return;
    }
}

bool CFurnitureMng::isShowBalloonKind(int kind) const {
    return std::ranges::any_of(m_balloonList,
                               [kind](const Ref<CStateBalloon>& balloon) { return balloon->getKind() == kind; });
}

Furniture* CFurnitureMng::getLocationForFurniture(FurnitureKind kind, bool assigned, unsigned id) const {
    for (FurnitureFunc* main : mainPieces(kind)) {
        Furniture* second = main->getLinkedFurniture();
        // For a pair the second piece is the one tested and returned; the main piece stands in
        // only when nothing is linked to it.
        Furniture* candidate = second ? second : main;
        if (candidate->isAssigned() != assigned) continue;
        // The id matters only when an assigned piece is wanted. Otherwise the first unassigned
        // candidate is returned.
        if (!assigned || candidate->getM_objectID() == static_cast<int>(id)) return candidate;
    }
    return nullptr;
}

bool CFurnitureMng::litterBoxBalloonSet(unsigned kind) {
    // Care balloons are removed first, so this call leaves at most one, on the piece drawn below.
    removeBalloonByKind(balloon::kCare);
    const ObjectList objects = m_furnitureObjectIDList;
    // The number of draws is bounded by the number of objects, so the loop ends even if no piece
    // fits. Each draw is made from the whole list, and the same object can come up twice.
    for (std::size_t draw = 0; draw < objects.size(); ++draw) {
        Furniture* object = objects[randomIndex(objects.size())];
        if (!isMainFunctional(object) || object->getKind() != static_cast<FurnitureKind>(kind)) continue;
        createBalloon(object, balloon::kCare);
        return true;
    }
    return false;
}

// Returns the kind that cats act at when a draw hits such a piece, or -1 when none of the draws
// does. Unlike litterBoxBalloonSet, it accepts parts other than the main one.
int CFurnitureMng::getCatsActionFurKind() const {
    const ObjectList& objects = m_furnitureObjectIDList;
    for (std::size_t draw = 0; draw < objects.size(); ++draw) {
        const Furniture* object = objects[randomIndex(objects.size())];
        if (dynamic_cast<const FurnitureFunc*>(object) && object->getKind() == kCatActionKind)
            return static_cast<int>(kCatActionKind);
    }
    return kNoKind;
}

bool CFurnitureMng::getLocationFree(FurnitureKind kind) const {
    // Looks only at the in-use flag: a piece that is misplaced or waits for care still counts as
    // free here.
    return std::ranges::any_of(mainPieces(kind), [](const FurnitureFunc* piece) { return !piece->m_isUsing; });
}

// Does what setUnusedForAI does, but leaves pieces of other kinds that the same character holds as
// they are.
void CFurnitureMng::setUnusedForAI_One(FurnitureKind kind, int charIndex) {
    for (FurnitureFunc* piece : getFuncFurnitures()) {
        if (piece->getKind() != kind || !piece->m_isUsing || piece->m_usingCharIndex != charIndex) continue;
        piece->m_isUsing = false;
        piece->m_usingCharIndex = FurnitureFunc::kNoCharacter;
    }
}

// The first piece of the kind decides. DownRight is also the answer when there is none, so the
// result cannot tell the two cases apart.
Facing CFurnitureMng::GetDirCareFurniture(int kind) const {
    for (const FurnitureFunc* piece : getFuncFurnitures())
        if (piece->getKind() == static_cast<FurnitureKind>(kind)) return piece->getDirection();
    return Facing::DownRight;
}

// The first match may be any part of an object, not just its main piece. An empty result means
// that no piece of the kind exists.
std::optional<TilePos> CFurnitureMng::GetPosFirstFurniture(FurnitureKind kind) const {
    for (const FurnitureFunc* piece : getFuncFurnitures())
        if (piece->getKind() == kind) return piece->getTilePos();
    return std::nullopt;
}

int CFurnitureMng::getFurnitureCount() const {
    return static_cast<int>(std::ranges::count_if(m_furnitureObjectIDList, [](const Ref<Furniture>& object) {
        // Baby boxes and pet furniture are kept out of this total; getPetCount counts the pets. A
        // salon with one pair, one baby box and one pet piece gives 1 here and 1 there.
        return isMainFunctional(object) && object->getKind() != FurnitureKind::BabyBox && !isPetFur(object->getKind());
    }));
}

int CFurnitureMng::getPetCount() const {
    return static_cast<int>(std::ranges::count_if(m_furnitureObjectIDList, [](const Ref<Furniture>& object) {
        return isMainFunctional(object) && isPetFur(object->getKind());
    }));
}
