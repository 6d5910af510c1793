/*
 * Plays a sound, takes over the popup state and shows a small notice with a picture and a
 * percentage, for a clerk or for a piece of furniture. Both constructors go through build, which
 * loads the layout and so fills the boxes that picture and text are then added to. On closing, the
 * notice gives back the state it found and tells the screens below to redraw what the upgrade
 * changed.
 */
#include "game/furniture/shop/PopupUpgradeComp.h"

#include "game/core/Saturating.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/staff/NpcInven.h"
#include "game/furniture/shop/PopupFurnUpgrade.h"
#include "game/furniture/shop/UIDecoShop.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/screens/staff/UIEmployees.h"

namespace {

constexpr Point kClerkPosition{29.5, 80};
constexpr float kClerkScale = 1.5f;
constexpr Point kIconPosition{35, 30};
constexpr float kIconScale = 0.7f;
constexpr Point kTextPosition{73, 3.5};
constexpr TextStyle kBonusText{11, color::kYellow};
constexpr Point kBonusPosition{170, 95.5};

}  // namespace

void PopupUpgradeComp::announceFurniture(int furnitureKey, std::vector<int> materials) {
    // The cards already show the bonus that the notice over them announces.
    if (auto* shop = ZamUtility::findScreen<UIDecoShop>(GAME_POPUP_STATE::DecoShop))
        shop->refreshCellsNeeding(materials);
    // The materials are moved away here, so the refresh above has to read them first.
    showScreen(make<PopupUpgradeComp>(furnitureKey, std::move(materials)), GAME_POPUP_STATE::UpgradeNotice,
               zorder::kOverPopup);
}

PopupUpgradeComp::PopupUpgradeComp(int clerkId) : m_forClerk(true) {
    build(Sound::ClerkUpgrade);
    const InvenNpcInfo* clerk = NpcInven::getInstance()->getInvenNpcInfoFromId(clerkId);
    // An unknown clerk leaves the notice without figure and text, but build has already made the
    // button that closes it.
    if (!clerk) return;
    if (Node* figure = addClerkFigure(this, clerkId, kClerkPosition)) figure->setScale(kClerkScale);
    // Level 1 has no extra bonus: with 5 per level, level 1 gives 0 and level 3 gives 10.
    initMent("角色獎勵增加了！", saturatingMultiply(clerk->data->upgrade_bonus, clerk->level - 1));
}

PopupUpgradeComp::PopupUpgradeComp(int furnitureKey, std::vector<int> materials)
    : m_usedMaterials(std::move(materials)) {
    build(Sound::FurnitureUpgrade);
    const InvenFurnitureInfo* piece = FurnitureInven::getInstance()->getByNo_Key(furnitureKey);
    if (!piece || !piece->data) return;
    addFurnitureIcon(m_pictureBox, piece->data->ImgNum, kIconPosition, kIconScale);
    initMent("家具獎勵增加了！", FurnitureInven::getBonusByLevel(piece->level));
}

void PopupUpgradeComp::build(Sound sound) {
    playEffect(sound);
    // m_stateBelow was read by its member initializer, before the constructor's body got here.
    // Read any later, it would hold UpgradeNotice, and closing would lead back to the notice's own
    // state.
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::UpgradeNotice);
    loadCentered("UI_Resources/Xml/notice_upgrade.xml");
}

void PopupUpgradeComp::createControl(UIResource* resource) {
    if (resource->id == "btn_ok") m_ok = addAnswerButton(*resource, &PopupUpgradeComp::BackToGamePlay);
    if (resource->id == "sp_obj_box") m_pictureBox = addSprite(*resource);
    if (resource->id == "sp_textbox") m_textBox = addSprite(*resource);
}

void PopupUpgradeComp::initMent(const char* text, int bonusPercent) {
    addLabel(m_textBox, text, standing(9), kTextPosition);
    addLabel(this, format("獎勵增加 %d%%！", bonusPercent), kBonusText, kBonusPosition);
}

void PopupUpgradeComp::BackToGamePlay() {
    UIBase::BackToGamePlay();
    closeTo(m_stateBelow);
    playEffect(Sound::Close);
    // After a clerk's upgrade the material list is empty, so no card is reset here.
    if (auto* shop = ZamUtility::findScreen<UIDecoShop>(GAME_POPUP_STATE::DecoShop))
        shop->refreshCellsNeeding(m_usedMaterials);
    if (auto* window = ZamUtility::findScreen<PopupFurnUpgrade>(GAME_POPUP_STATE::FurnitureSet))
        window->recvMsg_BuyMtrl();
    if (auto* staff = m_forClerk ? ZamUtility::findScreen<UIEmployees>(GAME_POPUP_STATE::Employees) : nullptr) {
        ZamUtility::setGamePopupState(GAME_POPUP_STATE::Employees);
        staff->recvMsg_LevelUpCat();
        staff->requestRefresh();
    }
}
