// The popup state with its rule for the HUD, and the openers of the screens.
#include "game/app/options/GameSceneOptionNew.h"
#include "game/app/title/PopupNewCharacter.h"
#include "game/character/GCharacterManager.h"
#include "game/data/notice/CatEventDataManager.h"
#include "game/data/shop/ShopClassManager.h"
#include "game/furniture/shop/UIDecoShop.h"
#include "game/furniture/shop/UIDecoShopCategory.h"
#include "game/furniture/shop/UILifeShop.h"
#include "game/furniture/shop/UIPetShop.h"
#include "game/furniture/shop/UISpecialFC.h"
#include "game/net/requests/ZamSendDataBeautyProducts.h"
#include "game/net/requests/ZamSendDataItem.h"
#include "game/scene/CleaningController.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneTouch.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/Screens.h"
#include "game/scene/Shorthands.h"
#include "game/scene/UIMain.h"
#include "game/screens/family/CPannelAddAngel.h"
#include "game/screens/family/PopupMiniGameStart.h"
#include "game/screens/family/PopupPetCommuneGame.h"
#include "game/screens/family/PopupPlayBaby.h"
#include "game/screens/family/cats/CPannelCatEvent.h"
#include "game/screens/family/cats/PopupCatCatchSelect.h"
#include "game/screens/family/cats/PopupCatSearch.h"
#include "game/screens/quest/UITask.h"
#include "game/screens/shop/CPannelAddCashGoldNew.h"
#include "game/screens/shop/CPannelDailyNew.h"
#include "game/screens/shop/GameSceneCollectionSet.h"
#include "game/screens/shop/GameSceneMysteryBox.h"
#include "game/screens/shop/PopupBeautyProductsCbc.h"
#include "game/screens/shop/PopupBeautyProductsQuickBuy.h"
#include "game/screens/shop/PopupGiftBox.h"
#include "game/screens/shop/UIBeautyProducts.h"
#include "game/screens/shop/UICollectItem.h"
#include "game/screens/shop/UIMtrl.h"
#include "game/screens/social/GameSceneGiveGift.h"
#include "game/screens/social/PopupRecentVisitor.h"
#include "game/screens/staff/UIEmployees.h"
#include "game/screens/staff/UILicense.h"
#include "game/screens/staff/UIShopClass.h"
#include "game/screens/staff/UITraining.h"
#include "game/ui/PopupClever.h"
#include "game/ui/PopupXmlOneButton.h"

using namespace shorthand;

namespace {

// The shop that decoration mode returns to, as the player record keeps it.
constexpr int kFurnitureShop = 0;
constexpr int kPetShop = 2;
constexpr int kLifeShop = 3;

constexpr int kTrainingMenu = 6;
constexpr Point kDailyPanelPosition{114.5, 0};

// The panel slides in by its width and 8 more, then goes back by 8. One 300 wide moves 308 to the
// left and 8 to the right, so after 0.4 seconds its right side meets the edge of the window.
void slideInFromRightEdge(Node& panel) {
    constexpr float kStepTime = 0.2f;
    constexpr float kOvershoot = 8;
    // A layer's position is its corner whatever its anchor, so it starts just outside the window.
    panel.setAnchorPoint(kAnchorRight);
    panel.setPosition({kWindowSize.width, (kWindowSize.height - panel.getContentSize().height) / 2});
    panel.runAction(act::sequence({act::moveBy(kStepTime, {-panel.getContentSize().width - kOvershoot, 0}),
                                   act::moveBy(kStepTime, {kOvershoot, 0})}));
}

// True during either of the two tutorial steps that ask for a tap on a clerk. onStartTesk relies
// on it twice: to let the task panel open, and to set the arrow afterwards.
bool tutorialWantsClerkTapped() {
    return quests().IsOnTutorial(tutorial::kTapSalonClerk) || quests().IsOnTutorial(tutorial::kTapHomeClerk);
}

}  // namespace

// Both states change on every call; the conditions below hold back only the HUD. Setting the same
// state twice makes the old state equal to the new one, which loses the state before it.
void GameScene::setGamePopupState(GAME_POPUP_STATE state, bool apply, bool showHud) {
    m_oldPopupState = std::exchange(m_popupState, state);
    if (apply && showHud && !m_waitingForTables && m_hud) applyHudRule();
}

// Decides by the new state and the one before it, so it must run after both have been set. The
// branches are tried in order and the first that fits wins.
void GameScene::applyHudRule() {
    const bool backInPlay = isPlayState(m_popupState) || m_popupState == State::PlayUnderNotice;
    // Windows that lie over the HUD without changing it. A new small popup that should leave the
    // HUD visible belongs in this list.
    const bool overTheHud = isOneOf(
        m_popupState, {State::FriendBonus, State::FriendEdit, State::Screenshot, State::SystemMessage, State::Confirm});
    // The cleaning counter goes with the HUD, which the windows over it leave as it is.
    if (!overTheHud && m_cleaning) m_cleaning->view().followHud();
    // Play reached from FriendBonus is kept out here and caught by the next branch: that window
    // left the HUD alone, so there is nothing to bring back.
    if (backInPlay && !isOneOf(m_oldPopupState, {State::FriendEdit, State::FriendBonus})) {
        // Furniture mode and the friend list have their own arrangement of the screen, which
        // showing the top bar would disturb.
        if (getM_isInteriorMode() || childByTag(tag::kFriendList)) return;
        m_hud->hideSubUI();
        m_hud->showTopUI();
    } else if (overTheHud || (m_popupState == State::Play && m_oldPopupState == State::FriendBonus)) {
        return;
    } else if (isOneOf(m_popupState, {State::DailyReward, State::QuestReward})) {
        m_hud->showTopUI();
        m_hud->showMainUI();
    } else {
        // Every state not named above ends here, so a newly added state hides the whole HUD unless
        // it is put into one of the lists.
        m_hud->hidePlayInfoAction();
        m_hud->setVisibleAllUI(false);
    }
}

// ---- Shops

void GameScene::onStartAddCashGold(tCashShop tab) {
    m_hud->hideSubUI();
    // The quest menu and arrow are hidden only if the panel really opened, and only on the tab for
    // cleaning tickets. A refused opening leaves them in place.
    if (tryOpenPanel<CPannelAddCashGoldNew>(State::CashShop, tab) && tab == tCashShop::CleaningTickets) {
        quests().MenuQuestVisible(false);
        m_hud->SetQuestArrow(false);
    }
}

void GameScene::onStartCashShop() {
    if (isPlayState(m_popupState)) onStartAddCashGold(tCashShop::Gems);
}

void GameScene::onStartDecoShop(eDCSP_STATE state, int kind, int objectNumber, bool quick, bool requestMyItems) {
    setGamePopupState(State::DecoShop);
    player().m_decoShopCategory = kFurnitureShop;
    // Made at the first opening and then held by the scene, so the same object is shown each time.
    // That is why constructorCommon runs on every opening: without it the shop would keep the tab
    // and selection of the last one.
    if (!m_decoShop) m_decoShop = makeRef<UIDecoShop>();
    addChild(m_decoShop, zorder::kPanel, tagOf(State::DecoShop));
    m_decoShop->constructorCommon(state, kind, objectNumber, quick, requestMyItems);
    if (state == eDCSP_STATE::Shop) {
        m_decoShop->hidePetTab();
    } else {
        m_decoShop->showPetTab();
    }
    // Asked for after the shop has been added and set up, so the shop is there when the answer
    // comes. The purpose marks the request as the shop's, apart from the Map one sent while a map
    // is built.
    if (requestMyItems) ZamSendDataItem::callMyShopItem(ItemListPurpose::Shop);
}

void GameScene::onStartDecoShopCategory() {
    player().m_decoShopCategory = kFurnitureShop;
    tryOpenPanel<UIDecoShopCategory>(State::DecoShopCategory);
}

void GameScene::onStartDecoMode() {
    player().m_decoShopCategory = kFurnitureShop;
    // Relocating is switched on first, then the HUD is taken apart by hand. Hiding it would not be
    // enough: touch delegates are taken off separately, so that the menu does not catch touches
    // meant for the furniture.
    startRelocateMode({}, true);
    m_mapTouch->resetRelocateModeValue();
    m_hud->removeMainMenuTouchDelegate();
    m_hud->removeTargetTouchDelegate();
    m_hud->hideSelDecoAction();
    m_hud->hidePlayInfoAction();
    m_hud->setVisibleAllUI(false);
}

// The common way into the life shop and the pet shop, closed during the tutorial. The category is
// recorded before the panel is opened, so the shop already finds it, and it stays recorded even if
// the opening is refused.
template <class Shop>
void GameScene::openSupplyShop(GAME_POPUP_STATE state, int shopCategory, int kind, int objectNumber) {
    if (inTutorial()) return;
    player().m_decoShopCategory = shopCategory;
    m_hud->hideSubUI();
    tryOpenPanel<Shop>(state, kind, objectNumber);
}

void GameScene::onStartLifeShop(int kind, int objectNumber) {
    openSupplyShop<UILifeShop>(State::LifeShop, kLifeShop, kind, objectNumber);
}

void GameScene::onStartPetShop(int kind, int objectNumber) {
    openSupplyShop<UIPetShop>(State::PetShop, kPetShop, kind, objectNumber);
}

void GameScene::onStartSpecialFC(int furnitureId) {
    // Besides play, the quest window may lead here, so a quest can send the player straight to a
    // piece of furniture.
    if (isPlayState(m_popupState) || m_popupState == State::Quest) {
        tryOpenPanel<UISpecialFC>(State::SpecialFurniture, furnitureId);
    }
}

void GameScene::onStartMetetial() {
    if (isPlayState(m_popupState)) tryOpenPanel<UIMtrl>(State::MaterialShop);
}

void GameScene::onStartMysteryShop() {
    if (!isPlayState(m_popupState)) return;
    playEffect(Sound::Open);
    // On a visit the tap is answered with the sound alone, and the shop stays shut.
    if (player().m_bVisitFriend) return;
    // The player's boxes are requested only once the panel is open, since it is the panel that
    // shows them.
    if (tryOpenPanel<GameSceneMysteryBox>(State::MysteryShop)) ZamSendDataItem::callMyGachaItem();
}

// Looked up by tag on each call instead of being remembered, so a closed shop leaves no stale
// pointer behind. The result is null when the shop is not open, and callers have to test it.
CPannelAddCashGoldNew* GameScene::getM_isAddCashGold() const {
    return childByTag<CPannelAddCashGoldNew>(tagOf(State::CashShop));
}

UIMtrl* GameScene::getM_isGameSceneMTRL() const { return childByTag<UIMtrl>(tagOf(State::MaterialShop)); }

// ---- Rewards and collections

void GameScene::onStartGiftBox() {
    if (isPlayState(m_popupState) || m_popupState == State::Task) {
        tryOpenScreen<PopupGiftBox>(State::GiftBox, zorder::kPanel, Entrance::None);
    }
}

void GameScene::onStartCollectionSet(int npcId, int type, bool selectCurrent) {
    if (isPlayState(m_popupState) || m_popupState == State::Task) {
        tryOpenScreen<GameSceneCollectionSet>(State::CollectionSet, zorder::kPanel, Entrance::PopIn, npcId, type,
                                              selectCurrent);
    }
}

void GameScene::onStartCollect(int collectionId) {
    // Asks for Play itself and not just any play state, and also refuses while a child tagged
    // PlayAfterTraining is on the scene.
    if (m_popupState != State::Play || childByTag(tagOf(State::PlayAfterTraining))) return;
    // Set before the panel is made, so the id is in the player record by the time the panel is
    // constructed.
    player().m_collectId = collectionId;
    tryOpenPanel<UICollectItem>(State::CollectItem, collectionId);
}

void GameScene::onStartDailyPopup() {
    m_hud->showTopUI();
    // The panel has no entrance of its own and is put in place here; the position is set only if
    // the opening succeeded.
    if (auto* panel = tryOpenScreen<CPannelDailyNew>(State::DailyReward, zorder::kPanel, Entrance::None)) {
        panel->setPosition(kDailyPanelPosition);
    }
}

void GameScene::onStartMonthlyPopup() {
    if (m_popupState == State::Play) PopupClever::showMessage("今日獎勵已領取");
}

// ---- Staff

void GameScene::onStartEmployee(int clerkId, UIEmployees_TYPE type, bool flag) {
    // A second call with the staff screen already open does nothing, so the clerk chosen there is
    // kept.
    if (m_popupState == State::Employees) return;
    auto* screen = tryOpenPanel<UIEmployees>(State::Employees, type);
    // Clerk 0 is a valid choice; a negative id opens the screen without choosing anyone.
    if (screen && clerkId >= 0) screen->setDPStartedByItem(clerkId, flag);
}

void GameScene::onStartAlbum() { onStartEmployee(kNoSelection, UIEmployees_TYPE::Album, false); }

void GameScene::onStartGiveGift() {
    if (isPlayState(m_popupState)) tryOpenPanel<GameSceneGiveGift>(State::GiveGift);
}

// What happens depends on the kind: ordering opens the product screen, a delivery under way offers
// a quick purchase, a finished one is collected, and Restore opens its own popup. Any other kind
// does nothing.
void GameScene::onStartBeautyProducts(int orderKey, int remaining, int kind, int value) {
    enum Kind { Order = 0, OnItsWay = 1, Collect = 2, Restore = 3 };
    constexpr int kCollecting = 2;
    if (!quests().IsQuestActive(1, 1)) return;
    // A delivery with no time left is treated like an order. With remaining at 0 the product
    // screen opens; with 1 the quick purchase is still offered.
    if (kind == Order || (kind == OnItsWay && remaining < 1)) {
        tryOpenPanel<UIBeautyProducts>(State::BeautyProducts, orderKey);
    } else if (kind == OnItsWay) {
        tryOpenPopup<PopupBeautyProductsQuickBuy>(State::Confirm, remaining, value);
    } else if (kind == Collect) {
        // Collecting needs room below the limit. At 99 of 100 the request is sent; at 100 of 100 a
        // message appears and nothing is requested.
        if (player().m_BMP < player().getM_BMPlimit()) {
            ZamSendDataBeautyProducts::callDataBeautyProductsgather(GameSceneTouch::getBpKey(), kCollecting, 0, value);
        } else {
            tryOpenPopup<PopupXmlOneButton>(State::SystemMessage, tPopXmlOneBtn::BeautyBought);
        }
    } else if (kind == Restore) {
        // Written out instead of using tryOpenPopup because initPopup has to run between making
        // the popup and showing it. The state change is prepared before the popup exists.
        const PopupStateChange change(State::Confirm);
        auto* popup = make<PopupBeautyProductsCbc>(POPUP_BP_TYPE::Restore, value);
        popup->initPopup();
        change.show(popup, zorder::kPopup, Entrance::PopIn);
    }
}

void GameScene::onStartLicenses(bool flag, const LicenseData* license) {
    if (!isPlayState(m_popupState)) return;
    const PopupStateChange change(State::License);
    auto* screen = make<UILicense>(flag, license);
    // The list is filled before the screen is moved or shown, so it does not slide in empty.
    screen->setDPList();
    ZamUtility::MoveUiAnimation(screen, SlideIn::FromRight, UILicense::kRestingPlace);
    change.show(screen, zorder::kPanel);
}

UILicense* GameScene::getM_isGameLicensesBeauty() const { return childByTag<UILicense>(tagOf(State::License)); }

void GameScene::onStartTrainingScene(int mode, int userNumber) {
    // Training can also be opened on a visit, unlike most staff screens. The tutorial is asked
    // last and can still hold the menu back.
    if (!isOneOf(m_popupState, {State::Play, State::Visiting}) || quests().HoldSubMenuForTutorial(kTrainingMenu))
        return;
    tryOpenScreen<UITraining>(State::Training, zorder::kPanel, Entrance::None, mode, userNumber);
}

void GameScene::onStartShopClass(bool afterLevelUp) {
    if (!isPlayState(m_popupState) || m_hud->isFriendListShown()) return;
    // A level without a shop class has nothing to show, so the screen stays closed. The submenus
    // are hidden only after all the tests, so a refusal leaves the HUD untouched.
    if (!ShopClassManager::getInstance()->getItemByLevel(playerLevel())) return;
    m_hud->hideSubUI();
    tryOpenScreen<UIShopClass>(State::ShopClass, zorder::kPanel, Entrance::FromBottom, afterLevelUp);
}

// Tells whether a task may open during the tutorial and, if so, moves the tutorial on to its next
// arrow. It therefore changes state and should be called only when the panel is about to open.
bool GameScene::tutorialAllowsTask(int clerkKey) {
    if (!tutorialWantsClerkTapped()) return false;
    GCharacter* clerk = getCharacterByNpcId(clerkKey);
    // A clerk who cannot be found still lets the task open, but the arrow and the guide stay as
    // they are.
    if (!clerk) return true;
    const bool inSalon = quests().IsOnTutorial(tutorial::kTapSalonClerk);
    quests().m_arrow_sub = inSalon ? tutorial::arrow::kSalonTask : tutorial::arrow::kHomeTask;
    quests().SetTutorialGuide(false);
    return true;
}

void GameScene::onStartTesk(int clerkKey, int task, bool babyCare) {
    // Outside the tutorial the second test is not run, so the arrow is left alone in normal play.
    if (inTutorial() && !tutorialAllowsTask(clerkKey)) return;
    auto* panel = tryOpenScreen<UITask>(State::Task, zorder::kPanel, Entrance::None, clerkKey, task, babyCare);
    if (!panel) return;
    // The screen is opened without an entrance because this slide takes its place; both together
    // would move the panel twice.
    slideInFromRightEdge(*panel);
    // Only after the panel is open is the arrow placed, using the arrow number tutorialAllowsTask
    // has chosen. If the panel did not open, this is not reached.
    if (tutorialWantsClerkTapped()) {
        quests().SetArrowPosition();
        quests().SetTutorialGuide(false);
    }
}

// ---- Cats, babies and mini-games

void GameScene::onStartCatEvent() {
    // The event must be running as well, so a button left on screen after its end opens nothing.
    if (m_popupState != State::Play || !CatEventDataManager::getInstance()->get_bIsCatEventActive()) return;
    playEffect(Sound::Open);
    tryOpenScreen<CPannelCatEvent>(State::CatEvent, zorder::kPanel, Entrance::PopIn);
}

void GameScene::onStartCatSearch(const CatSearchData* search) {
    if (!isPlayState(m_popupState)) return;
    m_hud->hideSubUI();
    tryOpenPopup<PopupCatSearch>(State::SystemMessage, search);
}

void GameScene::onStartPopupCatCatch() {
    if (m_popupState == State::Play) tryOpenPopup<PopupCatCatchSelect>(State::CatCatchSelect);
}

void GameScene::onStartPopupPlayBaby(int sex, int furnitureKey) {
    if (!isPlayState(m_popupState)) return;
    playEffect(Sound::Open);
    tryOpenPopup<PopupPlayBaby>(State::PlayBaby, sex, furnitureKey);
    resetBabyPlayTime(false);
}

void GameScene::onStartPopupPetCommGame(int objectNumber, FurnitureKind kind) {
    if (!isPlayState(m_popupState)) return;
    playEffect(Sound::Open);
    tryOpenPopup<PopupPetCommuneGame>(State::PetGame, objectNumber, kind);
    resetPetCommGameTime(false);
}

void GameScene::onStartMiniGame(MiniGameKind kind) {
    // The button goes before the lobby is opened, and it goes even if the opening is refused.
    m_hud->getMainMenu()->removeBtnMiniGame();
    tryOpenScreen<PopupMiniGameStart>(State::MiniGameLobby, zorder::kPopup, Entrance::None, kind);
}

void GameScene::onStartAddAngel() {
    // As with the Restore popup, the panel needs a call of its own, initWithScene, between being
    // made and being shown.
    const PopupStateChange change(State::AngelWings);
    auto* panel = make<CPannelAddAngel>();
    panel->initWithScene(this);
    change.show(panel, zorder::kPanel, Entrance::None);
}

// ---- The player

void GameScene::onStartOption() {
    if (isPlayState(m_popupState)) tryOpenScreen<GameSceneOptionNew>(State::Options, zorder::kPanel, Entrance::PopIn);
}

void GameScene::onStartPopupRecentVisitor() {
    if (!isPlayState(m_popupState)) return;
    playEffect(Sound::Open);
    tryOpenScreen<PopupRecentVisitor>(State::RecentVisitors, zorder::kPanel, Entrance::None);
}

void GameScene::openAddPhoto() {
    if (m_popupState == State::Play) tryOpenPopup<PopupXmlOneButton>(State::SystemMessage, tPopXmlOneBtn::AddPhoto);
}

bool GameScene::openRewardPhoto() {
    // The expected state depends on whose place is shown: Visiting at a friend's, Play at one's
    // own. With any other window open the answer is false.
    if (m_popupState != (m_visiting ? State::Visiting : State::Play)) return false;
    // True only if the popup was really opened, so the caller can tell a refusal from a success.
    return tryOpenPopup<PopupXmlOneButton>(State::SystemMessage, tPopXmlOneBtn::PhotoReward) != nullptr;
}

void GameScene::showInputNicknamePopup() {
    m_gameState = GameState::Playing;
    tryOpenScreen<PopupNewCharacter>(State::Confirm, zorder::kPopup, Entrance::None);
}

void GameScene::downloadCompleteLoadResourceNewUser() {
    m_hud->hideLoadingUI();
    // NewCharacter comes before the name popup, whose Confirm state leaves the HUD as it is. Under
    // the HUD rule NewCharacter falls into the last branch, which hides everything, so the order
    // keeps the HUD out of sight behind the popup.
    setGamePopupState(State::NewCharacter);
    showInputNicknamePopup();
}
