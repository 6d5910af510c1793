#include "game/furniture/deco/DecoPop.h"

#include "game/character/behaviour/AStar.h"
#include "game/core/ZamUtility.h"
#include "game/data/level/LevelCapManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/furniture/CFurnitureData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/map/CIsometricMap.h"
#include "game/map/MapContext.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/UIAuxDecoPointBalloon.h"
#include "game/ui/Widgets.h"

namespace {

constexpr int kTopBarZ = 2;
constexpr int kTopBarTag = 103;
constexpr float kLeastTouchSize = 10;
constexpr float kCounterRight = 90;
constexpr TextStyle kCounterText{12, kWhite, {1, 0}};

ZamGameData& player() { return *ZamGameData::sharedData(); }

void resetGuestInterval() { player().setM_createClientTime(ZamGameData::getTimeForNewGuest()); }

}  // namespace

DecoPop::~DecoPop() {
    if (m_topBar) m_topBar->removeFromParent();
}

bool DecoPop::init() {
    m_point = makeRef<DecoPopPoint>();
    m_point->init(this);
    m_topBar = makeRef<DecoPopPointUI>();
    m_topBar->init(this);
    m_isLabelDirty = true;
    return true;
}

int DecoPop::getPopPointMax() { return LevelCapManager::getInstance()->getLevelCapPop(player().getM_level()); }

DecoPopPoint::DecoPopPoint() = default;

DecoPopPoint::~DecoPopPoint() = default;

bool DecoPopPoint::init(DecoPop* owner) {
    m_owner = owner;
    return true;
}

void DecoPopPoint::showUI() {
    DecoPopPointUI* bar = m_owner->getDecoPopPointUI();
    bar->setLabelGoldCash();
    if (!bar->getParent()) director().getRunningScene()->addChild(bar, kTopBarZ, kTopBarTag);
}

void DecoPopPoint::hideUI() { m_owner->getDecoPopPointUI()->removeFromParent(); }

bool DecoPopPoint::touchPopPointEnded(Point point) {
    DecoPopPointUI* bar = m_owner->getDecoPopPointUI();
    if (!bar->getParent() || !bar->isOnPointBox(point)) return false;
    bar->setDecoPopPointBubble(false, true);
    return true;
}

void DecoPopPoint::setPopPointWithShopDeco() {
    m_currentPoints = 0;
    for (const int type : CIsometricMap::sharedMap()->searchAllShopDecoFurnitureObjectNum())
        m_currentPoints += CFurnitureData::getDecoPopPoint(type);
    // What is being placed counts only once it has been confirmed.
    const Furniture* selected = CFurnitureMng::sharedMng()->getSelectedFurniture();
    if (selected && selected->m_stackLayer == StackLayer::Lifted && selected->getKind() != FurnitureKind::Wall &&
        !mapcontext::isRelocateMode())
        m_currentPoints -= CFurnitureData::getDecoPopPoint(selected->getType());

    player().m_decoPointTotal = m_currentPoints;
    player().setPopularity(static_cast<int>(player().getM_Popularity()));
    m_owner->m_isLabelDirty = true;
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->getGameUI()->LabelTTFWithPopul();
    m_owner->getDecoPopPointUI()->setLabelGoldCash();
}

void DecoPopPoint::addFurniturePopPoint(int) {
    setPopPointWithShopDeco();
    QuestBook::getInstance()->Change_Quest_Value(QUEST_KIND::ReachPopularity, m_currentPoints);
    resetGuestInterval();
}

void DecoPopPoint::updatePoint(bool onlyIfMoved) {
    CIsometricMap* map = CIsometricMap::sharedMap();
    if (onlyIfMoved && !map->isFurnitureMoved()) return;
    AStar::resetMapInfo();
    map->initAccessableTile();
    removeAllDecoFurnitures();
    setPopPointWithShopDeco();
    resetGuestInterval();
}

void DecoPopPoint::setM_ClerkClothPopularPoint(int points) {
    m_clerkClothPopularPoint = points;
    m_owner->m_isLabelDirty = true;
}

const std::vector<Ref<Furniture>>& DecoPopPoint::getAllDecoFurnitures() {
    if (m_decoFurnitures.empty())
        for (Furniture* piece : CIsometricMap::sharedMap()->searchAllShopDecoFurniture())
            m_decoFurnitures.emplace_back(piece);
    return m_decoFurnitures;
}

void DecoPopPoint::removeAllDecoFurnitures() { m_decoFurnitures.clear(); }

bool DecoPopPointUI::init(DecoPop* owner) {
    m_owner = owner;
    const auto addPlate = [this](const char* name, Point position) {
        return addImage(this, std::string("UI_Resources/Image_Main/") + name, position, kAnchorBottomLeft);
    };
    addPlate("bk_main_top", {81.5, 320});
    m_pointBox = addPlate("bk_interior", {108.5, 333.5});
    m_points = addLabel(m_pointBox, "", kCounterText, {kCounterRight, 4});
    m_gold = addLabel(addPlate("bk_gold", {211, 335.5}), "", kCounterText, {kCounterRight, 3.5});
    m_gems = addLabel(addPlate("bk_cash", {315.5, 336}), "", kCounterText, {kCounterRight, 3});
    m_hearts = addLabel(addPlate("bk_heart", {415.5, 336.5}), "", kCounterText, {kCounterRight, 2.5});
    setLabelGoldCash();
    return true;
}

void DecoPopPointUI::setLabelGoldCash() {
    setText(m_points, format("%d/%d", m_owner->getCurrentPopPoint(), DecoPop::getPopPointMax()));
    setText(m_gold, format("%qi", player().getM_gold()));
    setText(m_gems, format("%d", player().getM_cash()));
    setText(m_hearts, format("%d", player().m_socialHeart));
}

void DecoPopPointUI::setDecoPopPointBubble(bool force, bool show) {
    if (m_bubble) {
        m_bubble->reset(force, show);
        return;
    }
    m_bubble = make<UIAuxDecoPointBalloon>(false);
    addChild(m_bubble);
}

bool DecoPopPointUI::isOnPointBox(Point point) const {
    return m_pointBox && ZamUtility::getRect(m_pointBox, kLeastTouchSize).contains(point);
}
