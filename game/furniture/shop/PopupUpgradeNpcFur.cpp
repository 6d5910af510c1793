/*
 * Puts a small upgrade offer on the game layer and sends the upgrade request if the player
 * accepts. create builds the popup with its picture and materials; initialize places it under a
 * tag, by which shown finds it again. Accepting, closing, running out of time and leading to the
 * shop all end in BackToGamePlay. The wish to go to the shop is kept in m_goToShop until goToShop
 * consumes it, on closing or in the destructor.
 */
#include "game/furniture/shop/PopupUpgradeNpcFur.h"

#include "game/data/staff/NpcInven.h"
#include "game/furniture/shop/FurnitureUpgrade.h"
#include "game/net/requests/ZamSendDataClerk.h"
#include "game/net/requests/ZamSendDataItem.h"
#include "game/scene/GameScene.h"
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

void PopupUpgradeNpcFur::initialize(PopupUpgradeNpcFur* popup) {
    Node* gameLayer = ZamUtility::getGameLayer();
    if (!gameLayer || !popup) return;
    popup->setPosition(kPosition);
    gameLayer->addChild(popup, zorder::kPanel, kTag);
}

PopupUpgradeNpcFur* PopupUpgradeNpcFur::create(const std::vector<InvenFurnitureInfo*>& pieces) {
    if (pieces.empty()) return nullptr;
    auto* popup = make<PopupUpgradeNpcFur>(UPGRADE_POPUP_KIND::Furniture, pieces.front()->key);
    const FurnitureData& piece = *pieces.front()->data;
    popup->m_piece = &piece;
    addFurnitureIcon(popup, piece.ImgNum, popup->getContentSize().center() + kIconFromCentre, kIconScale);
    for (int slot = 0; slot < kUpgradeMaterialSlots; ++slot) {
        popup->showMaterial(slot, MtrlManager::getInstance()->getItemByID(piece.mtrl[slot]));
    }
    return popup;
}

PopupUpgradeNpcFur* PopupUpgradeNpcFur::create(const std::vector<InvenNpcInfo*>& clerks) {
    if (clerks.empty()) return nullptr;
    auto* popup = make<PopupUpgradeNpcFur>(UPGRADE_POPUP_KIND::Clerk, clerks.front()->key);
    const NpcData& clerk = *clerks.front()->data;
    if (Node* figure = addClerkFigure(popup, clerk.npc_id, kClerkPosition)) figure->setScale(kClerkScale);
    for (int slot = 0; slot < kUpgradeMaterialSlots; ++slot) {
        popup->showMaterial(slot, CatMtrlManager::getInstance()->getItemByID(clerk.mtrl[slot]));
    }
    return popup;
}

void PopupUpgradeNpcFur::offer(const std::vector<InvenFurnitureInfo*>& pieces) {
    // shown is asked before create, because building an offer already plays its sound and starts
    // its timer. For an empty list create returns null, which initialize ignores.
    if (!shown()) initialize(create(pieces));
}

void PopupUpgradeNpcFur::offerClerk(const std::vector<InvenNpcInfo*>& clerks) {
    if (!shown()) initialize(create(clerks));
}

PopupUpgradeNpcFur::PopupUpgradeNpcFur(UPGRADE_POPUP_KIND kind, int subject) : m_kind(kind), m_subject(subject) {
    playEffect(Sound::Unlock);
    loadCentered("UI_Resources/Xml/upgrade_popup.xml");
    // The close button calls timeEnd too, so an ignored offer and a dismissed one end alike. A
    // clerk's offer waits 30 seconds, one for furniture 8.
    schedule(&PopupUpgradeNpcFur::timeEnd,
             kind == UPGRADE_POPUP_KIND::Clerk ? kClerkOfferSeconds : kFurnitureOfferSeconds);
}

void PopupUpgradeNpcFur::createControl(UIResource* resource) {
    if (resource->id == "lock_bg") addSprite(*resource);
    if (resource->id == "btn_x") m_close = addButton(*resource, &PopupUpgradeNpcFur::timeEnd);
    if (resource->id == "btn_ok") m_upgrade = addButton(*resource, &PopupUpgradeNpcFur::onSeleteUpgrade);
}

void PopupUpgradeNpcFur::showMaterial(int slot, const CatMtrlData* material) {
    // The frames are numbered from 1 and against the slots: with three slots, 0, 1 and 2 would
    // take mtrl_3, mtrl_2 and mtrl_1.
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

PopupUpgradeNpcFur::~PopupUpgradeNpcFur() {
    // Still set when BackToGamePlay found the popup hidden or without a parent.
    if (m_goToShop) goToShop(true);
}

void PopupUpgradeNpcFur::onSelectGoShop() {
    m_goToShop = true;
    BackToGamePlay();
}

void PopupUpgradeNpcFur::disable() {
    // Leaving the parent may drop the last reference, so this one keeps the popup alive to the end
    // of the method. With no parent left, BackToGamePlay doesn't lead on, and a pending m_goToShop
    // waits for the destructor.
    const Ref<PopupUpgradeNpcFur> self = this;
    removeFromParent();
    removeAllChildren();
    BackToGamePlay();
}

void PopupUpgradeNpcFur::BackToGamePlay() {
    GameSceneUI* hud = gameHud();
    // A furniture offer on its way to the shop leaves the HUD's sub-interface as it is; other
    // closings hide it.
    const bool toFurniture = m_goToShop && m_kind == UPGRADE_POPUP_KIND::Furniture;
    if (hud && !toFurniture) hud->hideSubUIAction();
    // An offer that shows leads on now; one that closes unseen does so as it goes.
    if (m_goToShop && isVisible() && getParent()) goToShop(false);
    leaveScreen();
}

void PopupUpgradeNpcFur::goToShop(bool fromDecoration) {
    // Cleared first, so that the destructor doesn't lead there a second time.
    m_goToShop = false;
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene) return;
    if (m_kind == UPGRADE_POPUP_KIND::Clerk) return scene->onStartEmployee(m_subject, UIEmployees_TYPE::Own, false);
    if (m_kind != UPGRADE_POPUP_KIND::Furniture || !m_piece) return;
    const int kind = static_cast<int>(m_piece->Kind);
    if (!fromDecoration) {
        if (UIMain* menu = shopMainMenu())
            menu->ProcessBtnShopDeco(eDCSP_STATE::MyFurniture, kind, m_piece->ObjectNum, false);
        return;
    }
    // From the destructor the shop is opened directly, after relocation is switched off and
    // interior mode opened. It gets the kind, and -1 where the menu's route passes the piece's
    // number.
    scene->setM_isRelocateMode(false);
    scene->initDeco();
    scene->openInteriorMode();
    scene->onStartDecoShop(eDCSP_STATE::MyFurniture, kind, -1, false, true);
}
