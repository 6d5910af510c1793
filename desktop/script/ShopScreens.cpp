/*
 * Opens shop, gift and reward screens by calling the game's own openers directly. Some need only
 * the game scene; others are reached from the options screen or the cash shop, which must be open
 * already, or the call throws std::runtime_error and the script line fails. The beauty-product
 * screens share one opener and differ in the kind, the time left and the product they pass.
 */
#include "desktop/script/ShopScreens.h"

#include <stdexcept>

#include "game/app/options/GameSceneOptionNew.h"
#include "game/data/items/BeautyMtrlManager.h"
#include "game/data/items/CollectDataManager.h"
#include "game/net/requests/ZamSendDataCollection.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneTouch.h"
#include "game/screens/shop/CPannelAddCashGoldNew.h"
#include "game/screens/shop/PopupCashAccessTerms.h"
#include "game/screens/shop/UICollectIcon.h"
#include "game/ui/PopupManager.h"

namespace desktop::shop {
namespace {

// Finds the screen among the scene's direct children by the tag that belongs to its popup state.
// `what` is used only for the error text.
template <class Screen>
Screen& openScreen(GameScene& scene, GAME_POPUP_STATE state, const char* what) {
    auto* screen = scene.childByTag<Screen>(tagOf(state));
    if (!screen) throw std::runtime_error(std::string("the ") + what + " is not open");
    return *screen;
}

GameSceneOptionNew& options(GameScene& scene) {
    return openScreen<GameSceneOptionNew>(scene, GAME_POPUP_STATE::Options, "options screen");
}

CPannelAddCashGoldNew& cashShop(GameScene& scene) {
    return openScreen<CPannelAddCashGoldNew>(scene, GAME_POPUP_STATE::CashShop, "cash shop");
}

// The material table must be loaded and have an entry, as index 0 is taken without a check.
int firstProduct() { return BeautyMtrlManager::getInstance()->at(0)->material; }

}  // namespace

void openCollection(GameScene& scene) { scene.onStartCollect(CollectDataManager::getInstance()->at(0)->id); }

void openCollectionIcon(GameScene& scene) {
    constexpr Point kBesideTheMenu{548, 250};
    scene.addChild(make<UICollectIcon>(CollectDataManager::getInstance()->at(0)->id, kBesideTheMenu));
}

// The scene is not needed here, but the parameter gives all the openers the same signature.
void openOlderLevelUp(GameScene&) { PopupManager::sharedManager()->pushPopupOneButton(SystemPopup::LevelUp); }

// After the key come the seconds left, the kind and the product. Kind 0 is the order screen, which
// has no product yet, hence 0.
void openBeautyOrder(GameScene& scene) { scene.onStartBeautyProducts(GameSceneTouch::getBpKey(), 0, 0, 0); }

void openBeautyDelivery(GameScene& scene) {
    // In seconds: 60 * 60 + 60.
    constexpr int kAnHourAndAMinute = 3660;
    scene.onStartBeautyProducts(GameSceneTouch::getBpKey(), kAnHourAndAMinute, 1, firstProduct());
}

void openBeautyCollect(GameScene& scene) {
    scene.onStartBeautyProducts(GameSceneTouch::getBpKey(), 0, 2, firstProduct());
}

void openBeautyRestore(GameScene& scene) {
    scene.onStartBeautyProducts(GameSceneTouch::getBpKey(), 0, 3, firstProduct());
}

// Only sends the request, so the gift screen is not open yet when this returns; a script has to
// wait for it.
void openClerkGifts(GameScene&) { ZamSendDataCollection::callZamSendDataCollitemMy(); }

void openScreenshot(GameScene& scene) { options(scene).onBtnScreenShot(); }
void openTermsOfUse(GameScene& scene) { options(scene).onBtnInof1(); }
void openPrivacyPolicy(GameScene& scene) { options(scene).onBtnInof2(); }

void openStatutoryNotice(GameScene& scene) {
    // cashShop() is evaluated before the call, so with the shop closed this throws and no popup is
    // opened.
    PopupCashAccessTerms::open(PopupCashAccessTerms::kStatutoryNotice, &cashShop(scene));
}

void openCurrencyTerms(GameScene& scene) {
    PopupCashAccessTerms::open(PopupCashAccessTerms::kCurrencyTerms, &cashShop(scene));
}

}  // namespace desktop::shop
