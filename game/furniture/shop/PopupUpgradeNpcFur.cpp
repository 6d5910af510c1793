#include "game/furniture/shop/PopupUpgradeNpcFur.h"

#include "game/data/staff/NpcInven.h"
#include "game/furniture/shop/FurnitureUpgrade.h"
#include "game/net/requests/ZamSendDataClerk.h"
#include "game/net/requests/ZamSendDataItem.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/UIMain.h"
#include "game/screens/shop/ShopWidgets.h"

namespace {

constexpr int kTag = 15;
constexpr Point kPosition{380, 100};
constexpr float kClerkOfferSeconds = 30;
constexpr float kFurnitureOfferSeconds = 8;

constexpr Point kClerkPosition{27.5, 80};
constexpr float kClerkScale = 1.5f;
constexpr Point kIconFromCentre{-60, 15};
constexpr float kIconScale = 0.8f;
constexpr float kMaterialScale = 0.6f;

}  // namespace

PopupUpgradeNpcFur* PopupUpgradeNpcFur::shown() {
    const Node* gameLayer = ZamUtility::getGameLayer();
    return gameLayer ? gameLayer->childByTag<PopupUpgradeNpcFur>(kTag) : nullptr;
}

PopupUpgradeNpcFur* PopupUpgradeNpcFur::initialize(UPGRADE_POPUP_KIND kind, int subject) {
    Node* gameLayer = ZamUtility::getGameLayer();
    if (!gameLayer || shown()) return nullptr;
    auto* popup = make<PopupUpgradeNpcFur>(kind, subject);
    popup->setPosition(kPosition);
    gameLayer->addChild(popup, zorder::kPanel, kTag);
    return popup;
}

void PopupUpgradeNpcFur::offer(const std::vector<InvenFurnitureInfo*>& pieces) {
    PopupUpgradeNpcFur* popup =
        pieces.empty() ? nullptr : initialize(UPGRADE_POPUP_KIND::Furniture, pieces.front()->key);
    if (!popup) return;
    const FurnitureData& piece = *pieces.front()->data;
    addFurnitureIcon(popup, piece.ImgNum, popup->getContentSize().center() + kIconFromCentre, kIconScale);
    for (int slot = 0; slot < kUpgradeMaterialSlots; ++slot) {
        popup->showMaterial(slot, MtrlManager::getInstance()->getItemByID(piece.mtrl[slot]));
    }
}

void PopupUpgradeNpcFur::offerClerk(const std::vector<InvenNpcInfo*>& clerks) {
    PopupUpgradeNpcFur* popup = clerks.empty() ? nullptr : initialize(UPGRADE_POPUP_KIND::Clerk, clerks.front()->key);
    if (!popup) return;
    const NpcData& clerk = *clerks.front()->data;
    if (Node* figure = addClerkFigure(popup, clerk.npc_id, kClerkPosition)) figure->setScale(kClerkScale);
    for (int slot = 0; slot < kUpgradeMaterialSlots; ++slot) {
        popup->showMaterial(slot, CatMtrlManager::getInstance()->getItemByID(clerk.mtrl[slot]));
    }
}

PopupUpgradeNpcFur::PopupUpgradeNpcFur(UPGRADE_POPUP_KIND kind, int subject) : m_kind(kind), m_subject(subject) {
    playEffect(Sound::Unlock);
    loadCentered("UI_Resources/Xml/upgrade_popup.xml");
    schedule(&PopupUpgradeNpcFur::timeEnd,
             kind == UPGRADE_POPUP_KIND::Clerk ? kClerkOfferSeconds : kFurnitureOfferSeconds);
}

void PopupUpgradeNpcFur::createControl(UIResource* resource) {
    if (resource->id == "lock_bg") addSprite(*resource);
    if (resource->id == "btn_x") m_close = addButton(*resource, &PopupUpgradeNpcFur::timeEnd);
    if (resource->id == "btn_ok") m_upgrade = addButton(*resource, &PopupUpgradeNpcFur::onSeleteUpgrade);
}

void PopupUpgradeNpcFur::showMaterial(int slot, const CatMtrlData* material) {
    Sprite* frame = uiutil::SpriteZamWithResource(getScript(), format("mtrl_%d", kUpgradeMaterialSlots - slot));
    addChild(frame);
    if (!frame || !material) return;
    if (Sprite* icon = addImage(frame, materialIcon(*material), frame->getContentSize().center()))
        icon->setScale(kMaterialScale);
}

void PopupUpgradeNpcFur::onSeleteUpgrade() {
    if (m_kind == UPGRADE_POPUP_KIND::Clerk) {
        ZamSendDataClerk::callNpcLevelUp(m_subject);
    } else {
        ZamSendDataItem::callFurUpgrade(m_subject);
    }
    BackToGamePlay();
}

void PopupUpgradeNpcFur::timeEnd() {
    if (m_kind == UPGRADE_POPUP_KIND::Furniture && shopMainMenu()) shopMainMenu()->createTouchpoint();
    BackToGamePlay();
}

void PopupUpgradeNpcFur::BackToGamePlay() {
    if (GameSceneUI* hud = gameHud()) hud->hideSubUIAction();
    leaveScreen();
}
