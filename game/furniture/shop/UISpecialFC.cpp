/*
 * Lays out the furniture sets as cards in two rows and opens the window of a chosen set over them.
 * A card takes the state of its set when it is constructed, and its marks and reward button follow
 * from that. Choosing a card leads through `onSelectDP` to `openSet`, which shades the collection
 * and stops its list before the window opens. `goCompleteDP` later redraws the card of a set whose
 * reward has been taken.
 */
#include "game/furniture/shop/UISpecialFC.h"

#include "game/data/furniture/FurnituresManager.h"
#include "game/furniture/shop/PopupFurnUpgrade.h"
#include "game/net/requests/ZamSendDataItem.h"
#include "game/scene/GameSceneTopAccumUI.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/cUICustomScroll.h"

#include <algorithm>

namespace {

constexpr Rect kListArea{8, 0, 625, 312};
constexpr int kVisibleColumns = 3;
constexpr int kRows = 2;
constexpr float kFirstCardX = 7;
constexpr float kRowY[kRows] = {162, 7};
constexpr int kCardsBuiltAtOnce = 18;
constexpr int kBackgroundZ = -2;
constexpr Color kShade{0, 0, 0, 128};

constexpr Point kNamePosition{64, 13};
constexpr Point kLevelPosition{63.5, 65.5};
constexpr int kLevelZ = 550;
constexpr Point kIconPosition{64.5, 88.5};
constexpr float kIconScale = 1.2f;

}  // namespace

UISpecialFC_DP::UISpecialFC_DP(const FurnitureSetData& set) : m_set(set), m_state(furniture_upgrade::stateOf(set)) {}

void UISpecialFC_DP::loadSprite() {
    const FurnitureData* reward = FurnituresManager::getInstance()->getItemByID(m_set.RewardFurniture);
    // A set whose reward is not in the furniture data leaves its card empty. That is checked
    // first, so such a card does not begin loading.
    if (!reward || !beginLoading()) return;
    load("CH_UI_Resources/Xml/upgrade_special_list.xml");
    addLabel(this, reward->Name, standing(12, color::kRosewood), kNamePosition);
    m_icon = addFurnitureIcon(this, reward->ObjectNum, kIconPosition, kIconScale);
    if (m_state == SetCardState::Locked)
        addLabel(this, format("需要Lv%d", reward->Level), standing(12), kLevelPosition, kLevelZ);
    startPolling();
}

void UISpecialFC_DP::createControl(UIResource* resource) {
    constexpr std::pair<SetCardState, std::string_view> kMarks[] = {
        {SetCardState::CanUpgrade, "sp_upgrade"},
        {SetCardState::Rewarded, "sp_complete"},
        {SetCardState::RewardReady, "sp_effect"},
        {SetCardState::Locked, "sp_lock"},
    };
    if (resource->id == "bg_box") m_box = addSprite(*resource);
    // Draws a mark when both the state and the id match one row. A locked set takes "sp_lock" and
    // passes over the other three; a state without a row gets no mark.
    if (std::ranges::count(kMarks, std::pair<SetCardState, std::string_view>(m_state, resource->id))) {
        addSprite(*resource, zorder::kLabel);
    }
    if (resource->id == "btn_reward" && m_state == SetCardState::RewardReady) {
        m_rewardButton = addPlainButton(*resource, &UISpecialFC_DP::onCallFn);
        reorderChild(m_rewardButton, zorder::kLabel);
    }
}

void UISpecialFC_DP::onCallFn() {
    // The reward button ends here as well as the card, so both obey the same test.
    if (m_state != SetCardState::Locked && m_state != SetCardState::Rewarded) cUIScrollitem::onCallFn();
}

void UISpecialFC_DP::setVisible(bool shown) {
    setShown(m_box, shown);
    setShown(m_icon, shown);
}

void UISpecialFC_DP::goComplete() {
    // The state must change before the rebuild, because `createControl` reads it to choose the
    // marks and to leave out the reward button.
    m_state = SetCardState::Rewarded;
    removeSprites();
    loadSprite();
}

UISpecialFC::UISpecialFC(int focusFurnitureId) : m_focusFurnitureId(focusFurnitureId) {
    load("CH_UI_Resources/Xml/upgrade_special_all.xml");
    m_currencyBar = make<GameSceneTopAccumUI>(false, false);
    addChild(m_currencyBar);
    // Must exist before `setDPList`, which sizes and fills it.
    m_list = cUICustomScroll::addTo(this, kListArea, kVisibleColumns, kRows);
    setDPList();
    ZamSendDataItem::callMyShopItem(ItemListPurpose::Shop);
    startPolling();
}

void UISpecialFC::createControl(UIResource* resource) {
    if (resource->id == "bg") addSprite(*resource, kBackgroundZ);
    if (resource->id == "main_title") addSprite(*resource);
    if (resource->id == "btn_close") {
        m_close = addButton(*resource, &UISpecialFC::BackToGamePlay);
        m_close->setMinTouchSize(kCloseTouchSize);
    }
}

void UISpecialFC::setDPList() {
    const auto sets = FurnitureSetManager::getInstance()->getSortList();
    m_list->resizeScroll(static_cast<int>(sets.size()));
    for (int index = 0; index < std::ssize(sets); ++index) {
        auto* card = make<UISpecialFC_DP>(*sets[index]);
        // Fills column by column, top row first. Card 5 is in column 5 / 2 = 2 and row 1, which
        // gives x = 7 + 2 * 130 = 267 and y = 7. The division has to stay a whole-number one and
        // come before the multiplication.
        card->setPosition({kFirstCardX + index / kRows * card->getItemWidth(), kRowY[index % kRows]});
        // Builds the first nine columns, three times what is visible. Later cards join the list
        // without their sprites.
        if (index < kCardsBuiltAtOnce) card->loadSprite();
        card->setCommand(this, &UISpecialFC::onSelectDP);
        m_list->addItem(card);
    }
}

void UISpecialFC::openFocusedSet() {
    const FurnitureSetData* focused = nullptr;
    for (const FurnitureSetData* set : FurnitureSetManager::getInstance()->getSortList()) {
        // The search does not stop at a match, so a piece that belongs to several sets opens the
        // last of them.
        if (std::ranges::count(set->Furniture, m_focusFurnitureId)) focused = set;
    }
    if (focused) openSet(*focused);
    // Cleared after `openSet`, which hands the number on to the window. It is cleared even when no
    // set was found, or the polling loop would search again on each pass.
    m_focusFurnitureId = kNoId;
}

void UISpecialFC::openSet(const FurnitureSetData& set, Entrance entrance) {
    // Does nothing while another popup is the current one, so a second touch cannot put a second
    // window over the first.
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::SpecialFurniture) return;
    Create_BG_Shadow();
    setControlEnable(false);
    openScreen<PopupFurnUpgrade>(GAME_POPUP_STATE::FurnitureSet, zorder::kPopup, entrance, set, m_focusFurnitureId);
}

void UISpecialFC::Create_BG_Shadow() {
    // One shade at most: a second layer would darken the screen further, and the pointer to the
    // first would be lost.
    if (m_shade) return;
    m_shade = make<ColorLayer>(kShade);
    addChild(m_shade, zorder::kBackdrop);
}

void UISpecialFC::resetCashGold() { m_currencyBar->resetLabel(); }

void UISpecialFC::goCompleteDP(int setNumber) {
    for (const auto& card : m_list->getItems<UISpecialFC_DP>()) {
        if (card->getSet().SetNum == setNumber) card->goComplete();
    }
}

void UISpecialFC::setControlEnable(bool enabled) {
    // The scroll and its cards are switched separately, and both must stop while a set's window is
    // open.
    m_list->setEnable(enabled);
    m_list->setItemEnable(enabled);
}

void UISpecialFC::loopCheckTouched(float) {
    // The focused set is opened from here and not from the constructor.
    if (m_focusFurnitureId != kNoId) openFocusedSet();
    pollButtonsIn(GAME_POPUP_STATE::SpecialFurniture, {m_close});
}

void UISpecialFC::BackToGamePlay() {
    // The top bar is refreshed before the screen closes, if there is a HUD.
    if (GameSceneUI* hud = gameHud()) hud->updateTopInfo();
    closeToPlay();
}
