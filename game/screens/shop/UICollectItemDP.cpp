/*
 * Draws one exchange box of a collection's page. initDPBox settles first whether the held points
 * cover the slot, because createControl uses that during the load to choose between a working
 * button and a plain picture. A tap on the button opens the confirmation for this record and slot.
 */
#include "game/screens/shop/UICollectItemDP.h"

#include "game/data/furniture/FurnituresManager.h"
#include "game/data/items/CollectInven.h"
#include "game/data/player/ZamGameData.h"
#include "game/screens/shop/PopupCollectItem.h"

namespace {

constexpr const char* kDownloads = "/Icon_Resources/Image_Collection";
constexpr Point kIconPosition{45, 79};
constexpr float kIconScale = 0.6f;
constexpr Point kCollectionIconOffset{8, 7};
constexpr TextStyle kNameText{12, {68, 91, 125}, kAnchorCenter, {90, 30}};
constexpr TextStyle kCostText{11, {218, 83, 134}};
constexpr TextStyle kPopularityText{11, {72, 165, 211}};
constexpr Point kNamePosition{45, 123.5f};
constexpr Point kCostPosition{22, 32};
constexpr Point kPopularityPosition{65, 32};
constexpr Point kButtonTextPosition{38, 9};

int pointsOf(int collectionId) {
    const InvenCollectInfo* held = CollectInven::getInstance()->get(collectionId);
    return held ? held->amount : 0;
}

}  // namespace

// The slot is checked before it is used as an index, so one outside the range is simply not ready.
// An empty slot is never ready either. Points equal to the cost are enough: at a cost of 300, 300
// points pass and 299 do not.
bool UICollectItemDP::isReady(const CollectData& collection, int slot, int points) {
    return slot >= 0 && slot < static_cast<int>(CollectData::kRewards) && collection.rewards[slot] != kNoId &&
           points >= collection.rewardValues[slot];
}

void UICollectItemDP::initDPBox(int slot, Point position) {
    m_slot = slot;
    // The collection is not passed in but read from the game data, so m_collectId must already
    // name the page's collection when the box is made.
    m_record = CollectDataManager::getInstance()->getItemByID(ZamGameData::sharedData()->m_collectId);
    m_ready = m_record && isReady(*m_record, slot, pointsOf(m_record->id));
    load("CH_UI_Resources/Xml/collection_list.xml");
    setAnchorPoint(kAnchorTopLeft);
    setPosition(position);
    startPolling();
    // An empty slot keeps its frame and the picture of the disabled button, but gets no furniture,
    // name or numbers. The slot is used as an index unchecked here, so callers must keep it within
    // the rewards.
    if (!m_record || m_record->rewards[slot] == kNoId) return;

    const FurnitureData* furniture = FurnituresManager::getInstance()->getItemByID(m_record->rewards[slot]);
    if (Node* piece = furniture ? addFurnitureIcon(this, furniture->ImgNum, kIconPosition, kIconScale) : nullptr)
        reorderChild(piece, zorder::kIcon);
    addLabel(this, m_record->rewardNames[slot], kNameText, kNamePosition);
    // The signs show the direction: a cost of 300 reads "-300", while the popularity gained has a
    // plus.
    addLabel(this, format("-%d", m_record->rewardValues[slot]), kCostText, kCostPosition);
    addLabel(this, format("+%d", m_record->popularity[slot]), kPopularityText, kPopularityPosition);
}

void UICollectItemDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "bonus") addSprite(*resource, zorder::kLabel);
    if (id == "icon_dummy" && m_record) {
        const Point at = uiutil::getPositionByIdName(getScript(), id) + kCollectionIconOffset;
        addChild(make<DownloadedIcon>(kDownloads, format("icon_%d.png", m_record->id), at), zorder::kIcon);
    }
    // This test and the one for btn_unable are opposites, so a box never gets both. Without the
    // button m_action stays null.
    if (id == "btn_action" && m_ready) {
        m_action = addButton(*resource, " ", {10, {115, 65, 7}}, &UICollectItemDP::onBtnAction);
        m_action->setLabelPosition(kButtonTextPosition, kAnchorBottom);
    }
    // Only a picture: it takes no touch.
    if (id == "btn_unable" && !m_ready) {
        cZamSprite* unable = addSprite(*resource);
        addLabel(unable, " ", {10, {166, 151, 140}}, kButtonTextPosition);
    }
}

void UICollectItemDP::loopCheckTouched(float) { pollButtonsIn(GAME_POPUP_STATE::CollectItem, {m_action}); }

// Nothing is spent here; the popup receives the record and the slot and takes it from there.
void UICollectItemDP::onBtnAction() {
    if (!m_record) return;
    openScreen<PopupCollectItem>(GAME_POPUP_STATE::Confirm, zorder::kPopup, Entrance::PopIn, m_record, m_slot, false);
}
