/*
 * Hangs balloons on the sprites of furniture and hands reward claims to the server. The piece's
 * database row decides the kind: with no carer in it the piece can get a request for care, with
 * one it can get the carer's profile. Each kind has its own list, which owns its balloons until
 * that list is cleared.
 */
#include "game/screens/social/CCareMng.h"

#include "game/core/Layers.h"
#include "game/core/ZamSpriteMap.h"
#include "game/data/player/ZamGameData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/Furniture.h"
#include "game/net/requests/ZamSendDataCare.h"

namespace {

// Null for a piece that cannot be cared for.
const FurnitureDbRow* rowOf(const Furniture& piece) {
    // The sprite is checked first because hang() makes the balloon its child.
    if (!piece.getM_sprite() || !isHasDbKey(piece.getKind()) || isOutTaskFur(piece.getKind())) return nullptr;
    return CFurnitureMng::sharedMng()->getInfoFurnitureFunc(piece.getTilePos(), ZamGameData::sharedData()->m_place);
}

bool hasCarer(const FurnitureDbRow& row) { return row.number64(FurnitureField::CarerMemberNo) > 0; }

CCareBalloon* hang(CCareMng::Balloons& balloons, const Furniture& piece, const FurnitureDbRow& row) {
    CCareBalloon* balloon = balloons.emplace_back(makeRef<CCareBalloon>(row.key(), row.objectNum()));
    piece.getM_sprite()->addChild(balloon, zorder::kLabel);
    return balloon;
}

}  // namespace

CCareMng* CCareMng::sharedCareMng() {
    static auto* manager = new CCareMng;
    return manager;
}

void CCareMng::init() {
    setCareAllowed(true);
    setIsMeCare(false);
}

void CCareMng::clear(Balloons& balloons) {
    // The list is emptied before the first balloon is taken down, so code reached from this loop
    // finds no half-cleared list. The exchanged copy keeps the balloons alive until the loop ends.
    for (const Ref<CCareBalloon>& balloon : std::exchange(balloons, {})) {
        balloon->ClearSprite();
        balloon->removeFromParent();
    }
}

void CCareMng::addBalloonWithKind(Furniture* piece) {
    const FurnitureDbRow* row = rowOf(*piece);
    if (row && !hasCarer(*row)) hang(m_careBalloons, *piece, *row)->CareBalloonWithKind();
}

bool CCareMng::addFriendHomeProfileWithKind(Furniture* piece) {
    const FurnitureDbRow* row = rowOf(*piece);
    if (!row || !hasCarer(*row)) return false;
    hang(m_profileBalloons, *piece, *row)->CareProfileWithKind(row->text(FurnitureField::CarerMemberNo));
    // The profile hangs whoever the carer was; the result only tells whether it was the player.
    return row->number(FurnitureField::CarerUserId) == ZamGameData::sharedData()->m_userID;
}

void CCareMng::setVisibleCareBalloon(bool visible) {
    for (const Ref<CCareBalloon>& balloon : m_careBalloons) balloon->showCareBubble(visible);
}

// The care balloon that the player has just used carries a profile too.
void CCareMng::setVisibleProfileBalloon(bool visible) {
    for (const Balloons* balloons : {&m_profileBalloons, &m_careBalloons}) {
        for (const Ref<CCareBalloon>& balloon : *balloons) balloon->showProfileBubble(visible);
    }
}

void CCareMng::addProcessReward_Profile(int furnitureKey) {
    if (furnitureKey <= 0) return;
    m_claims.push_back(std::to_string(furnitureKey));
    ProcessReward_Profile();
}

void CCareMng::ProcessReward_Profile() {
    // The queue is handed over whole and left empty, so a claim goes out once. With nothing
    // waiting, no request is made.
    if (!m_claims.empty()) ZamSendDataCare::callFriendCareReward(std::exchange(m_claims, {}));
}
