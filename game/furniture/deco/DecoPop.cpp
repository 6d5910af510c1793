/*
 * Counts the decoration points of the furniture on the map and shows them on the top bar beside
 * the player's gold, gems and hearts. DecoPop owns both the counter, DecoPopPoint, and the bar,
 * DecoPopPointUI; these hold a plain pointer back to it and reach each other through it. Layout
 * changes enter through updatePoint or addFurniturePopPoint, which recount from the map, store the
 * total in the player record, mark the label dirty and refresh the bar. The bonus table is parsed
 * into the player record by DecoPop::init and looked up later by the player's level.
 */
#include "game/furniture/deco/DecoPop.h"

#include "game/character/behaviour/AStar.h"
#include "game/core/ZamUtility.h"
#include "game/core/cZamPlistManager.h"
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
// Anchored at its bottom right, so a longer number grows to the left from kCounterRight.
constexpr TextStyle kCounterText{12, kWhite, {1, 0}};

ZamGameData& player() { return *ZamGameData::sharedData(); }

void resetGuestInterval() { player().setM_createClientTime(ZamGameData::getTimeForNewGuest()); }

constexpr const char* kPopBonusKey = "PopBonusMax";
// The values are positions of the lists within one parsed table, so they must follow the order in
// the tuning text.
enum PopBonusList { kBonusMaxList = 0, kRewardList = 1 };

// Lists of decimal texts: a comma ends a value, and a quoted word between two lists starts the next.
std::vector<std::vector<std::string>> parsePopBonus(const std::string& text) {
    // The text 10,20"x"5,6 gives two lists, 10 and 20, then 5 and 6; the quoted word itself is
    // dropped. An empty text gives one list with one empty value.
    std::vector<std::vector<std::string>> table(1);
    std::string token;
    bool quoted = false;
    // Runs one step past the last character, so that the final value, which no comma follows, is
    // stored too.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        const char c = at < text.size() ? text[at] : '\0';
        const bool atEnd = at == text.size();
        if (quoted) {
            quoted = !atEnd && c != '"';
        } else if (atEnd || c == ',') {
            table.back().push_back(std::exchange(token, {}));
        } else if (c == '"') {
            table.back().push_back(std::exchange(token, {}));
            table.emplace_back();
            quoted = true;
        } else {
            token += c;
        }
    }
    return table;
}

// A value of the first table by the player's level; 0 where the table has none.
int popBonusValue(PopBonusList list) {
    const auto& tables = player().m_popBonusTables;
    if (tables.empty() || tables.front().size() <= static_cast<std::size_t>(list)) return 0;
    const std::vector<std::string>& values = tables.front()[list];
    const int level = player().getM_level();
    // The level is used directly as the index, so level 3 reads the fourth value.
    return level >= 0 && level < std::ssize(values) ? leadingInt(values[level]) : 0;
}

// Keep the steps in rising order, since dropRateAt takes the first one that fits.
constexpr struct {
    int belowPercent;
    int rate;
} kDropRates[] = {{25, 0}, {50, 50}, {75, 100}, {100, 200}};
constexpr int kTopDropRate = 300;

}  // namespace

DecoPop::~DecoPop() {
    // Once shown, the bar is also held by the scene; left there, it would stay on the screen with
    // a pointer to an owner that is gone.
    if (m_topBar) m_topBar->removeFromParent();
}

bool DecoPop::init() {
    savePlistDataToZamDataBase();
    // The counter must exist before the bar is set up, because the bar's init already prints the
    // current points.
    m_point = makeRef<DecoPopPoint>();
    m_point->init(this);
    m_topBar = makeRef<DecoPopPointUI>();
    m_topBar->init(this);
    m_isLabelDirty = true;
    return true;
}

int DecoPop::getPopPointMax() { return LevelCapManager::getInstance()->getLevelCapPop(player().getM_level()); }

const PlistRow* DecoPop::getRecordFromDataTable(const std::string& key) {
    for (const PlistRow& row : cZamPlistManager::GetInstance()->rows(Table::GameData))
        if (ZamUtility::valueForKeyString(key, row)) return &row;
    return nullptr;
}

void DecoPop::savePlistDataToZamDataBase() {
    const PlistRow* row = getRecordFromDataTable(kPopBonusKey);
    // Without the row nothing is stored, and popBonusValue answers 0 as long as there is no table.
    if (!row) return;
    // The value can be dereferenced because the row was found by this same key. Each call appends
    // a table, while popBonusValue reads the front one.
    player().m_popBonusTables.push_back(parsePopBonus(*ZamUtility::valueForKeyString(kPopBonusKey, *row)));
}

int DecoPop::getPopBonusMax() {
    const int most = popBonusValue(kBonusMaxList);
    logLine(" max bonus %d", most);
    return most;
}

int DecoPop::getRewardByPopPoint() { return popBonusValue(kRewardList); }

int DecoPop::getPopPointPercent() const {
    const int most = getPopPointMax();
    // Multiplies before dividing, as 149 / 200 alone would give 0; 149 points of 200 make 74, the
    // fraction being cut. The result passes 100 when the points exceed the maximum.
    return most == 0 ? 0 : getCurrentPopPoint() * 100 / most;
}

// The limits are exclusive: 49 percent earns 50, 50 percent earns 100, and 100 percent or more
// earns kTopDropRate.
int DecoPop::dropRateAt(int percent) {
    for (const auto& step : kDropRates)
        if (percent < step.belowPercent) return step.rate;
    return kTopDropRate;
}

DecoPopPoint::DecoPopPoint() = default;

DecoPopPoint::~DecoPopPoint() = default;

bool DecoPopPoint::init(DecoPop* owner) {
    m_owner = owner;
    return true;
}

void DecoPopPoint::showUI() {
    DecoPopPointUI* bar = m_owner->getDecoPopPointUI();
    bar->setLabelGoldCash();
    // A node can have only one parent, so a bar that is already up just gets fresh numbers.
    if (!bar->getParent()) director().getRunningScene()->addChild(bar, kTopBarZ, kTopBarTag);
}

// DecoPop's own reference keeps the bar alive off the screen, ready for showUI to add it again.
void DecoPopPoint::hideUI() { m_owner->getDecoPopPointUI()->removeFromParent(); }

bool DecoPopPoint::touchPopPointEnded(Point point) {
    DecoPopPointUI* bar = m_owner->getDecoPopPointUI();
    // The parent test makes a bar that is not shown ignore touches, though its point box still
    // exists.
    if (!bar->getParent() || !bar->isOnPointBox(point)) return false;
    bar->setDecoPopPointBubble(false, true);
    return true;
}

void DecoPopPoint::setPopPointWithShopDeco() {
    // Counts anew from the map each time instead of adding differences, so repeated calls cannot
    // make the total drift.
    m_currentPoints = 0;
    for (const int type : CIsometricMap::sharedMap()->searchAllShopDecoFurnitureObjectNum())
        m_currentPoints += CFurnitureData::getDecoPopPoint(type);
    // What is being placed counts only once it has been confirmed.
    const Furniture* selected = CFurnitureMng::sharedMng()->getSelectedFurniture();
    // Relies on the search above having counted the lifted piece, whose points are taken off
    // again: with 10 and 20 standing and 5 lifted, 35 becomes 30. A lifted wall covering, or any
    // piece in relocate mode, stays counted.
    if (selected && selected->m_stackLayer == StackLayer::Lifted && selected->getKind() != FurnitureKind::Wall &&
        !mapcontext::isRelocateMode())
        m_currentPoints -= CFurnitureData::getDecoPopPoint(selected->getType());

    // Stored before setPopularity, which is called with the present value, so that the setter runs
    // with the new total in place.
    player().m_decoPointTotal = m_currentPoints;
    player().setPopularity(static_cast<int>(player().getM_Popularity()));
    m_owner->m_isLabelDirty = true;
    // The HUD is skipped when there is no game scene; the bar is refreshed either way, even while
    // it is not shown.
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->getGameUI()->LabelTTFWithPopul();
    m_owner->getDecoPopPointUI()->setLabelGoldCash();
}

// The argument is ignored, as the recount covers the whole map. It must come before the quest
// call, which reports m_currentPoints.
void DecoPopPoint::addFurniturePopPoint(int) {
    setPopPointWithShopDeco();
    QuestBook::getInstance()->Change_Quest_Value(QUEST_KIND::ReachPopularity, m_currentPoints);
    resetGuestInterval();
}

void DecoPopPoint::updatePoint(bool onlyIfMoved) {
    CIsometricMap* map = CIsometricMap::sharedMap();
    if (onlyIfMoved && !map->isFurnitureMoved()) return;
    // Renews what depends on where furniture stands: path data, reachable tiles, the cached list
    // and the points. When onlyIfMoved is set and nothing moved, all of it is kept, and the guest
    // interval as well.
    AStar::resetMapInfo();
    map->initAccessableTile();
    removeAllDecoFurnitures();
    setPopPointWithShopDeco();
    resetGuestInterval();
}

void DecoPopPoint::setM_ClerkClothPopularPoint(int points) {
    // This value is stored apart and does not enter m_currentPoints.
    m_clerkClothPopularPoint = points;
    m_owner->m_isLabelDirty = true;
}

const std::vector<Ref<Furniture>>& DecoPopPoint::getAllDecoFurnitures() {
    // Filled on first use and kept until removeAllDecoFurnitures. An empty list means not yet
    // filled, so a map without decorations is searched on each call. The references keep listed
    // pieces alive, so a stale list may still hold one that has left the map.
    if (m_decoFurnitures.empty())
        for (Furniture* piece : CIsometricMap::sharedMap()->searchAllShopDecoFurniture())
            m_decoFurnitures.emplace_back(piece);
    return m_decoFurnitures;
}

void DecoPopPoint::removeAllDecoFurnitures() { m_decoFurnitures.clear(); }

std::vector<TilePos> DecoPopPoint::getArroundPoints(const Furniture& furniture) {
    const TilePos tile = furniture.getTilePos();
    return {tile.neighbour(TileDirection::UpLeft), tile.neighbour(TileDirection::UpRight),
            tile.neighbour(TileDirection::DownLeft), tile.neighbour(TileDirection::DownRight)};
}

bool DecoPopPointUI::init(DecoPop* owner) {
    m_owner = owner;
    const auto addPlate = [this](const char* name, Point position) {
        return addImage(this, std::string("UI_Resources/Image_Main/") + name, position, kAnchorBottomLeft);
    };
    addPlate("bk_main_top", {81.5, 320});
    m_pointBox = addPlate("bk_interior", {108.5, 333.5});
    // The counters start empty and sit in their plates' own space; setLabelGoldCash below fills
    // them, which needs m_owner set.
    m_points = addLabel(m_pointBox, "", kCounterText, {kCounterRight, 4});
    m_gold = addLabel(addPlate("bk_gold", {211, 335.5}), "", kCounterText, {kCounterRight, 3.5});
    m_gems = addLabel(addPlate("bk_cash", {315.5, 336}), "", kCounterText, {kCounterRight, 3});
    m_hearts = addLabel(addPlate("bk_heart", {415.5, 336.5}), "", kCounterText, {kCounterRight, 2.5});
    setLabelGoldCash();
    initInteriorPanel();
    return true;
}

void DecoPopPointUI::initInteriorPanel() {
    m_interiorPanel =
        addImage(this, "CH_UI_Resources/Image_ShopDeco/shopdeco_interior_bg-hd", {511, 329}, kAnchorBottomLeft);
    // Without the background the gauge and icon pointers stay null, so methods using them must
    // test first.
    if (!m_interiorPanel) return;
    m_interiorPanel->setVisible(false);
    m_gaugeBack =
        addImage(m_interiorPanel, "CH_UI_Resources/Image_Main/main_level_gauge_bg-hd", {30, 8}, kAnchorBottomLeft);
    m_gauge = addImage(m_interiorPanel, "CH_UI_Resources/Image_Main/main_deco_gauge-hd", {30, 8}, kAnchorBottomLeft);
    // The full size is remembered because UpdateDecoPointGauge crops the sprite, which changes its
    // content size.
    if (m_gauge) m_gaugeSize = m_gauge->getContentSize();
    m_interiorIcon = addImage(m_interiorPanel, "CH_UI_Resources/Image_ShopDeco/icon_interior_shopdeco-hd", {10, 8},
                              kAnchorBottomLeft);
}

void DecoPopPointUI::setLabelPopularity() {
    constexpr TextStyle kCommentText{10, kWhite, kAnchorBottom};
    constexpr int kCommentZ = 500;
    const std::string comment = player().getDecoPopPointLevelMent();
    // The label is built on the first call only; later calls replace its text.
    if (m_commentLabel) return setText(m_commentLabel, comment);
    m_commentLabel = addLabel(m_gauge, comment, kCommentText, {48.5, 4.5}, kCommentZ);
}

void DecoPopPointUI::UpdateDecoPointGauge(int) {
    const int most = DecoPop::getPopPointMax();
    if (m_gauge) {
        // The points are not capped: past the maximum the bar runs on beyond its bed.
        const float width = most < 1 ? 0 : m_gaugeSize.width * static_cast<float>(m_owner->getCurrentPopPoint()) / most;
        // Crops the picture instead of squeezing it: 50 points of 200 show a quarter of the full
        // width. A maximum below 1 gives an empty bar.
        m_gauge->setTextureRect({0, 0, width, m_gaugeSize.height});
    }
    setReward();
    setLabelPopularity();
}

void DecoPopPointUI::setRewardBubble(int index) {
    constexpr int kTenfoldSlot = 4;
    // With eight labels the indexes 0 to 3 pass: index 1 fills slots 1 and 5, while index 4 would
    // need slot 8, past the end.
    if (index < 0 || index + kTenfoldSlot >= kRewardLabels) return;
    const int reward = DecoPop::getRewardByPopPoint();
    setText(m_rewardLabels[index], format("%d", reward));
    setText(m_rewardLabels[index + kTenfoldSlot], format("%d", reward * 10));
}

void DecoPopPointUI::runActionDecoPopIcon() {
    constexpr float kStepSeconds = 0.2f, kGrowth = 1.3f;
    // Both scales are absolute, so the icon ends at its normal size even if it started enlarged.
    if (m_interiorIcon)
        m_interiorIcon->runAction(act::sequence({act::scaleTo(kStepSeconds, kGrowth), act::scaleTo(kStepSeconds, 1)}));
}

void DecoPopPointUI::resetDecoPopPointBubble() {
    if (m_bubble && m_bubble->isVisible()) m_bubble->reset(true, true);
}

void DecoPopPointUI::setLabelGoldCash() {
    setText(m_points, format("%d/%d", m_owner->getCurrentPopPoint(), DecoPop::getPopPointMax()));
    // Gold is printed as a 64-bit number and the other counters as int; a format must change along
    // with its value's type.
    setText(m_gold, format("%qi", player().getM_gold()));
    setText(m_gems, format("%d", player().getM_cash()));
    setText(m_hearts, format("%d", player().m_socialHeart));
}

void DecoPopPointUI::setDecoPopPointBubble(bool force, bool show) {
    // The first call only creates the balloon and uses neither argument; later calls pass both on
    // to its reset.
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
