// What the main menu's buttons do.
#include "game/app/kakao/QmKakaoMain.h"
#include "game/core/ZamSpriteMap.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/items/CollectionSetManager.h"
#include "game/furniture/shop/PopupRoomInfo.h"
#include "game/furniture/shop/PopupUpgradeNpcFur.h"
#include "game/map/CIsometricMap.h"
#include "game/net/replies/CatSearchData.h"
#include "game/net/requests/ZamSendDataCatSearch.h"
#include "game/net/requests/ZamSendDataQuest.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/IconCatSearch.h"
#include "game/scene/MiniGameOffer.h"
#include "game/scene/Screens.h"
#include "game/scene/UIMain.h"
#include "game/screens/family/PopupBabynote.h"
#include "game/screens/legacy/deco/UIDecoShopNew.h"
#include "game/screens/quest/PopupAchievement.h"
#include "game/screens/shop/PopupFirstBuyEvent.h"
#include "game/screens/shop/PopupMonthlyCashBuy.h"
#include "game/screens/social/CPannelOrderCheck.h"
#include "game/ui/PopupClever.h"

using namespace shorthand;

namespace {

constexpr int kMysteryBoxMenu = 7;
constexpr int kWallModes = 3;
constexpr int kFirstCollectionSet = 1;
constexpr int kOwnTrainingMode = 1;

// Stricter than inPlay() at the call sites: it compares the popup state with State::Play itself,
// so another state fails the test whatever inPlay() would say.
bool isPlainPlay() { return ZamUtility::getGamePopupState() == State::Play; }
bool isFreePlay() { return inPlay() && !inTutorial(); }

// Moves the arrow within the current tutorial step. The field is stored first, so SetTutorialGuide
// already finds the new value when it runs. advanceTutorialTo keeps the same order for the step
// itself.
void pointTutorialAt(int arrow) {
    quests().m_arrow_sub = arrow;
    quests().SetTutorialGuide(false);
}

void advanceTutorialTo(TutorialStep step) {
    quests().set_tuto_sub_step(step);
    quests().SetTutorialGuide(false);
}

}  // namespace

// ---- Around the map

void UIMain::onBtnMenu() {
    // During the tutorial the menu opens at home only. Elsewhere the tap ends here, before the
    // arrow or any menu state is touched.
    if (inTutorial() && !atHome()) return;
    if (quests().IsOnTutorial(tutorial::kOpenMenu)) pointTutorialAt(tutorial::arrow::kShopButton);
    if (!inPlay() || quests().m_menuLocked) return;
    const Layer* map = m_scene->getLayerMap();
    logLine("%s -> scale = %f, pos = (%f, %f)", __func__, map->getScale(), map->getPosition().x, map->getPosition().y);
    // Set even when the sub menu is already open; in that case nothing after the next check
    // happens, so the touch delegates are not swapped a second time.
    hud().setMenuPressed(true);
    if (hud().isSubMenuOpen()) return;
    // The main buttons give up their touches before the sub menu's buttons take theirs, so the two
    // sets are not both registered by this method.
    removeMainMenuTouchDelegate();
    addTargetTouchDelegate();
    showSubUI();
    hud().setSubMenuOpen(true);
    logText("13-OUT SetArrowPosition");
    playEffect(Sound::Open);
}

// Decides whether a tap on the travel button may go through during the tutorial, and moves the
// tutorial on as a side effect. The order of the checks matters: a tap at kShowSalonButton only
// advances to kGoToSalon, and it takes the next tap to advance to kArriveAtSalon and travel. With
// the two checks swapped, one tap would run through both steps.
bool UIMain::tutorialAllowsTravel() {
    if (quests().IsOnTutorial(tutorial::kGoToSalon)) {
        advanceTutorialTo(tutorial::kArriveAtSalon);
        return true;
    }
    if (quests().IsOnTutorial(tutorial::kShowSalonButton)) advanceTutorialTo(tutorial::kGoToSalon);
    return quests().IsOnTutorial(tutorial::kGoHome);
}

void UIMain::onBtnBuilding() {
    if (inTutorial() && !tutorialAllowsTravel()) return;
    playEffect(Sound::SwitchMap);
    // Worked out before the map request, and then handed to both calls that need it, so the corner
    // is arranged for the place being entered and does not depend on when the current place
    // changes.
    const Place destination = atHome() ? Place::Salon : Place::Home;
    ZamSendDataUser::callInitMap(destination);
    m_scene->getM_isometricManager()->setBasicTileAndWallByWhere();
    arrangeTopCorner(destination);
}

void UIMain::onBtnFloor(int floorsUp) {
    CIsometricMap* map = m_scene->getM_isometricManager();
    const int floor = map->getFocusedFloor() + floorsUp;
    // A step outside the building leaves the focus alone. With three floors counted from 0 and
    // floor 2 in focus, going up gives 3, which is not below 3, so floor 2 stays.
    if (floor >= kGroundFloor && floor < map->getFloorCount()) map->setFocusedFloor(floor);
    // Reads the focus again instead of using the computed floor, which may have been refused
    // above.
    map->setWallOpacity(map->getFocusedFloor(), kNoRoom);
}

void UIMain::onBtnWall() {
    playEffect(Sound::SwitchWalls);
    // Cycles through the modes 0, 1, 2 and back to 0. The mode is stored on the player before the
    // map is asked to show its walls.
    player().m_wallMode = (player().m_wallMode + 1) % kWallModes;
    m_scene->getM_isometricManager()->showWallsOf(kNoRoom);
}

void UIMain::onBtnOrder() {
    if (!inPlay()) return;
    playEffect(Sound::Tap);
    CPannelOrderCheck::openOwnOrders();
}

// The wings panel checks no state of its own, so the button asks for free play.
void UIMain::onBtnWings() {
    if (!isFreePlay()) return;
    playEffect(Sound::Open);
    m_scene->onStartAddAngel();
}

void UIMain::onBtnVideo() {
    if (!inPlay()) return;
    const int left = player().getRewardADCount();
    if (left < 1) {
        PopupClever::showMessage("今日的廣告次數已經用完。", zorder::kPrompt);
    } else {
        // The two answers end in onBtnVideoYes, which starts the advertisement, and onBtnVideoNo,
        // which puts the popup state back to Play.
        PopupClever::showQuestion(format("觀看廣告\n剩餘次數 : %d/10 次", left), {this, &UIMain::onBtnVideoYes},
                                  {this, &UIMain::onBtnVideoNo});
    }
}

void UIMain::onBtnVideoYes() { QmKakaoMain::sharedQmKakaoMain()->ShowVideoAD(); }

void UIMain::onBtnVideoNo() { m_scene->setGamePopupState(State::Play); }

void UIMain::onBtnAchievement() {
    if (inPlay()) tryOpenScreen<PopupAchievement>(State::Achievements, zorder::kPopup, Entrance::None);
}

void UIMain::onBtnFriend() {
    // An open upgrade offer is sent back to the game first, and only then does the HUD handle the
    // tap.
    if (PopupUpgradeNpcFur* offer = PopupUpgradeNpcFur::shown()) offer->BackToGamePlay();
    hud().onBtnFriend();
}

void UIMain::onBtnBaby() {
    // The gift box is looked for by its tag among the scene's children, as well as through the
    // popup state.
    if (playerLevel() < unlock_level::kBabies || !isPlainPlay() || m_scene->childByTag(tagOf(State::GiftBox))) return;
    tryShowPopup(make<PopupBabynote>(), State::BabyNote);
}

void UIMain::onBtnShopClass() {
    if (!pastTutorial() || !inPlay() || hud().isFriendListShown()) return;
    playEffect(Sound::Open);
    m_scene->onStartShopClass(false);
}

void UIMain::onBtnVisitor() {
    if (isPlainPlay() && !quests().IsOnTutorial() && !quests().m_menuLocked) m_scene->onStartPopupRecentVisitor();
}

void UIMain::onBtnGiftBox() {
    if (!isFreePlay()) return;
    removeTargetTouchDelegate();
    m_scene->onStartGiftBox();
}

// Three cases: with 0 days remaining the purchase offer opens; with 5 remaining and today's cash
// received the monthly popup opens; with 5 remaining and nothing received yet the cash is
// requested.
void UIMain::onBtnMonthlyCash() {
    if (player().getm_iMonthlyRemain() <= 0) {
        showOffer(PopupMonthlyCashBuy::create(true), State::MonthlyCard);
    } else if (player().getm_bMonthlyCashReceived()) {
        m_scene->onStartMonthlyPopup();
    } else {
        ZamSendDataUser::callGetMonthlyCash();
    }
}

void UIMain::onBtnFirstBuy() {
    if (!isPlainPlay() || quests().IsOnTutorial() || PopupUpgradeNpcFur::shown()) return;
    // The last step still shows the offer; beyond it the tap does nothing.
    if (player().getm_firstpayStep() <= ZamGameData::kLastFirstPayStep)
        showOffer(PopupFirstBuyEvent::create(true), State::FirstBuyOffer);
}

void UIMain::onBtnCatEvent() {
    if (isPlainPlay()) ZamSendData::callGetCatEventInfo(0);
}

void UIMain::onBtnMiniGame() {
    // The button goes away on the first tap, even if the offer has no object to scroll to.
    removeBtnMiniGame();
    if (const Furniture* object = MiniGameOffer(player().m_place).object())
        m_scene->scrollToShow(object->getM_sprite());
}

void UIMain::onBtnCatSearch() {
    if (!inPlay() || !m_controls.catSearch) return;
    // Hidden before the request goes out, so the icon does not wait for the reply. A found cat
    // leads to the reward request with the owner from the kept record, any other state to the
    // information request.
    m_controls.catSearch->setIsVisibleIcon(false);
    if (m_catSearchState == tStateIconCatSearch::Found) {
        ZamSendDataCatSearch::callDataCatSearchReward(m_catSearch->ownerId);
    } else {
        ZamSendDataCatSearch::callDataCatSearchInfo(1);
    }
}

void UIMain::onBtnMysteryBox() {
    // The tutorial check stands first, so it is called on every tap, even when one of the later
    // conditions ends it.
    if (quests().HoldSubMenuForTutorial(kMysteryBoxMenu) || PopupUpgradeNpcFur::shown() || !isPlainPlay()) return;
    closeSubMenu();
    m_scene->onStartMysteryShop();
}

void UIMain::onBtnPlayInfoClose() {
    hidePlayInfo();
    // Unscheduling first makes the player information start its schedule afresh after the panel is
    // closed.
    m_scene->unschedulePlayerInfo();
    m_scene->schedulePlayerInfo();
}

void UIMain::onBtnDaily() { ZamSendDataQuest::callGetDailyQuestComboCount(); }

void UIMain::onBtnTraining() { m_scene->onStartTrainingScene(kOwnTrainingMode, kNoSelection); }

void UIMain::popupRoomInfo(int room) {
    if (inPlay()) tryOpenPopup<PopupRoomInfo>(State::RoomInfo, room, player().m_place);
}

// ---- The sub menu

void UIMain::closeSubMenu() {
    removeTargetTouchDelegate();
    hideSubUIAction();
}

void UIMain::onBtnSelDeco1() {
    if (!inTutorial()) m_scene->onStartDecoMode();
}

void UIMain::onBtnSelDeco2() {
    // In the tutorial only the kOpenShop step at home gets through, and the arrow moves on to the
    // shop item before the shop is opened.
    if (inTutorial()) {
        if (!atHome() || !quests().IsOnTutorial(tutorial::kOpenShop)) return;
        pointTutorialAt(tutorial::arrow::kShopItem);
    }
    onBtnDecoShop();
}

void UIMain::onBtnDecoShop() {
    if (inPlay()) ProcessBtnShopDeco(eDCSP_STATE::Shop, kNoSelection, kNoSelection, false);
}

void UIMain::onBtnFurnitureInven() {
    if (!isFreePlay()) return;
    removeTouchpoint();
    ProcessBtnShopDeco(eDCSP_STATE::MyFurniture, kNoSelection, kNoSelection, false);
}

void UIMain::enterDecoration() {
    m_scene->setM_isRelocateMode(false);
    m_scene->initDeco();
    m_scene->openInteriorMode();
    closeSubMenu();
    hud().SetQuestArrow(false);
    hidePlayInfoAction();
}

void UIMain::ProcessBtnShopDeco(eDCSP_STATE state, int kind, int objectNumber, bool quick) {
    // Task, collection set and quest screens may also lead here, so they are accepted besides
    // normal play.
    if (!inPlay() && !isOneOf(m_scene->getGamePopupState(), {State::Task, State::CollectionSet, State::Quest})) return;
    enterDecoration();
    UIDecoShopNew::removeInfoForLastState();
    if (state == eDCSP_STATE::Shop) {
        // The last argument is false for the shop and true for the player's own furniture in both
        // branches below.
        m_scene->onStartDecoShop(state, kind, objectNumber, quick, false);
    } else if (const auto upgradable = FurnitureInven::getInstance()->ableToUpgradeAll(); upgradable.empty()) {
        m_scene->onStartDecoShop(state, kind, objectNumber, quick, true);
    } else {
        // When something can be upgraded, the first such piece decides the kind shown, and the
        // caller's kind, object number and quick flag are set aside.
        m_scene->onStartDecoShop(state, static_cast<int>(upgradable.front()->data->Kind), kNoSelection, false, true);
    }
}

// Checks and switches in one call: on true, decoration mode is already entered, so the caller has
// to open its shop next. On false nothing has changed.
bool UIMain::prepareSupplyShop() {
    if (inTutorial() || (!inPlay() && !isOneOf(m_scene->getGamePopupState(), {State::Task, State::Quest})))
        return false;
    enterDecoration();
    return true;
}

void UIMain::onBtnPetShop() {
    if (prepareSupplyShop()) m_scene->onStartPetShop(0, kNoSelection);
}

void UIMain::onBtnLifeShop() {
    if (prepareSupplyShop()) m_scene->onStartLifeShop(kNoSelection, kNoSelection);
}

void UIMain::onBtnAlbum() {
    if (inTutorial() && !quests().IsOnTutorial(tutorial::kLegacyHireQuest)) return;
    if (m_scene->getGamePopupState() == State::Employees) return;
    closeSubMenu();
    m_scene->onStartAlbum();
}

void UIMain::onBtnEmployee() {
    if (!inPlay() || (inTutorial() && !quests().IsOnTutorial(tutorial::kHomeTaskQuest))) return;
    closeSubMenu();
    m_scene->onStartEmployee(kNoSelection, UIEmployees_TYPE::Own, false);
}

void UIMain::onBtnCollectionSet() {
    const CollectionSetData* first = CollectionSetManager::getInstance()->getItemByID(kFirstCollectionSet);
    // Checked before the sub menu closes, so a missing first set leaves the menu as it was.
    if (!isFreePlay() || !first) return;
    closeSubMenu();
    m_scene->onStartCollectionSet(first->rewardNpc, static_cast<int>(eConditionType::Furniture), true);
}

void UIMain::onBtnCashShop() {
    if (!isFreePlay()) return;
    closeSubMenu();
    // Unlike the other sub menu handlers, this one also withdraws the main buttons' touches before
    // the screen opens.
    removeMainMenuTouchDelegate();
    m_scene->onStartCashShop();
}

void UIMain::onBtnOption() {
    if (!isFreePlay()) return;
    closeSubMenu();
    m_scene->onStartOption();
}
