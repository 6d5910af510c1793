// Which piece a character or a task gets.
#include "game/furniture/CFurnitureMng.h"

#include "game/character/GCharacter.h"
#include "game/character/GCharacterManager.h"
#include "game/character/balloon/CStateBalloon.h"
#include "game/core/ZamUtility.h"
#include "game/data/family/BabyManager.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/staff/TaskManager.h"
#include "game/furniture/CFurnitureUtil.h"
#include "game/scene/GameScene.h"

#include <algorithm>

namespace {

using Pieces = std::vector<FurnitureFunc*>;

constexpr int kFirstBabyStep = 1;
constexpr int kLastBabyStep = 3;

bool isInUse(const FurnitureFunc* piece) { return piece->m_isUsing; }

bool isFree(const FurnitureFunc* piece) { return !piece->m_isUsing && CFurnitureUtil::isUsableFurniture(piece); }

// A balloon of kind 0 does not hold a piece back; any other kind does.
bool needsCare(const FurnitureFunc* piece) { return piece->getBalloon() && piece->getBalloon()->getKind() != 0; }

bool isOwnedAtTier(const FurnitureFunc* piece, int tier) {
    return FurnitureInven::getInstance()->getFurnitureByObjIDAndTier(piece->getType(), tier) != nullptr;
}

// The piece with the highest task bonus; null when the holdings know none of them.
FurnitureFunc* bestForGems(const Pieces& candidates) {
    FurnitureInven* holdings = FurnitureInven::getInstance();
    // Each type is pushed with its index in the candidate list, so the answer can be turned
    // straight back into a piece.
    for (int index = 0; index < std::ssize(candidates); ++index)
        holdings->pushDatas(candidates[index]->getType(), index);
    const int best = holdings->getCashTaskFromDatas();
    // The holdings are a shared instance, so the pushed entries are cleared before the next choice
    // adds its own.
    holdings->clearDatas();
    return best >= 0 && best < std::ssize(candidates) ? candidates[best] : nullptr;
}

// A piece that waits for repair is named only when there is no other, so that the caller can say why.
FurnitureFunc* chooseForTask(Pieces pieces, bool preferBonus) {
    // Remembered before the filter runs, because it is the fallback when each candidate needs
    // care. It is null only if the list came in empty.
    FurnitureFunc* last = pieces.empty() ? nullptr : pieces.back();
    std::erase_if(pieces, needsCare);
    if (pieces.empty()) return last;
    // One piece can speak for the whole list, since the callers gather candidates of a single
    // kind.
    const FurnitureKind kind = last->getKind();
    // Baby boxes and pet furniture skip the bonus ranking. They get a random piece, as do lists in
    // which the ranking finds nothing.
    FurnitureFunc* best =
        preferBonus && kind != FurnitureKind::BabyBox && !isPetFur(kind) ? bestForGems(pieces) : nullptr;
    return best ? best : pickRandom(pieces);
}

void assignToCharacter(const Furniture& piece, int characterIndex) {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    GCharacter* character = scene ? scene->getM_charManager()->getM_character(characterIndex) : nullptr;
    if (!character) return;
    character->setM_furObjId(piece.getM_objectID());
    character->setM_furnitureNum(piece.getType());
}

}  // namespace

// The meaning of value follows the mode: a character index for AnyForCharacter, a row key for
// ByDbKey, an object id for ByObjectId. The first piece that passes is taken, and a default tile
// comes back when none does.
TilePos CFurnitureMng::getLocationForAI(FurnitureKind kind, int value, FurnitureLookup mode) {
    for (FurnitureFunc* piece : mainPieces(kind)) {
        const FurnitureDbRow* row =
            kind == FurnitureKind::BabyBox ? getInfoFurnitureFunc(piece->getKeyForDB()) : nullptr;
        // Only baby boxes have their row looked up here. A box whose row is found but not
        // installed is passed over, while a piece with no row is judged by usability alone.
        if ((row && !row->isInstalled()) || !CFurnitureUtil::isUsableFurniture(piece)) continue;
        if (mode == FurnitureLookup::ByDbKey && piece->getKeyForDB() != value) continue;
        if (mode == FurnitureLookup::ByObjectId && piece->getM_objectID() != value) continue;
        // Being in use rules a piece out only for kinds without a row key; a keyed kind can be
        // handed out again while it is busy.
        if (!isHasDbKey(kind) && piece->m_isUsing) continue;

        // For a character the choice is written on the character and the piece's in-use flag is
        // left alone. The other modes mark the piece itself.
        if (mode == FurnitureLookup::AnyForCharacter)
            assignToCharacter(*piece, value);
        else
            piece->m_isUsing = true;
        return CFurnitureUtil::getUserTile(*piece);
    }
    return {};
}

Facing CFurnitureMng::GetDirFurniture(int dbKey) const {
    const Furniture* piece = getFuncFurnitureWithKeyForDB(dbKey);
    return piece ? piece->getDirection() : Facing::DownRight;
}

// The result is also empty when the piece is found but its main part shows its back, so an empty
// result does not prove that the character uses nothing.
std::optional<TilePos> CFurnitureMng::GetPosOccupiedFurniture(int charIndex, FurnitureKind kind) const {
    for (const FurnitureFunc* piece : getFuncFurnitures())
        if (piece->m_isUsing && piece->m_usingCharIndex == charIndex && piece->getKind() == kind)
            return piece->getOccupiedTilePointByDirection();
    return std::nullopt;
}

// Flag and user index are cleared together, because the lookups by character require both to
// match.
void CFurnitureMng::setUnusedForAI(int charIndex) {
    for (FurnitureFunc* piece : getFuncFurnitures()) {
        if (!piece->m_isUsing || piece->m_usingCharIndex != charIndex) continue;
        piece->m_isUsing = false;
        piece->m_usingCharIndex = FurnitureFunc::kNoCharacter;
    }
}

void CFurnitureMng::resetAllUsingValueForAllFurniture() {
    for (FurnitureFunc* piece : getFuncFurnitures()) piece->m_usingCharIndex = FurnitureFunc::kNoCharacter;
}

// An idle piece ends the search at once. Otherwise the last matching piece decides: a busy one
// followed by one with a balloon gives WorkPending, and the reverse order gives Busy. Missing
// means that no saved, usable piece fits the tier.
TaskFurnitureState CFurnitureMng::getTaskFurKind(FurnitureKind kind, int tier) const {
    TaskFurnitureState state = TaskFurnitureState::Missing;
    for (const FurnitureFunc* piece : mainPieces(kind)) {
        if (piece->getKeyForDB() == FurnitureDbRow::kUnsavedKey || !piece->m_isUsable ||
            !FurnituresManager::getInstance()->isFurnitureTierMatch(piece->getType(), tier))
            continue;
        if (piece->m_isUsing)
            state = TaskFurnitureState::Busy;
        else if (piece->isBoxSprite())
            state = TaskFurnitureState::BabyBoxBlocked;
        else if (piece->getBalloon())
            state = TaskFurnitureState::WorkPending;
        else
            return TaskFurnitureState::Idle;
    }
    return state;
}

FurnitureFunc* CFurnitureMng::getFurnitureForAI(FurnitureKind kind, int tier, bool byCash) const {
    // Kinds without a row key start from an empty list and so always give null.
    Pieces pieces = isHasDbKey(kind) ? mainPieces(kind) : Pieces{};
    std::erase_if(pieces, [tier](const auto* piece) { return !isFree(piece) || !isOwnedAtTier(piece, tier); });
    if (pieces.empty()) return nullptr;
    // The bonus choice can still be null when the holdings rank none of the pieces, so callers
    // must check the result even if free pieces exist.
    return byCash ? bestForGems(pieces) : pieces.front();
}

// With includeInUse false, busy pieces are dropped before the choice. The result may still be a
// piece that needs care, so check its balloon before starting a task.
FurnitureFunc* CFurnitureMng::getTaskFurniture(FurnitureKind kind, bool includeInUse) const {
    Pieces pieces = mainPieces(kind);
    if (!includeInUse) std::erase_if(pieces, isInUse);
    return chooseForTask(pieces, true);
}

// Ownership is checked by type and tier in the holdings, not on the placed piece, so pieces of the
// same type pass or fail together.
FurnitureFunc* CFurnitureMng::getTaskFurnitureForTier(FurnitureKind kind, int tier) const {
    Pieces pieces = mainPieces(kind);
    std::erase_if(pieces, [tier](const auto* piece) { return isInUse(piece) || !isOwnedAtTier(piece, tier); });
    return chooseForTask(pieces, true);
}

// Differs from getTaskFurniture only in leaving out the bonus ranking: the pick among pieces that
// need no care is random.
FurnitureFunc* CFurnitureMng::getTaskFurniture_old(FurnitureKind kind, bool includeInUse) const {
    Pieces pieces = mainPieces(kind);
    if (!includeInUse) std::erase_if(pieces, isInUse);
    return chooseForTask(pieces, false);
}

FurnitureFunc* CFurnitureMng::getBabyFurnitureForAI(int step) const {
    if (step < kFirstBabyStep || step > kLastBabyStep) return nullptr;
    Pieces boxes = mainPieces(FurnitureKind::BabyBox);
    // The growth step is asked for under the box's row key, and only for boxes that are free, as
    // the first test cuts the second short.
    std::erase_if(boxes, [step](const auto* box) {
        return !isFree(box) || BabyManager::instance()->getGrowthStep(box->getKeyForDB()) != step;
    });
    return pickRandom(boxes);
}

// Nothing here looks at the kind, so any main piece with this key is found. A caller that needs a
// certain kind must compare it afterwards, as mainPiece does.
FurnitureFunc* CFurnitureMng::getBabyFurniture(int dbKey, bool includeInUse) const {
    for (FurnitureFunc* piece : getFuncFurnitures())
        if (piece->isMainFurniture() && piece->getKeyForDB() == dbKey && (includeInUse || !piece->m_isUsing))
            return piece;
    return nullptr;
}
