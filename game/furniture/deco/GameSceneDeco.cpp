// Entering and leaving decoration mode, its bottom buttons, and the resets that all its parts share.
#include "game/furniture/deco/GameSceneDeco.h"

#include "game/core/ZamSpriteMap.h"
#include "game/core/ZamUtility.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/deco/CursorCircle.h"
#include "game/furniture/deco/DecoScene.h"
#include "game/furniture/deco/GameSceneDecoProcess.h"
#include "game/map/CIsometricMap.h"
#include "game/map/MapContext.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/UIMain.h"
#include "game/screens/legacy/deco/UIDecoShopNew.h"
#include "game/screens/shop/PopupCollectionComplete.h"
#include "game/ui/PopupClever.h"

#include <algorithm>

namespace {

constexpr Point kShopButtonPosition{11.5, 5.5};
constexpr float kCloseButtonReach = 60;

constexpr ZONE_NUM kLifeShopZones[] = {6, 7, 8, 11, 12, 13, 14};

// The shop that was opened last, as the player record keeps it.
enum class LastShop { Furniture, None, Pets, LifeGoods };

Sprite* addBarSprite(const char* name, Point position, const char* folder = deco::kImageFolder) {
    Sprite* sprite = ZamUtility::makeSprite(name, folder, position, kAnchorBottomLeft);
    if (!sprite) return nullptr;
    sprite->setName(name);
    // The sprite becomes a child of the game scene, not of the mode, so the mode has to remove it
    // itself when it ends.
    deco::scene().addChild(sprite, deco::kControlZ);
    return sprite;
}

void hideMysteryBoxIcon() {
    if (UIMain* menu = deco::scene().getGameUI()->getMainMenu()) setShown(menu->controls().mysteryBox, false);
}

}  // namespace

// An explicit kind wins over the selected furniture. With neither, or with a kind that has no item
// data, the answer is Decoration. The baby box is recognised by its kind before zones are looked
// at. For the rest only the first zone of the item counts, so the zone list must not be empty:
// first zone 11 gives Life, while zone 5 followed by 11 gives Decoration.
FurnitureShop decideFurnitureUI(std::optional<FurnitureKind> kind) {
    if (const Furniture* selected = CFurnitureMng::sharedMng()->getSelectedFurniture(); selected && !kind)
        kind = selected->getKind();
    const FurnitureData* item = kind ? FurnituresManager::getInstance()->getItemByKind(*kind) : nullptr;
    if (!item) return FurnitureShop::Decoration;
    if (item->Kind == FurnitureKind::BabyBox) return FurnitureShop::BabyBox;
    return std::ranges::count(kLifeShopZones, item->zone.front()) > 0 ? FurnitureShop::Life : FurnitureShop::Decoration;
}

GameSceneDeco::GameSceneDeco() : m_map(CIsometricMap::sharedMap()) {}

GameSceneDeco::~GameSceneDeco() {
    removeBottomMenuIcons();
    removeRelocateModeIcons();
    if (m_cursorCircle) m_cursorCircle->dismiss();
    // The scene or its interface may already be gone when the mode is destroyed, so both are
    // checked before the label is refreshed.
    if (GameScene* scene = ZamUtility::getGameScenePtr(); scene && scene->getGameUI())
        scene->getGameUI()->LabelTTFWithPopul();
}

bool GameSceneDeco::init(CIsometricMap* map) {
    playEffect(Sound::Tap);
    m_map = map;
    // A tap on the map in normal play may have left a selection behind.
    resetSelectedFurnitureComplete();
    // Each mode has its own set of buttons. touchEndedBottomUI asks the same question on every
    // tap, so the set built here has to match the mode that is running.
    if (mapcontext::isRelocateMode())
        initRelocateModeIcons();
    else
        initBottomMenuIcons();
    m_decoProcess = makeRef<GameSceneDecoProcess>();
    return m_decoProcess->init(this);
}

void GameSceneDeco::initBottomMenuIcons() {
    m_btnShop = addBarSprite("btn_redesign_shop1", kShopButtonPosition);
    m_btnEdit = addBarSprite("btn_redesign_edit", {96.5, 5.5});
    m_btnComplete = addBarSprite("btn_redesign_complet", {553, 5.5});
    // The mode starts on the shop's list. setPopupCategoryLocation shows the buttons once there is
    // something to place.
    hideBottomMenuIcons();
}

void GameSceneDeco::showBottomMenuIcons() {
    for (Sprite* button : {m_btnShop, m_btnEdit, m_btnComplete}) setShown(button, true);
}

void GameSceneDeco::hideBottomMenuIcons() {
    for (Sprite* button : {m_btnShop, m_btnEdit, m_btnComplete}) setShown(button, false);
}

void GameSceneDeco::removeBottomMenuIcons() {
    for (Ref<Sprite>* button : {&m_btnShop, &m_btnEdit, &m_btnComplete}) discard(*button);
}

void GameSceneDeco::initRelocateModeIcons() {
    m_relocateBar = addBarSprite("bk_friend_search", {62.5, 9}, "UI_Resources/Image_Friend/");
    m_relocateTip = addBarSprite("icon_tip", {135, 12});
    m_btnRelocateClose = addBarSprite("btn_close", {581.5, 1}, "UI_Resources/Image_Common/");
    m_btnRelocateShop = addBarSprite("btn_redesign_shop1", kShopButtonPosition);
    if (m_relocateBar)
        addLabel(m_relocateBar, "點選或拖移想配置的家具的話, 可以進行移動、迴轉、保管", {10, kWhite},
                 {283.5, m_relocateBar->getContentSize().height / 2});
}

void GameSceneDeco::removeRelocateModeIcons() {
    for (Ref<Sprite>* part : {&m_relocateBar, &m_relocateTip, &m_btnRelocateClose, &m_btnRelocateShop}) discard(*part);
}

void GameSceneDeco::setPopupCategoryLocation(DecoLocation location) {
    m_popupCategoryLocation = location;
    if (location == DecoLocation::Placing) {
        showBottomMenuIcons();
        return;
    }
    hideBottomMenuIcons();
    reopenShop();
}

void GameSceneDeco::reopenShop() {
    GameScene& scene = deco::scene();
    // An item that came from the player's own stock leads back to the furniture shop, whatever the
    // player record says; the call below then opens it on MyFurniture instead of Shop.
    const LastShop last = m_isFromInven ? LastShop::Furniture : LastShop{ZamGameData::sharedData()->m_decoShopCategory};
    switch (last) {
        case LastShop::None: break;
        case LastShop::Pets: scene.onStartPetShop(kNoSelection, kNoSelection); break;
        case LastShop::LifeGoods: scene.onStartLifeShop(kNoSelection, kNoSelection); break;
        // Takes Furniture and also any number in the player record that no enumerator names, since
        // the conversion above does not check it.
        default:
            scene.onStartDecoShop(m_isFromInven ? eDCSP_STATE::MyFurniture : eDCSP_STATE::Shop, kNoSelection,
                                  kNoSelection, false, false);
    }
}

bool GameSceneDeco::isTapOn(const Sprite* button, Point point, float reach) const {
    if (!button || !button->isVisible()) return false;
    const Rect area = ZamUtility::getRectInScale(button, reach);
    // The touch must both begin and end on the button, so a finger that slides onto it, or off it,
    // does not press it. This relies on touchBegan storing its point even when it does nothing
    // else.
    return area.contains(m_pointTouchBegan) && area.contains(point);
}

bool GameSceneDeco::touchEndedBottomUI(Point point) {
    if (mapcontext::isRelocateMode()) return touchEndedRelocateBar(point);
    QuestBook* quests = QuestBook::getInstance();
    const bool isTutorial = quests->IsTutorialQuest();

    if (!isTutorial && isTapOn(m_btnShop, point)) {
        m_decoProcess->processAfterCancelButton(true);
        return true;
    }
    // During the tutorial this is the only one of the three buttons that works, and only once the
    // tutorial item is bought. Shop and edit would lead the player off the guided path.
    if ((!isTutorial || m_isTutorialItemBought) && isTapOn(m_btnComplete, point)) {
        exitDecoModeAtBuying();
        if (isTutorial && quests->IsOnTutorial(tutorial::kPlaceFurniture)) quests->SetTutorialGuide(false);
        return true;
    }
    if (!isTutorial && isTapOn(m_btnEdit, point)) {
        switchToRelocation();
        return true;
    }
    return false;
}

void GameSceneDeco::switchToRelocation() {
    GameScene& scene = deco::scene();
    m_decoProcess->processAfterCancelButton(false);
    // The scene lets go of the mode here, which may drop the last reference to this object outside
    // the running touch. The cancel therefore comes first, and what follows uses only the local
    // scene reference and a free function.
    scene.releaseDeco();
    scene.setGamePopupState(GAME_POPUP_STATE::Play);
    scene.startRelocateMode({}, true);
    hideMysteryBoxIcon();
}

bool GameSceneDeco::touchEndedRelocateBar(Point point) {
    if (isTapOn(m_btnRelocateClose, point, kCloseButtonReach)) {
        playEffect(Sound::Close);
        if (m_cursorCircle) m_decoProcess->processAfterCancelButton(false);
        hideMysteryBoxIcon();
        leavePlacement(true);
        return true;
    }
    if (!isTapOn(m_btnRelocateShop, point)) return false;
    UIDecoShopNew::removeInfoForLastState();
    // Asked before the cancel below, because the answer depends on the selected furniture and the
    // cancel may clear that selection.
    const bool toLifeShop = decideFurnitureUI() == FurnitureShop::Life;
    // A baby box in hand opens the furniture shop too: with no shop at all the player would be left without a button.
    m_decoProcess->processAfterCancelButton(!toLifeShop);
    if (toLifeShop) {
        // The field is set directly. setPopupCategoryLocation would also reopen the shop that was
        // opened last, which need not be this one.
        m_popupCategoryLocation = DecoLocation::ShopList;
        deco::scene().onStartLifeShop(kNoSelection, kNoSelection);
    }
    leavePlacement(false);
    return true;
}

// The common end of the close, complete and relocation shop buttons and of exitDecoMode. The look
// of the selection and the points display are put back before the save starts. With `exit` false
// the save runs but the mode goes on, as when the player moves over to a shop.
void GameSceneDeco::leavePlacement(bool exit) {
    m_map->setSelectedFurnitureOpacity(kOpaque);
    deco::points().hideUI();
    touchEndedButtonCompleteDP(exit);
}

void GameSceneDeco::exitDecoModeAtBuying() {
    // Ending the mode may drop the last other reference to this object, so one is held until the
    // method returns.
    const Ref<GameSceneDeco> self = this;
    playEffect(Sound::Tap);
    m_decoProcess->processAfterCancelButton(false);
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Play);
    leavePlacement(true);
    PopupCollectionComplete::showIfWaiting();
    QuestBook::getInstance()->HideArrowPositon();
}

void GameSceneDeco::exitDecoMode() {
    const Ref<GameSceneDeco> self = this;
    closeBuySellPopup();
    // Whatever is still under the cursor is unpaid or unconfirmed; the save must find nothing in mid-air.
    if (m_cursorCircle || isBeforeBuyItem()) {
        const GAME_POPUP_STATE state = ZamUtility::getGamePopupState();
        // While relocating, a piece on a valid spot is kept as if the player had confirmed it.
        // Everything else is cancelled, including an unpaid item.
        if (mapcontext::isRelocateMode() && m_map->getM_isFurnitureValidLocation())
            m_decoProcess->processAfterSelectButton();
        else
            m_decoProcess->processAfterCancelButton(false);
        // Confirming or cancelling may change the popup state as a tap on the button would. No
        // button was tapped here, so the caller's state is put back.
        if (ZamUtility::getGamePopupState() != state) ZamUtility::setGamePopupState(state);
    }
    leavePlacement(true);
    deco::scene().releaseDeco();
}

GameSceneDecoPopup* GameSceneDeco::getBuySellPopup() const { return m_buySellPopup; }

void GameSceneDeco::closeBuySellPopup() {
    // The field is emptied first, so getBuySellPopup already returns null if closing leads back
    // here, while the local reference keeps the question alive until its popup is closed. A popup
    // without a parent is off the screen already and is left alone.
    const Ref<GameSceneDecoPopup> question = std::exchange(m_buySellPopup, nullptr);
    if (PopupClever* popup = question ? question->getPopup() : nullptr; popup && popup->getParent())
        popup->closePopup();
}

Furniture* GameSceneDeco::selected() const { return CFurnitureMng::sharedMng()->getSelectedFurniture(); }

ZamSpriteMap* GameSceneDeco::getSelectedTile() const {
    // Only the position is remembered and the sprite is looked up on each call, so no stale
    // pointer remains after the tiles are reloaded.
    return m_selectedTile ? m_map->getShopTileZamSpriteMap(*m_selectedTile) : nullptr;
}

Sprite* GameSceneDeco::getSelectedFurnitureSprite() const { return selected() ? selected()->getM_sprite() : nullptr; }

// A floor in hand counts as unpaid at once. Furniture counts only while its id is recorded as the
// item being bought, which generateFurniture leaves out for pieces from the player's own stock.
bool GameSceneDeco::isBeforeBuyItem() const { return m_map->getM_tileClicked() || m_idxBuyingItem != kNoObject; }

bool GameSceneDeco::isCursorTouchEnable() const { return m_cursorCircle != nullptr; }

bool GameSceneDeco::isHoldingSomething() const { return m_map->getM_isFurnitureclicked() || m_map->getM_tileClicked(); }

bool GameSceneDeco::isRealFurnitureSelected() const { return m_isTouching && isHoldingSomething(); }

void GameSceneDeco::resetSelectedFurniture() {
    m_map->setM_isFurnitureclicked(false);
    m_gapTileAndTouchBegan = {};
    if (Furniture* piece = selected()) piece->hideSignTile();
}

void GameSceneDeco::resetFirstFurnitureInfo() {
    logLine("GameSceneDeco::resetFirstFurnitureInfo() start");
    m_map->m_firstFurnitureTile = {};
    m_map->m_firstFurnitureDirection = Facing::DownRight;
    logLine("GameSceneDeco::resetFirstFurnitureInfo() end");
}

void GameSceneDeco::resetSelectedFurnitureComplete() {
    logLine("GameSceneDeco::resetSelectedFurnitureComplete() start");
    // Comes before the selected id is cleared, because hiding the sign tiles needs a piece that is
    // still selected.
    resetSelectedFurniture();
    m_map->setM_tileClicked(false);
    m_map->setM_selectedFurnitureID(kNoObject);
    m_map->setM_isFurnitureSelected(false);
    resetFirstFurnitureInfo();
    logLine("GameSceneDeco::resetSelectedFurnitureComplete() end");
}

void GameSceneDeco::relocateSelectedFurniture() {
    Furniture* piece = selected();
    // A default tile is what resetFirstFurnitureInfo leaves behind and means that no starting
    // place is known, so the piece stays where it is.
    if (!piece || m_map->m_firstFurnitureTile == TilePos{}) return;
    piece->setDirectionForDeco(m_map->m_firstFurnitureDirection);
    piece->rotateByDirectionValue();
    piece->moveByTile(m_map->m_firstFurnitureTile, true, false);
    deco::scene().reorderObjectInShop();
    // The piece stood here before it was lifted, so the spot is taken as valid without a new
    // check.
    m_map->setM_isFurnitureValidLocation(true);
}

void GameSceneDeco::removeCircleCursor() {
    logLine("GameSceneDeco::removeCircleCursor() start");
    // The field is cleared before the cursor is dismissed, so anything that runs meanwhile sees no
    // cursor. The local reference keeps it alive through the call.
    if (const Ref<CursorCircle> cursor = std::exchange(m_cursorCircle, nullptr)) cursor->dismiss();
    logLine("GameSceneDeco::removeCircleCursor() end");
}
