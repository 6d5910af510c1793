// What is drawn over furniture: balloons, warnings, the marks on baby boxes and the icons of finished work.
#include "game/furniture/CFurnitureMng.h"

#include "game/character/balloon/CStateBalloon.h"
#include "game/character/effect/EffectManager.h"
#include "game/character/icon/CIconCollecting.h"
#include "game/core/ZamSpriteMap.h"
#include "game/core/ZamUtility.h"
#include "game/data/family/BabyManager.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/staff/WorkInven.h"
#include "game/data/world/RoomDataManager.h"
#include "game/furniture/CFurnitureUtil.h"
#include "game/map/CIsometricMap.h"
#include "game/map/MapContext.h"

#include <algorithm>

namespace {

// Undoes the shrinking of a big picture for the balloon that is its child.
constexpr float kBigBalloonScale = 1.4f;

// The tag is how the mark is found again among the picture's children. It keeps a box to one mark
// and lets setBoxInstallComplete take the mark away.
constexpr int kReadyMarkTag = 1;
constexpr int kReadyMarkZ = 1;
constexpr float kReadyMarkScale = 0.7f;
constexpr float kReadyMarkBlinkSeconds = 1;

// Gold is shown this far to the left of the piece's point and experience as far to the right. With
// the point at x 200 they appear at 190 and 210.
constexpr Point kRewardSpread{10, 0};

// Why a piece does not belong where it stands, whatever stands round it.
std::optional<eEFFECT> misplacement(const Furniture& piece) {
    const FurnituresManager* catalogue = FurnituresManager::getInstance();
    // Garden pieces are tested only at home. Either an open garden or an open first zone of the
    // item is enough to pass; the warning needs both to be closed.
    if (mapcontext::isAtHome() && catalogue->getIsMatchZone(piece.getType(), zone::kGarden)) {
        const auto isOpen = [](ZONE_NUM zone) {
            return RoomDataManager::getInstance()->getIsZoneOpened(mapcontext::recentOpenRoom(), zone);
        };
        if (!isOpen(zone::kGarden) && !isOpen(catalogue->getItemByID(piece.getType())->zone.front()))
            return eEFFECT::Garden;
    }
    const Place place = catalogue->getWhereByKind(piece.getKind());
    // A kind allowed in both places, or in the one now shown, has no place problem. Past this line
    // the place is the other one, and the reason names where the piece belongs.
    if (place == Place::Both || place == mapcontext::shownPlace()) return std::nullopt;
    return place == Place::Home ? eEFFECT::Home : eEFFECT::Company;
}

void showWarning(const Furniture& piece, eEFFECT reason) {
    const CIsometricMap* map = CIsometricMap::sharedMap();
    Point point = map->GetRealPositionWithMapObject(piece.getM_sprite());
    // For a linked piece the warning sits midway between the two pictures: points (100, 40) and
    // (140, 60) give (120, 50).
    if (const Furniture* second = piece.getLinkedFurniture())
        point = (point + map->GetRealPositionWithMapObject(second->getM_sprite())) / 2;
    EffectManager::sharedMng()->addEffectDecoWarning(ZamUtility::getGameLayer(), point, reason);
}

bool isAwaitedBabyBox(const FurnitureDbRow& row) {
    return row.objectNum() == objecttype::kBabyBox && !row.isInstalled();
}

// The exclamation mark over a box whose wait is over. Null when the box has one already.
Sprite* addReadyMark(const Furniture& box) {
    Sprite* sprite = box.getM_sprite();
    // Null also tells setBoxUpdateInstall that the mark is not new, so a mark that is already
    // blinking does not get a second blink action.
    if (!sprite || sprite->childByTag(kReadyMarkTag)) return nullptr;
    Sprite* mark = ZamUtility::spriteWithFile("CH_UI_Resources/Image_Care/bubble_exclamation_mark.png");
    if (!mark) return nullptr;
    const Size size = sprite->getContentSize();
    // On a pair the mark sits at one end of the picture, on a single piece in the middle. For a
    // width of 80 that is x 80 for a pair, 0 for a flipped pair and 40 for a single piece.
    const float pairEnd = box.getM_flipX() ? 0 : size.width;
    mark->setScale(kReadyMarkScale);
    mark->setPosition({box.getSize().isPair() ? pairEnd : size.width / 2, size.height});
    sprite->addChild(mark, kReadyMarkZ, kReadyMarkTag);
    return mark;
}

}  // namespace

void CFurnitureMng::createBalloon(Furniture* furniture, int kind, int life) {
    // A piece shows one balloon at a time. Whoever wants a different kind on it has to remove the
    // present one first.
    if (!furniture || isShowBalloon(furniture->getM_objectID())) return;
    if (kind == balloon::kLetter && mapcontext::isVisiting()) return;
    const float scale = furniture->isBig() ? kBigBalloonScale : 1;
    const Ref<CStateBalloon> balloon = makeRef<CStateBalloon>();
    balloon->BalloonWithKind(kind, life, scale);
    balloon->setFurniture(furniture);
    if (Sprite* bubble = balloon->GetSprite(); bubble && furniture->isBig()) bubble->setScale(scale);
    furniture->addBalloon(balloon);
    // The list owns the balloon. The furniture keeps only a weak reference, so without this entry
    // the balloon would not outlive the function on the furniture's account.
    m_balloonList.push_back(balloon);
}

CStateBalloon* CFurnitureMng::getBalloonAtFurniture(int id) const {
    const Furniture* furniture = getFurniture(id);
    CStateBalloon* balloon = furniture ? furniture->getBalloon() : nullptr;
    // The furniture's balloon counts only while the manager's list holds it too. A null balloon is
    // not in the list and comes back as null.
    return std::ranges::count(m_balloonList, balloon, &Ref<CStateBalloon>::get) > 0 ? balloon : nullptr;
}

void CFurnitureMng::removeBalloonByKind(int kind) {
    // Runs over a copy, because each removal erases from the list and would upset a loop over the
    // list itself.
    for (CStateBalloon* balloon : std::vector(m_balloonList))
        if (balloon->getKind() == kind) removeBalloonByInstance(balloon);
}

void CFurnitureMng::removeBalloonByInstance(CStateBalloon* balloon) {
    const auto found = std::ranges::find(m_balloonList, balloon, &Ref<CStateBalloon>::get);
    if (found == m_balloonList.end()) return;
    // The list entry may be the last owner, so this reference keeps the balloon alive while its
    // bubble and its furniture are dealt with below.
    const Ref<CStateBalloon> leaving = *found;
    m_balloonList.erase(found);
    if (Sprite* bubble = leaving->GetSprite()) bubble->removeFromParent();
    if (Furniture* owner = leaving->getFurniture()) owner->addBalloon(nullptr);
}

void CFurnitureMng::removeAllBalloon() {
    while (!m_balloonList.empty()) removeBalloonByInstance(m_balloonList.back());
}

void CFurnitureMng::showLetterBalloon() {
    Furniture* postBox = getFurniture(ZamGameData::sharedData()->getm_postboxObjID());
    // The reward check comes last, so it is made only once the post box is known to exist and to
    // be of the right type.
    if (postBox && postBox->getType() == objecttype::kPostBox &&
        BabyManager::instance()->AppearBabyRewards(true, BabyManager::kLeaveLetterPopups))
        createBalloon(postBox, balloon::kLetter);
}

void CFurnitureMng::setUnusableSign() {
    if (mapcontext::isVisiting()) return;
    // Must come before the pass: createBalloon refuses a piece that already has a balloon, and
    // signs of pieces that have become usable would otherwise stay.
    removeBalloonByKind(balloon::kUnusable);
    // The old warnings go before the pass, so that a sound piece later in the list cannot take down the new one.
    if (mapcontext::isInteriorMode() || mapcontext::isRelocateMode()) EffectManager::sharedMng()->removeAllEffect();

    const Furniture* selected = mapcontext::isDecorating() ? getSelectedFurniture() : nullptr;
    for (FurnitureFunc* piece : getFuncFurnitures()) {
        // Boxes drawn as parcels are left out entirely, so their usable flag keeps its earlier
        // value.
        if (piece->isBoxSprite()) continue;
        std::optional<eEFFECT> reason = misplacement(*piece);
        // Misplacement takes precedence. Only a piece that is in the right place and whose kind
        // has a row key is tested for usability.
        if (!reason && isHasDbKey(piece->getKind()) && !CFurnitureUtil::isUsableFurniture(piece))
            reason = eEFFECT::Unable;
        // Other parts always count as usable, which leaves the main piece alone to carry the sign.
        // Past the next line a reason is therefore certain to be set.
        piece->m_isUsable = !reason || !piece->isMainFurniture();
        if (piece->m_isUsable) continue;
        createBalloon(piece, balloon::kUnusable);
        if (piece == selected) showWarning(*piece, *reason);
    }
}

// Finds each box by the tile in its row, on the floor layer. The kind is checked as well, since
// the row's tile may hold another object. While visiting, boxes still turn into parcels but get no
// mark.
void CFurnitureMng::setBoxNotInstall() {
    for (const FurnitureDbRow& row : m_funcDbList) {
        Furniture* box = isAwaitedBabyBox(row) ? getFurnitureByTileXY(row.tile(), StackLayer::Floor) : nullptr;
        if (!box || box->getKind() != FurnitureKind::BabyBox) continue;
        box->setSpriteBox(true);
        if (!mapcontext::isVisiting() && ZamUtility::calcRemainTime(row.text(FurnitureField::CompleteTime)) < 0)
            addReadyMark(*box);
    }
}

// Unlike setBoxNotInstall, this finds the box by its row key, so the tile does not matter.
void CFurnitureMng::setBoxUpdateInstall() {
    if (!mapcontext::isAtHome()) return;
    for (const FurnitureDbRow& row : m_funcDbList) {
        Furniture* box = isAwaitedBabyBox(row) ? getFuncFurnitureWithKeyForDB(row.key()) : nullptr;
        if (!box) continue;
        if (!box->isBoxSprite()) box->setSpriteBox(true);
        // The end time must lie strictly in the past: an end at second 500 gets no mark at 500 and
        // gets one at 501.
        if (ZamUtility::calcTotalSec(row.text(FurnitureField::CompleteTime)) >= ZamUtility::getCurrentTimeSecond())
            continue;
        Sprite* mark = addReadyMark(*box);
        if (QuestBook* quests = QuestBook::getInstance();
            mark && quests->IsTutorialQuest() && quests->isQuestDataReceived())
            mark->runAction(act::forever(
                act::sequence({act::fadeIn(kReadyMarkBlinkSeconds), act::fadeOut(kReadyMarkBlinkSeconds)})));
    }
}

void CFurnitureMng::setBoxInstallComplete(int key) {
    const auto row = std::ranges::find(m_funcDbList, key, &FurnitureDbRow::key);
    if (row == m_funcDbList.end()) return;
    row->set(FurnitureField::CompleteTime, "0");
    FurnitureFunc* box = getFuncFurnitureWithKeyForDB(key);
    if (!box) return;
    // The piece holds its own copy of the row, so the time has to be cleared there as well as in
    // the manager's list.
    box->setDataForDB(FurnitureField::CompleteTime, "0");
    box->setSpriteBox(false);
    if (Sprite* sprite = box->getM_sprite()) sprite->removeChildByTag(kReadyMarkTag);
}

// Only the opacity changes. The boxes stay in the object list and on their tiles, and lookups
// still find them.
void CFurnitureMng::setVisibleBabyFurniture(bool visible) {
    for (Furniture* object : m_furnitureObjectIDList)
        if (object->getKind() == FurnitureKind::BabyBox) object->setOpacity(visible ? kOpaque : 0);
}

void CFurnitureMng::setVisiblePetFurniture(bool visible) {
    for (Furniture* object : m_furnitureObjectIDList)
        if (isPetFur(object->getKind())) object->setOpacity(visible ? kOpaque : 0);
}

void CFurnitureMng::setFurnituresAni(bool on) {
    // Doors are left out even when they have a strip, so switching the animations on or off does
    // not touch them.
    for (Furniture* object : m_furnitureObjectIDList)
        if (object->hasAnimation() && object->getKind() != FurnitureKind::Door) object->playAni(on);
}

FurnitureFunc* CFurnitureMng::mainPiece(FurnitureKind kind, int dbKey) const {
    // Pieces in use are included, because work is collected from furniture that may still be
    // marked as busy.
    FurnitureFunc* piece = getBabyFurniture(dbKey, true);
    return piece && piece->getKind() == kind ? piece : nullptr;
}

bool CFurnitureMng::setCollectForFurniture(FurnitureKind kind, int dbKey, int gold, int exp) {
    FurnitureFunc* piece = mainPiece(kind, dbKey);
    if (!piece || !ZamUtility::getGameScenePtr() || mapcontext::isVisiting()) return false;
    // The flag is set and its old value tested in one step, so repeated calls make a single icon.
    // A call that finds the flag set still returns true.
    if (!std::exchange(piece->m_isCollectIcon, true)) {
        constexpr int kNoClerk = -1;
        logLine("[setCollectForFurniture] t_furniture_db_key:%d", dbKey);
        CIconCollectingMng::sharedMng()->createIconCollecting(IconCollectingType::Furniture, piece->getM_sprite(), gold,
                                                              exp, kNoClerk, dbKey);
    }
    return true;
}

bool CFurnitureMng::clearCollectForFurniture(FurnitureKind kind, int dbKey) {
    FurnitureFunc* piece = mainPiece(kind, dbKey);
    if (!piece) return false;
    // Frees the piece for new work and lets setCollectForFurniture make an icon again. The icon
    // itself is not touched here.
    piece->m_isUsing = piece->m_isCollectIcon = false;
    logLine("[clearCollectForFurniture] t_furniture_db_key:%d", dbKey);
    return true;
}

void CFurnitureMng::cashFunitureTaskCollect(int dbKey, int gold, int exp) {
    const Furniture* piece = getBabyFurniture(dbKey, true);
    // The effects are shown only when the work inventory confirms the collection for this key.
    // Amounts of zero or less show nothing.
    if (!piece || !WorkInven::getInstance()->work_FunitureCollectCheck(dbKey)) return;
    const Point point = CFurnitureUtil::getScreenPosForFurniture(piece->getTilePos());
    EffectManager* effects = EffectManager::sharedMng();
    if (gold > 0) effects->addEffectActionGold(ZamUtility::getGameLayer(), gold, point - kRewardSpread, {}, true);
    if (exp > 0) effects->addEffectActionExp(ZamUtility::getGameLayer(), exp, point + kRewardSpread, {}, true);
}
